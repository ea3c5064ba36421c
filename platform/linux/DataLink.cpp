#include "platform/DataLink.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

std::unique_ptr<DataLink> CreateDataLink(const QString& identifier, const QString& programFolder, const RakutenNames&) {
  const QString folder = QDir(programFolder).absoluteFilePath("links/" + identifier);
  const QString plugin = folder + ".so";
  if (!QFileInfo::exists(plugin)) return nullptr;

  // The plug-in stays loaded to the end of the process: its controls and exceptions carry its code.
  QLibrary library(plugin);
  const auto create = reinterpret_cast<DataLinkEntry>(library.resolve(DataLinkEntryName));
  if (!create) throw DataLinkError(library.errorString().toStdString());
  std::unique_ptr<DataLink> link(create(qUtf8Printable(identifier), qUtf8Printable(folder)));
  if (!link) throw DataLinkError((identifier + "を生成できません").toStdString());
  return link;
}

}  // namespace platform
