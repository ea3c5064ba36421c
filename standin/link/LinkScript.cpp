#include "standin/link/LinkScript.h"

#include "platform/DataLink.h"
#include "platform/IniFile.h"
#include "sorvane/foundation/Files.h"

namespace standin {
namespace {

platform::IniFile Load(const LinkFolder& folder) { return platform::IniFile(folder.Path("link.ini")); }

}  // namespace

QString LinkScript::Text(const QString& key, const QString& fallback) const {
  return Load(folder_).ReadString("Link", key, fallback);
}

int LinkScript::Number(const QString& key, int fallback) const {
  return Load(folder_).ReadInteger("Link", key, fallback);
}

std::optional<int> LinkScript::Call(const QString& operation, const QStringList& arguments) {
  // Logged before the answer is picked, so a call that ends in a throw is in the log too.
  if (Number("LogCalls", 0) != 0) {
    const QString line = (QStringList(operation) + arguments).join(' ');
    sorvane::AppendToFile(folder_.Path("calls.log"), sorvane::Sjis::FromText(line) + sorvane::CrLf);
  }
  return Answer(operation, arguments.value(0));
}

std::optional<int> LinkScript::Answer(const QString& operation, const QString& dataSpec) {
  const platform::IniFile ini = Load(folder_);
  const QString narrowKey = operation + '.' + dataSpec;
  // A key with the data spec, such as "Open.RACE", wins over plain "Open".
  const QString key = ini.Read("Answers", narrowKey) ? narrowKey : operation;
  const QString line = ini.ReadString("Answers", key, "ok");
  const QStringList answers = line.split(',');
  // With "ok,-1,0" the calls get ok, then -1, then 0 for good. The count hangs on the line's text
  // too, so a changed line starts from its first answer.
  const QString answer = answers.value(callsByLine_[key + '=' + line]++, answers.last()).trimmed();
  // What follows the first colon is the message. It can't hold a comma, which would have split it.
  if (answer.startsWith("throw")) throw platform::DataLinkError(answer.section(':', 1).toStdString());
  bool isCode = false;
  const int code = answer.toInt(&isCode);
  // An answer that is no number, such as "ok", gives no code.
  return isCode ? std::optional(code) : std::nullopt;
}

}  // namespace standin
