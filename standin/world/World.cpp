/*
 * Publishes a world dated relative to the clock's today, and runs a command to its end.
 */
#include "standin/world/World.h"

#include <stdexcept>

#include <QDateTime>
#include <QProcess>

#include "standin/racing/Feed.h"

namespace standin {

std::vector<Race> PublishWorld(const QString& folder, const platform::Clock& clock) {
  constexpr int WeeksOfRacing = 8;
  const QDate today = clock.Today();
  const WorldOptions world{.firstDay = today.addDays(-7 * WeeksOfRacing), .regionalVenues = 1, .allOddsFrom = today};
  return PublishRacing(world, QDateTime(today, QTime(13, 30)), folder);
}

void RunToEnd(QProcess& process, QStringList command) {
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  // The list is passed by reference, so start sees it without the program name just taken off; it
  // must not be empty.
  process.start(command.takeFirst(), command);
  if (!process.waitForStarted()) throw std::runtime_error(process.errorString().toStdString());
  // -1 means no time limit.
  process.waitForFinished(-1);
}

}  // namespace standin
