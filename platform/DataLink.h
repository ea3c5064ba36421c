#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <QString>

namespace platform {

// Program identifiers of the two controls.
inline constexpr char JVLinkIdentifier[] = "JVDTLab.JVLink";
inline constexpr char NVLinkIdentifier[] = "NVDTLablib.NVLink";

// A call that a control could not carry out at all, as opposed to one that it answered with an error code.
// The message is UTF-8.
class DataLinkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The answers of a control that callers act on. Every other negative code is an error.
namespace LinkCode {
inline constexpr int Ok = 0;
inline constexpr int NoData = -1;     // an open found nothing; there is no such silk picture
inline constexpr int EndOfData = 0;   // a read after the last file
inline constexpr int EndOfFile = -1;  // a read after the last record of a file
inline constexpr int NotClosed = -202;
inline constexpr int Maintenance = -504;
}  // namespace LinkCode

// A data-link control: JV-Link for central racing, NV-Link for regional racing.
//
// One open at a time: every Open and RTOpen is followed by Close. After Open the caller polls Status until it equals
// the download count, then reads until the end of the data. Any call may throw DataLinkError.
class DataLink {
 public:
  enum class Option { Normal = 1, Supplement = 2, Setup = 3 };

  struct Opened {
    int code = 0;
    int readCount = 0;          // files to read
    int downloadCount = 0;      // files that have to be downloaded first
    QString lastFileTimestamp;  // "yyyymmddhhnnss"; the regional control may leave it empty
  };

  struct Delivery {
    int code = 0;             // above 0: the length of `record`; else EndOfData, EndOfFile or an error
    std::string_view record;  // Shift-JIS with its CR LF; valid until the next call to the control
    QString fileName;
  };

  struct Course {
    int code = 0;
    QString picturePath;
    QString explanation;
  };

  struct VoteReceipt {
    int code = 0;  // 0: accepted
    int purchaseAmount = 0;
    int betsStillAllowed = 0;
    int purchaseLimit = 0;
    QString resultText;
  };

  // The most bytes that one record may have.
  static constexpr int ReadSize = 110000;

  virtual ~DataLink() = default;

  // Names the calling program; precedes every open.
  virtual void Init(const QString& softwareId) = 0;
  [[nodiscard]] virtual int Close() = 0;
  // Shows the control's own settings window.
  virtual void SetUIProperties() = 0;

  // Opens the stored data of one or more four-letter data specs delivered after `fromTime` ("yyyymmddhhnnss").
  [[nodiscard]] virtual Opened Open(const QString& dataSpec, const QString& fromTime, Option option) = 0;
  // The number of files downloaded so far, or a negative error.
  [[nodiscard]] virtual int Status() = 0;
  // Opens real-time data, which can be read at once.
  [[nodiscard]] virtual int RTOpen(const QString& dataSpec, const QString& key) = 0;
  // Stops the running download.
  virtual void Cancel() = 0;
  // Passes over the rest of the current file; no EndOfFile is delivered for it.
  virtual void Skip() = 0;
  // The next record.
  [[nodiscard]] virtual Delivery Gets() = 0;

  // Draws the silks that a racing-colours text describes into a bitmap file.
  [[nodiscard]] virtual int FukuFile(const QString& pattern, const QString& targetPath) = 0;
  // Looks up a course picture by date (8), venue code (2), distance (4) and track code (2).
  [[nodiscard]] virtual Course CourseFile(const QString& key) = 0;
  // Copies that picture.
  [[nodiscard]] virtual int CourseFile2(const QString& key, const QString& targetPath) = 0;

  // The Rakuten route; the central control throws DataLinkError. Empty texts stand for the account that the
  // control keeps, and "show" with "form" opens its account form. A login lasts until the logout; a second one
  // meanwhile is answered with NotClosed.
  [[nodiscard]] virtual int Login(const QString& userId, const QString& password) = 0;
  virtual int Logout() = 0;
  [[nodiscard]] virtual VoteReceipt Vote(const QString& pin, const QString& betLines, int flag) = 0;
  [[nodiscard]] virtual int Deposit() = 0;

  // Property 2: the folder in which the control keeps its downloads.
  [[nodiscard]] virtual QString SavePath() = 0;
  // Property 16: four digits, "0490" for 4.9.0.
  [[nodiscard]] virtual QString Version() = 0;
  // Property 17: the size of all files of the open data, in thousands of bytes.
  [[nodiscard]] virtual int TotalReadFilesize() = 0;
  // Property 18: the size in bytes of the file being read, or just ended or skipped.
  [[nodiscard]] virtual int CurrentReadFilesize() = 0;
  // Property 21: the native window that owns the control's own windows.
  virtual void SetParentWindow(std::uintptr_t handle) = 0;
};

// What the regional control on Windows calls its Rakuten operations. The names are not known to us and a call that
// moves money is not guessed at, so they are settings; an operation without a name throws, naming its setting.
struct RakutenNames {
  QString login, logout, vote, deposit;
};

// Creates the control with that program identifier. Null when it is not installed; throws DataLinkError when it is
// installed but cannot be created.
[[nodiscard]] std::unique_ptr<DataLink> CreateDataLink(const QString& identifier, const QString& programFolder,
                                                       const RakutenNames& rakutenNames = {});

// On Linux a control is the plug-in `links/<identifier>.so` of the program folder, built with this header. It exports
//     extern "C" platform::DataLink* SorvaneCreateDataLink(const char* identifier, const char* folder);
// which makes a new control for the caller to delete. `folder` is `links/<identifier>` as a full path in UTF-8.
inline constexpr char DataLinkEntryName[] = "SorvaneCreateDataLink";
using DataLinkEntry = DataLink* (*)(const char* identifier, const char* folder);

}  // namespace platform
