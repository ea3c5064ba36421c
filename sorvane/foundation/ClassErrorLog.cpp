/*
 * Keeps the run's log lines in memory and appends them to a file once the log is to be kept. New
 * lines pass through AddLine, which stamps the time and starts the write; failures switch keeping
 * on first, so the earlier lines go along. `written_` parts the lines in the file from those still
 * waiting. Within a job, entries that name a full disk are cut to one, and the rest are counted
 * until the outermost job ends.
 */
#include "sorvane/foundation/ClassErrorLog.h"

#include <utility>

#include <QDir>
#include <QFileInfo>

#include "platform/Clock.h"
#include "platform/SafeFile.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"

namespace sorvane {
namespace {

// All four texts go in with one `arg` call, so a "%1" inside a message is not replaced in its
// turn.
QString ErrorEntry(int code, const QString& operation, const QString& content, const QString& detail) {
  return QString("エラー : %1\r\n処理 : %2\r\n内容 : %3\r\n詳細 : %4")
      .arg(QString::number(code), operation, content, detail);
}

}  // namespace

// `keep_` copies LogOutput once; a later change of the setting does not reach this log.
TErrorLog::TErrorLog(const TConfig& config, const platform::Clock& clock, Messenger& messenger)
    : clock_(clock),
      messenger_(messenger),
      fileName_(config.ProgramFolder + "/Log/Log" + DateKey(clock.Today()).ToText() + ".txt"),
      keep_(config.LogOutput) {
  if (!config.LoadProblem().isEmpty()) AddTagged("LoadConfig", config.LoadProblem());
}

TErrorLog::~TErrorLog() {
  // A last try for lines that an earlier write could not place.
  if (keep_) WriteOut();
}

void TErrorLog::WriteOut() {
  if (written_ == lines_.size()) return;
  if (!file_.isOpen()) {
    file_.setFileName(FindFile(fileName_));
    // The folder is made at start-up, but a line may come before that step.
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath()) || !file_.open(QIODevice::Append | QIODevice::Unbuffered))
      return;
  }
  Sjis bytes;
  for (qsizetype line = written_; line < lines_.size(); ++line) (bytes += Sjis::FromText(lines_[line])) += CrLf;
  const qint64 oldSize = file_.size();
  // Unbuffered, each line is with the system once written, and a kill of the program cannot take it back.
  if (file_.write(bytes.data(), bytes.size()) == bytes.size()) {
    // With 3 of 5 lines written, the last two go out as one block and this becomes 5; after a
    // short write it stays 3 and both go again.
    written_ = lines_.size();
  } else {
    file_.resize(oldSize);  // no cut line stays behind, so the next try starts on a line of its own
  }
}

void TErrorLog::AddLine(const QString& text) {
  lines_.append(DateTimeText(clock_.Now()) + ' ' + text);
  if (keep_) WriteOut();
}

void TErrorLog::AddTagged(const QString& tag, const QString& text) { AddLine('[' + tag + "] " + text); }

void TErrorLog::LogError(int code, const QString& operation, const QString& content, const QString& detail) {
  // The box flag is touched only when boxes are on, so a quiet entry does not use up the job's one
  // box.
  const bool show = showDialog_ && !(IsJobsFullDisk(content) && std::exchange(diskFullShown_, true));
  LogErrorQuiet(code, operation, content, detail);
  if (show) messenger_.Error(ErrorEntry(code, operation, content, detail));
}

void TErrorLog::TellFailure(const QString& tag, const QString& text, const QString& box) {
  AddFailure(tag, text);
  if (showDialog_) messenger_.Warn(box);
}

void TErrorLog::AddFailure(const QString& tag, const QString& text) {
  keep_ = true;  // as an error entry
  AddTagged(tag, text);
}

void TErrorLog::LogErrorQuiet(int code, const QString& operation, const QString& content, const QString& detail) {
  if (IsJobsFullDisk(content) && std::exchange(diskFullLogged_, true)) {
    ++diskFullUntold_;
    return;
  }
  keep_ = true;
  AddLine(ErrorEntry(code, operation, content, detail));
}

void TErrorLog::Attempt(const QString& operation, const std::function<void()>& step, const QString& detail) {
  // Only exceptions derived from std::exception end here; others pass on to the caller.
  try {
    step();
  } catch (const std::exception& error) {
    LogError(Result::Exception, operation, error.what(), detail);
  }
}

bool TErrorLog::SetShowDialog(bool show) { return std::exchange(showDialog_, show); }

void TErrorLog::BeginJob() { ++jobs_; }

void TErrorLog::EndJob() {
  // Jobs may nest: an inner end takes the count from 2 to 1 and leaves the tally to the outer one.
  if (--jobs_ > 0) return;
  // Five full-disk errors make one entry and a count of 4. That first entry has switched `keep_`
  // on, so this line reaches the file as well.
  if (diskFullUntold_ > 0)
    AddLine(QString("%1ため、ほかに %2 件のエラーがありました").arg(platform::DiskFullReason()).arg(diskFullUntold_));
  diskFullShown_ = diskFullLogged_ = false;
  diskFullUntold_ = 0;
}

bool TErrorLog::IsJobsFullDisk(const QString& content) const { return jobs_ > 0 && platform::NamesFullDisk(content); }

QString DescribeException(const std::exception& error) {
  return QString(dynamic_cast<const FileError*>(&error) ? "FileError " : "Exception ") + error.what();
}

}  // namespace sorvane
