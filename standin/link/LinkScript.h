#pragma once

#include <map>
#include <optional>

#include <QStringList>

#include "standin/link/LinkFolder.h"

namespace standin {

// What the optional link.ini tells a stand-in control to do. The file is read anew for every question.
//
//   [Link]
//   Version=0490       the version text
//   DownloadPolls=3    how often Status has to be asked until the download is complete; 1 by default
//   EmptyTimestamp=1   an open gives no last-file time stamp
//   GetsAfter=100      the answer for Gets comes after that many records of an open; 0 by default
//   Balance=5000       the yen in the Rakuten account to begin with; 1,000,000 by default
//   LogCalls=1         calls are noted in calls.log, one line each with the arguments; Gets and properties are not
//
//   [Answers]
//   Open=-504          the code to answer with, by the name of the operation
//   RTOpen.0B11=-502   for one data spec only
//   Login=-202,ok      call by call, the last one for good; "ok" carries the call out
//   Init=throw:text    a DataLinkError with that text
class LinkScript {
 public:
  explicit LinkScript(const LinkFolder& folder) : folder_(folder) {}

  QString Text(const QString& key, const QString& fallback) const;
  int Number(const QString& key, int fallback) const;

  // Notes a call and gives the code that it is told to answer with, if any. Throws when it is told to.
  std::optional<int> Call(const QString& operation, const QStringList& arguments = {});
  // The same without the note.
  std::optional<int> Answer(const QString& operation, const QString& dataSpec = {});

 private:
  const LinkFolder& folder_;
  std::map<QString, int> callsByLine_;
};

}  // namespace standin
