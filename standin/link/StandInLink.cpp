/*
 * Plays a data-link control on top of a folder of files. Most calls first ask the LinkScript,
 * whose code, if it gives one, replaces the real work; otherwise the call checks its state and
 * arguments and answers with a code. Init has to succeed before an open, which creates the Session
 * that Status, Gets, Skip and Cancel work on until Close drops it. For a download, Status must be
 * asked often enough before Gets delivers records. The Rakuten calls hang on a separate login and
 * keep their money in a RakutenLedger.
 */
#include "standin/link/StandInLink.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "sorvane/foundation/Files.h"
#include "standin/link/Pictures.h"
#include "standin/link/RakutenLedger.h"

namespace standin {
namespace {

namespace LinkCode = platform::LinkCode;

constexpr int StillDownloading = -3;
constexpr int BadDataSpec = -111;
constexpr int BadFromTime = -112;
constexpr int BadKey = -114;
constexpr int NotInitialised = -201;
constexpr int NotOpened = -203;
constexpr int InternalError = -401;
constexpr int DownloadFailed = -502;
constexpr int FileNotFound = -503;

// Counted against linesBought_, which lives in the object and is not stored, unlike the ledger.
constexpr int MostBetLines = 9000;

// Only ASCII digits pass; full-width ones do not. An empty text passes too, so callers check the
// length themselves.
bool IsDigits(const QString& text) {
  return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Data specs are four characters each and may be strung together: eight characters name two specs,
// six are refused.
bool AreDataSpecs(const QString& text) {
  const bool plain = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
  return plain && !text.isEmpty() && text.size() % 4 == 0;
}

// Makes the folders on the way if need be. The flush brings out a write error while it can still
// be reported; a failure at any step gives InternalError.
int SavePicture(const QString& path, const QByteArray& picture) {
  QFile file(path);
  const bool saved = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                     file.write(picture) == picture.size() && file.flush();
  return saved ? LinkCode::Ok : InternalError;
}

// `key` is date (8), venue code (2), distance (4) and track code (2).
int SaveCoursePicture(const QString& key, const QString& path) {
  // Checked before anything is converted or written. The key 2024050505200011 gives a distance of
  // 2000 and the track code 11.
  if (key.size() != 16 || !IsDigits(key)) return BadKey;
  return SavePicture(path, CoursePicture(key.mid(10, 4).toInt(), key.mid(14).toInt()));
}

}  // namespace

// script_ keeps a reference to folder_, so folder_ has to be declared, and thereby built, first.
StandInLink::StandInLink(const QString& identifier, const QString& folder)
    : regional_(identifier == platform::NVLinkIdentifier), folder_(folder), script_(folder_) {}

// No code goes back to the caller. A failed Init shows only at the next open, which answers
// NotInitialised.
void StandInLink::Init(const QString& softwareId) {
  initialised_ = script_.Call("Init", {softwareId}).value_or(LinkCode::Ok) == LinkCode::Ok && !softwareId.isEmpty();
}

int StandInLink::Close() {
  // Done before the script is asked, so that the session is gone even when Close is told to fail
  // or to throw.
  session_.reset();
  return script_.Call("Close").value_or(LinkCode::Ok);
}

void StandInLink::SetUIProperties() { script_.Call("SetUIProperties"); }

void StandInLink::SetParentWindow(std::uintptr_t handle) { script_.Call("SetParentWindow", {QString::number(handle)}); }

QString StandInLink::Version() { return script_.Text("Version", regional_ ? "0330" : "0490"); }

// Opening and reading

int StandInLink::RefusalToOpen() const {
  if (!initialised_) return NotInitialised;
  return session_ ? LinkCode::NotClosed : LinkCode::Ok;
}

// An open that finds nothing has to be closed as well.
int StandInLink::BeginSession(std::vector<LinkFolder::File> files, int polls) {
  // The session exists even when there are no files, so another open answers NotClosed until Close
  // is called.
  session_ = std::make_unique<Session>(
      Session{.files = std::move(files), .polls = polls, .recordsUntilAnswer = script_.Number("GetsAfter", 0)});
  currentFile_ = {};
  return session_->files.empty() ? LinkCode::NoData : LinkCode::Ok;
}

StandInLink::Opened StandInLink::Open(const QString& dataSpec, const QString& fromTime, Option option) {
  // A scripted code ends the call before any session begins, so there is nothing to close
  // afterwards.
  if (const auto code = script_.Call("Open", {dataSpec, fromTime, QString::number(static_cast<int>(option))})) {
    return {*code};
  }
  // This test and the one on BeginSession rely on LinkCode::Ok being zero.
  if (const int refusal = RefusalToOpen()) return {refusal};
  if (!AreDataSpecs(dataSpec)) return {BadDataSpec};
  if (fromTime.size() != 14 || !IsDigits(fromTime)) return {BadFromTime};

  const int polls = script_.Number("DownloadPolls", 1);
  if (const int code = BeginSession(folder_.StoredFiles(dataSpec, fromTime), polls)) return {code};
  const int count = static_cast<int>(session_->files.size());
  const bool stamped = script_.Number("EmptyTimestamp", 0) == 0;
  // files cannot be empty here, since BeginSession would have given NoData. The stamp is that of
  // the last file in the list.
  return {LinkCode::Ok, count, polls > 0 ? count : 0, stamped ? session_->files.back().Stamp().toString() : QString()};
}

int StandInLink::RTOpen(const QString& dataSpec, const QString& key) {
  if (const auto code = script_.Call("RTOpen", {dataSpec, key})) return *code;
  if (const int refusal = RefusalToOpen()) return refusal;
  if (!AreDataSpecs(dataSpec)) return BadDataSpec;
  if (key.isEmpty() || !IsDigits(key)) return BadKey;
  // With no polls to wait for, Gets can deliver at once and Status answers 0.
  return BeginSession(folder_.RealtimeFiles(dataSpec, key), 0);
}

int StandInLink::Status() {
  if (const auto code = script_.Call("Status")) return *code;
  if (!session_) return NotOpened;
  if (session_->cancelled) return DownloadFailed;
  if (session_->polls <= 0) return 0;
  // Each question moves the download on by one step. Five files over three polls are reported as
  // 1, 3 and 5, and Gets answers StillDownloading until the last step is reached.
  session_->pollsDone = std::min(session_->pollsDone + 1, session_->polls);
  return static_cast<int>(std::ssize(session_->files) * session_->pollsDone / session_->polls);
}

void StandInLink::Cancel() {
  script_.Call("Cancel");
  // The session stays open: Status and Gets now answer DownloadFailed, and Close is still needed.
  if (session_) session_->cancelled = true;
}

void StandInLink::Skip() {
  script_.Call("Skip");
  // Without unread bytes the next Gets goes on to the following file, and no EndOfFile is given
  // for the skipped one. Between two files this changes nothing.
  if (session_) session_->unread.reset();
}

int StandInLink::LoadNextFile() {
  // Moves on before reading, so an unreadable file is reported once, by name, and the next Gets
  // takes the one after it.
  currentFile_ = session_->files[session_->nextFile++];
  try {
    currentBytes_ = sorvane::ReadFile(currentFile_.path);
  } catch (const sorvane::FileError&) {
    return FileNotFound;
  }
  // Only a view: currentBytes_ must not change while unread is in use.
  session_->unread = currentBytes_.Bytes();
  return LinkCode::Ok;
}

// The state checks come first, then a file is loaded if none is being read. A file ends with an
// EndOfFile of its own after its last record, and an empty file gives that at once. After the last
// file the answer is EndOfData, however often it is asked.
StandInLink::Delivery StandInLink::Gets() {
  if (!session_) return {NotOpened};
  if (session_->cancelled) return {DownloadFailed};
  if (session_->pollsDone < session_->polls) return {StillDownloading};
  if (!session_->unread) {
    if (session_->nextFile == session_->files.size()) return {LinkCode::EndOfData};
    if (const int code = LoadNextFile()) return {code, {}, currentFile_.name};
  }
  std::string_view& unread = *session_->unread;  // NOLINT(bugprone-unchecked-optional-access): set just above
  if (unread.empty()) {
    session_->unread.reset();
    return {LinkCode::EndOfFile, {}, currentFile_.name};
  }
  // With GetsAfter=2 two records pass, and the third call finds 0 and asks the script. The counter
  // then turns negative, so this happens once per open. The record is not consumed and comes with
  // the next call.
  if (session_->recordsUntilAnswer-- == 0) {
    if (const auto code = script_.Answer("Gets")) return {*code, {}, currentFile_.name};
  }
  // Without a line break find gives npos, and the minimum takes the whole rest: "ab\ncd" yields 3
  // bytes, then 2.
  const std::size_t length = std::min(unread.find('\n'), unread.size() - 1) + 1;
  // A record longer than ReadSize is cut, and its tail is dropped with it, as the full length is
  // removed below.
  const std::string_view record = unread.substr(0, std::min<std::size_t>(length, ReadSize));
  unread.remove_prefix(length);
  return {static_cast<int>(record.size()), record, currentFile_.name};
}

int StandInLink::TotalReadFilesize() {
  if (!session_) return 0;
  std::int64_t bytes = 0;
  for (const LinkFolder::File& file : session_->files) bytes += file.size;
  // In thousands of bytes, rounded down; the sum is kept in 64 bits until then.
  return static_cast<int>(bytes / 1000);
}

// Pictures

int StandInLink::FukuFile(const QString& pattern, const QString& targetPath) {
  if (const auto code = script_.Call("FukuFile", {pattern})) return *code;
  return SavePicture(targetPath, SilksPicture(pattern));
}

StandInLink::Course StandInLink::CourseFile(const QString& key) {
  if (const auto code = script_.Call("CourseFile", {key})) return {*code};
  // A picture is named after its course and the day since which it holds.
  const QString path = SavePath() + "/pictures/" + key.mid(8) + "19860101.gif";
  // A malformed key has already gone into the path, but is refused here before anything is
  // written.
  if (const int code = SaveCoursePicture(key, path)) return {code};
  return {LinkCode::Ok, path, "架空のコース図です。青い線がスタート、赤い線がゴールです。"};
}

int StandInLink::CourseFile2(const QString& key, const QString& targetPath) {
  if (const auto code = script_.Call("CourseFile2", {key})) return *code;
  return SaveCoursePicture(key, targetPath);
}

// The Rakuten route

std::optional<int> StandInLink::CallRakuten(const QString& operation, const QStringList& arguments) {
  // Refused before the script is asked, so the call is not noted either.
  if (!regional_) throw platform::DataLinkError("JV-Linkに楽天投票の機能はありません");
  return script_.Call(operation, arguments);
}

int StandInLink::Login(const QString& userId, const QString& /*password*/) {
  if (const auto code = CallRakuten("Login", {userId})) return *code;
  // A second login answers NotClosed and leaves the first in force. A code from the script returns
  // earlier and does not log in.
  return std::exchange(loggedIn_, true) ? LinkCode::NotClosed : LinkCode::Ok;
}

int StandInLink::Logout() {
  loggedIn_ = false;
  return CallRakuten("Logout").value_or(LinkCode::Ok);
}

// Every line is expanded and the total checked before the ledger is touched, which is what makes
// the purchase all or nothing. The last text of the receipt has one digit per line: all 1 on
// refusal, all 0 on success.
StandInLink::VoteReceipt StandInLink::Vote(const QString& /*pin*/, const QString& betLines, int /*flag*/) {
  if (const auto code = CallRakuten("Vote", {betLines})) return {*code};
  if (!loggedIn_) return {NotLoggedIn};

  const RakutenLedger ledger(folder_);
  const sorvane::Sjis lines = sorvane::Sjis::FromText(betLines);
  // Rounded up, so a cut-off tail counts as a line: 180 bytes are two lines, 181 are three.
  const int lineCount = (lines.size() + RakutenLineLength - 1) / RakutenLineLength;
  const int balance = static_cast<int>(script_.Number("Balance", 1'000'000) + ledger.Change());
  const auto refusal = [&](int code) {
    return VoteReceipt{code, 0, MostBetLines - linesBought_, balance, QString(lineCount, '1')};
  };
  std::vector<RakutenTicket> tickets;
  for (int i = 0; i < lineCount; ++i) {
    const std::vector<RakutenTicket> ofLine = TicketsOf(lines[{1 + i * RakutenLineLength, RakutenLineLength}]);
    if (ofLine.empty()) return refusal(BadBetLine);
    tickets.insert(tickets.end(), ofLine.begin(), ofLine.end());
  }
  sorvane::Yen total = 0;
  for (const RakutenTicket& ticket : tickets) total += ticket.yen;
  // Reached with no tickets at all, when the bet text is empty.
  if (total == 0) return refusal(BadBetLine);
  // The money is counted by combination, the limit of 9000 by line.
  if (total > balance || linesBought_ + lineCount > MostBetLines) return refusal(OverLimit);

  ledger.Buy(tickets);
  linesBought_ += lineCount;
  const int amount = static_cast<int>(total);
  // balance was worked out before Buy, so the new amount still has to come off.
  return {LinkCode::Ok, amount, MostBetLines - linesBought_, balance - amount, QString(lineCount, '0')};
}

int StandInLink::Deposit() {
  if (const auto code = CallRakuten("Deposit")) return *code;
  if (!loggedIn_) return NotLoggedIn;
  RakutenLedger(folder_).Deposit(DepositYen);
  return LinkCode::Ok;
}

}  // namespace standin
