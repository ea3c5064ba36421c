#pragma once

#include <exception>
#include <functional>

#include <QFile>
#include <QStringList>

#include "sorvane/foundation/Result.h"

namespace platform {
class Clock;
}

namespace sorvane {

class Messenger;
class TConfig;

// The day log. Each line goes to the end of the file of the day on which the run began as soon as it is written, so
// that a kill or a crash loses at most the line in hand: always with `LogOutput` on, else from the run's first error
// entry on, which brings the lines before it along. A line that cannot be written (a full disk) stays in memory and
// goes with the next line that can. It reports no failure of its own.
class TErrorLog {
 public:
  TErrorLog(const TConfig& config, const platform::Clock& clock, Messenger& messenger);
  TErrorLog(const TErrorLog&) = delete;
  TErrorLog& operator=(const TErrorLog&) = delete;
  ~TErrorLog();

  void AddLine(const QString& text);
  // `tag` names the window or routine, `text` what happened there.
  void AddTagged(const QString& tag, const QString& text);

  // Adds an error entry and, unless that is switched off, shows it and waits for the user. Like every failure that is
  // both logged and shown, the entry is in the day log before the box is up, so a kill while the box waits loses
  // nothing.
  void LogError(int code, const QString& operation, const QString& content, const QString& detail = {});
  void LogError(Result result, const QString& operation, const QString& content, const QString& detail = {}) {
    LogError(CodeOf(result), operation, content, detail);
  }
  // The same entry without the box.
  void LogErrorQuiet(int code, const QString& operation, const QString& content, const QString& detail = {});
  void LogErrorQuiet(Result result, const QString& operation, const QString& content, const QString& detail = {}) {
    LogErrorQuiet(CodeOf(result), operation, content, detail);
  }

  // For a failure that is told in words of its own: adds the tagged line, which is kept as an error entry is, then,
  // unless boxes are switched off, shows `box` as a warning and waits for the user.
  void TellFailure(const QString& tag, const QString& text, const QString& box);
  // The line of such a failure alone, for a caller that shows its own box.
  void AddFailure(const QString& tag, const QString& text);

  // Runs `step`; an exception in it becomes an error entry of `operation`.
  void Attempt(const QString& operation, const std::function<void()>& step, const QString& detail = {});

  // Whether LogError shows its box. Returns what held before.
  bool SetShowDialog(bool show);

  // The frame of a job (an import, a sort and index build, a factor total, a back-test); see `ErrorJob`.
  void BeginJob();
  void EndJob();

  const QString& LogFileName() const { return fileName_; }
  // This run's lines so far; an error entry is one item.
  const QStringList& Lines() const { return lines_; }

 private:
  const platform::Clock& clock_;
  Messenger& messenger_;
  // Appends the lines not yet in the file; those that do not fit stay for the next try.
  void WriteOut();

  const QString fileName_;
  QStringList lines_;
  qsizetype written_ = 0;  // how many of lines_ are in the file
  QFile file_;
  bool keep_;
  bool showDialog_ = true;
  // Within a job, whether a box and an entry have named the full disk, and how many later entries did so too.
  bool IsJobsFullDisk(const QString& content) const;
  int jobs_ = 0;
  bool diskFullShown_ = false;
  bool diskFullLogged_ = false;
  int diskFullUntold_ = 0;
};

// The kind of exception, a blank and its message, for those error entries that name both.
QString DescribeException(const std::exception& error);

// While one lives, error entries show no box: for a caller that reports a failure in its own way.
class QuietErrors {
 public:
  explicit QuietErrors(TErrorLog& log) : log_(log), shownBefore_(log.SetShowDialog(false)) {}
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() { log_.SetShowDialog(shownBefore_); }

 private:
  TErrorLog& log_;
  const bool shownBefore_;
};

// While one lives, a full disk is told once: the job's first error entry that names it goes to the day log and shows
// its box, and the job's later ones, file after file, are only counted, their number going to the day log at the end.
class ErrorJob {
 public:
  explicit ErrorJob(TErrorLog& log) : log_(log) { log_.BeginJob(); }
  ErrorJob(const ErrorJob&) = delete;
  ErrorJob& operator=(const ErrorJob&) = delete;
  ~ErrorJob() { log_.EndJob(); }

 private:
  TErrorLog& log_;
};

}  // namespace sorvane
