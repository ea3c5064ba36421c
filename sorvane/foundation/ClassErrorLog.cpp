#include "sorvane/foundation/ClassErrorLog.h"

#include <utility>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"

namespace sorvane {
namespace {

QString ErrorEntry(int code, const QString& operation, const QString& content, const QString& detail) {
  return QString("エラー : %1\r\n処理 : %2\r\n内容 : %3\r\n詳細 : %4")
      .arg(QString::number(code), operation, content, detail);
}

}  // namespace

TErrorLog::TErrorLog(const TConfig& config, const platform::Clock& clock, Messenger& messenger)
    : clock_(clock),
      messenger_(messenger),
      fileName_(config.ProgramFolder + "/Log/Log" + DateKey(clock.Today()).ToText() + ".txt"),
      keep_(config.LogOutput) {
  if (!config.LoadProblem().isEmpty()) AddTagged("LoadConfig", config.LoadProblem());
}

TErrorLog::~TErrorLog() {
  if (!keep_) return;
  try {
    AppendToFile(fileName_, lines_.isEmpty() ? Sjis() : Sjis::FromText(lines_.join("\r\n")) + CrLf);
  } catch (const FileError&) {
    // There is nowhere left to report it.
  }
}

void TErrorLog::AddLine(const QString& text) { lines_.append(DateTimeText(clock_.Now()) + ' ' + text); }

void TErrorLog::AddTagged(const QString& tag, const QString& text) { AddLine('[' + tag + "] " + text); }

void TErrorLog::LogError(int code, const QString& operation, const QString& content, const QString& detail) {
  if (showDialog_) messenger_.Error(ErrorEntry(code, operation, content, detail));
  LogErrorQuiet(code, operation, content, detail);
}

void TErrorLog::LogErrorQuiet(int code, const QString& operation, const QString& content, const QString& detail) {
  AddLine(ErrorEntry(code, operation, content, detail));
  keep_ = true;
}

void TErrorLog::Attempt(const QString& operation, const std::function<void()>& step, const QString& detail) {
  try {
    step();
  } catch (const std::exception& error) {
    LogError(Result::Exception, operation, error.what(), detail);
  }
}

bool TErrorLog::SetShowDialog(bool show) { return std::exchange(showDialog_, show); }

QString DescribeException(const std::exception& error) {
  return QString(dynamic_cast<const FileError*>(&error) ? "FileError " : "Exception ") + error.what();
}

}  // namespace sorvane
