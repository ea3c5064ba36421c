#pragma once

#include <memory>
#include <optional>

#include "platform/DataLink.h"
#include "standin/link/LinkScript.h"

namespace standin {

// A data-link control that serves a LinkFolder, keeps the real controls' rules, and misbehaves as its LinkScript says.
// It has no windows: the settings dialog and the account form return at once.
class StandInLink final : public platform::DataLink {
 public:
  // Answers of the Rakuten route. With an 8 in the hundreds the login stays good.
  static constexpr int NotLoggedIn = -701;
  static constexpr int BadBetLine = -801;
  static constexpr int OverLimit = -802;

  static constexpr int DepositYen = 10000;

  // `identifier` says which of the two controls it stands in for.
  StandInLink(const QString& identifier, const QString& folder);

  void Init(const QString& softwareId) override;
  int Close() override;
  void SetUIProperties() override;

  Opened Open(const QString& dataSpec, const QString& fromTime, Option option) override;
  int Status() override;
  int RTOpen(const QString& dataSpec, const QString& key) override;
  void Cancel() override;
  void Skip() override;
  Delivery Gets() override;

  int FukuFile(const QString& pattern, const QString& targetPath) override;
  Course CourseFile(const QString& key) override;
  int CourseFile2(const QString& key, const QString& targetPath) override;

  int Login(const QString& userId, const QString& password) override;
  int Logout() override;
  // Buys all lines or none.
  VoteReceipt Vote(const QString& pin, const QString& betLines, int flag) override;
  int Deposit() override;

  QString SavePath() override { return folder_.Path("save"); }
  QString Version() override;
  int TotalReadFilesize() override;
  int CurrentReadFilesize() override { return static_cast<int>(currentFile_.size); }
  void SetParentWindow(std::uintptr_t handle) override;

 private:
  // What lives from an open to its close.
  struct Session {
    std::vector<LinkFolder::File> files;
    int polls = 0;  // that the download takes
    int pollsDone = 0;
    bool cancelled = false;
    std::size_t nextFile = 0;
    std::optional<std::string_view> unread;  // of the current file; nothing between two files
    int recordsUntilAnswer = 0;
  };

  int RefusalToOpen() const;
  int BeginSession(std::vector<LinkFolder::File> files, int polls);
  int LoadNextFile();
  std::optional<int> CallRakuten(const QString& operation, const QStringList& arguments = {});

  const bool regional_;
  const LinkFolder folder_;
  LinkScript script_;
  bool initialised_ = false;
  bool loggedIn_ = false;
  int linesBought_ = 0;
  std::unique_ptr<Session> session_;  // while a delivery is open
  LinkFolder::File currentFile_;
  sorvane::Sjis currentBytes_;
};

}  // namespace standin
