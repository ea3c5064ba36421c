#pragma once

#include <functional>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "sorvane/shell/LinkSetup.h"

namespace platform {
class Clock;
}

namespace sorvane {

class BettingDesk;
class HostWaits;
class StartupTiming;
class TfraDenma;
class TfraRaceBrowse;
class TfrmSplash;

// What a run of the program is given.
struct Surroundings {
  QString programFolder;
  QString startParam;  // the first command-line argument, which may be the administrator code
  const platform::Clock& clock;
  std::function<bool(const QStringList& hosts)> isOnline;
};

// The main window: the race list beside the race card, under the menus that lead to everything else. It owns the
// workspace, so its destruction is the shut-down.
class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(Surroundings surroundings);
  ~TfrmMain() override;

  // The start-up. When it does not go on, the user knows why, and the window must not be shown.
  [[nodiscard]] Course FormCreate();

  // Ends the program as the window's close does, for the system's request to end: a running job stops as at its Stop
  // button, open message boxes are answered as by Esc, and the window closes once nothing runs any more.
  void EndOnRequest();
  // The shut-down, in its order of steps. It runs once, on whichever way the program ends; the destructor runs it too.
  void ShutDown();
  // The shut-down when there is no display left and the event loop does not come back: the windows beside this one
  // closed, the store closed unless a job may be writing to it, the settings saved and the day log ended.
  void ShutDownWithoutDisplay();

 Q_SIGNALS:
  // The window and those beside it have closed: the program is to end.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The start-up's steps, in FormMainStartUp.cpp.
  [[nodiscard]] Course CheckInternetConnection();
  [[nodiscard]] Course SetUpLinks(StartupTiming& timing);
  [[nodiscard]] Course LoadData(StartupTiming& timing, TfrmSplash& splash, HostWaits& hostWaits);
  [[nodiscard]] Course ImportAtStartUp(DataImport& link, TfrmSplash& splash);
  void DownloadKijunTime(TfrmSplash& splash, HostWaits& hostWaits);

  void MakeFrames();
  // Loads the race on the card again, after something that its figures depend on has changed.
  void ReloadRace();
  // Runs `step`. An exception becomes an error entry of `operation`, and the program goes on.
  void Attempt(const QString& operation, const std::function<void()>& step);

  // The menus and what they do, in FormMainMenus.cpp.
  void MakeMenus();
  void MakeViewMenu(QMenu& menu);
  void MakeDataMenu(QMenu& menu);
  void MakeToolsMenu(QMenu& menu);
  void MakeHelpMenu(QMenu& menu);
  QAction* AddAction(QWidget& holder, const char* name, const QString& caption, std::function<void()> execute);
  // Brings the open window of this kind to the front, or else opens one with `arguments` and this window as its owner.
  template <class Window, class... Arguments>
  Window* OpenOnce(const QString& windowName, Arguments&... arguments);
  void actJvImportExecute();
  void actNvImportExecute();
  void actKijunTimeFixExecute();
  void actIndexRemakeExecute();
  void actOutputTalvenorExecute();
  void actBlendSettingExecute();
  void actOptionSettingShowExecute();
  void actOutputTextFileExecute();
  void actBroadcastConfigChangeExecute();

  const Surroundings surroundings_;
  std::unique_ptr<Workspace> workspace_;
  std::unique_ptr<BettingDesk> bettingDesk_;
  TfraDenma* fraDenma1_ = nullptr;
  TfraRaceBrowse* fraRaceBrowse1_ = nullptr;
  // Until its minimum time is over, after which it deletes itself.
  QPointer<TfrmSplash> splash_;
};

}  // namespace sorvane
