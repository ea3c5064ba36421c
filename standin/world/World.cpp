#include "standin/world/World.h"

#include <QDateTime>

#include "standin/racing/Feed.h"

namespace standin {

std::vector<Race> PublishWorld(const QString& folder, const platform::Clock& clock) {
  constexpr int WeeksOfRacing = 8;
  const QDate today = clock.Today();
  const WorldOptions world{.firstDay = today.addDays(-7 * WeeksOfRacing), .regionalVenues = 1, .allOddsFrom = today};
  return PublishRacing(world, QDateTime(today, QTime(13, 30)), folder);
}

}  // namespace standin
