#include "platform/UserValues.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include "platform/SafeFile.h"
#include "platform/linux/UserFolder.h"

namespace platform {
namespace {

// Whatever a name holds, it stays one step of a path.
QString Step(const QString& name) { return u'/' + QString::fromLatin1(QUrl::toPercentEncoding(name, "{} ", ".")); }

QString ValuesFolder() { return UserFolder() + "/values"; }

std::optional<QString> ReadValueFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QString();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (bytes.endsWith('\n')) bytes.chop(1);
  if (file.error() != QFileDevice::NoError || !bytes.isValidUtf8()) return std::nullopt;
  return QString::fromUtf8(bytes);
}

}  // namespace

std::optional<QString> ReadUserValue(const QString& name) { return ReadValueFile(ValuesFolder() + Step(name)); }

bool WriteUserValue(const QString& name, const QString& text) {
  if (!MakeUserFolder() || !QDir().mkpath(ValuesFolder())) return false;
  // The folder is small, and its values are secrets: each save also takes away what a killed one left there.
  RemoveLeftSaves(ValuesFolder());
  return ReplaceFile(ValuesFolder() + Step(name), text.toUtf8() + '\n');
}

QString ReadUninstallValue(const QString& productCode, const QString& name) {
  if (productCode.isEmpty()) return {};
  return ReadValueFile(UserFolder() + "/uninstall" + Step(productCode) + Step(name)).value_or(QString());
}

}  // namespace platform
