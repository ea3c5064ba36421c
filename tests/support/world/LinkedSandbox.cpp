#include "tests/support/world/LinkedSandbox.h"

#include <stdexcept>

#include <QFile>

#include "platform/DataLink.h"
#include "platform/IniFile.h"
#include "sorvane/foundation/Files.h"
#include "standin/racing/Feed.h"

namespace sorvane {
namespace {

QString IdentifierOf(LinkKind link) {
  return link == LinkKind::Central ? platform::JVLinkIdentifier : platform::NVLinkIdentifier;
}

QString PluginName(LinkKind link) { return "links/" + IdentifierOf(link) + ".so"; }

void WriteScript(const standin::LinkFolder& folder, const QString& section, const QString& key, const QString& value) {
  platform::IniFile ini(folder.Path("link.ini"));
  ini.WriteString(section, key, value);
  if (!ini.Save()) throw FileError(folder.Path("link.ini"), ini.ErrorText());
}

}  // namespace

standin::WorldOptions SmallWorld(QDate today, int days) {
  // With today = 2024-06-01 and 28 days, racing begins on 2024-05-04.
  return {.firstDay = today.addDays(-days),
          .centralVenues = 1,
          .regionalVenues = 1,
          .racesPerMeeting = 4,
          .restDays = 5,
          .mishapFactor = 8,
          .allOddsFrom = today};
}

LinkedSandbox::LinkedSandbox() {
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) {
    EnsureFolder(FolderOf(link).Path("."));
    // QFile::link doesn't replace an existing file, so a plugin already in place also ends in the
    // exception.
    if (!QFile::link(STANDIN_PLUGIN, Path(PluginName(link)))) throw std::runtime_error("cannot install a control");
  }
}

std::vector<standin::Race> LinkedSandbox::Publish() {
  return standin::PublishRacing(world, clock.Now(), config.ProgramFolder);
}

std::vector<standin::Race> LinkedSandbox::Races() const {
  // Works from the present `world`, so changing that after Publish can make these races differ
  // from the published data.
  return standin::InventRaces(world, clock.Today().addDays(1));
}

standin::LinkFolder LinkedSandbox::FolderOf(LinkKind link) const {
  return standin::LinkFolder::Of(config.ProgramFolder, IdentifierOf(link));
}

void LinkedSandbox::SetLink(LinkKind link, const QString& key, const QString& value) const {
  WriteScript(FolderOf(link), "Link", key, value);
}

void LinkedSandbox::SetAnswer(LinkKind link, const QString& operation, const QString& answers) const {
  WriteScript(FolderOf(link), "Answers", operation, answers);
}

QStringList LinkedSandbox::LinkCalls(LinkKind link) const {
  const QString path = FolderOf(link).Path("calls.log");
  // Skipping empty parts drops the one after the last line break; without a log the list is empty.
  return FileExists(path) ? ReadFile(path).ToText().split("\r\n", Qt::SkipEmptyParts) : QStringList();
}

// Removes only the link to the plugin; the folder with the link's data stays.
void LinkedSandbox::Uninstall(LinkKind link) const { QFile::remove(Path(PluginName(link))); }

}  // namespace sorvane
