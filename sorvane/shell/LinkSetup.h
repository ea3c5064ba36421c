#pragma once

#include <QString>

#include "sorvane/foundation/Settings.h"
#include "sorvane/import/LinkKind.h"

class QWidget;

namespace sorvane {

class DataImport;
class TConfig;
class Workspace;

// Whether the program may go on after a step of the start-up.
enum class Course { GoOn, End };

bool IsAnyLinkSetUp(const TConfig& config);

// Finds out, with the user's help, which data links can be used, and keeps the answers in the settings.
class LinkSetup {
 public:
  LinkSetup(Workspace& workspace, QWidget* owner);

  // Probe whether the control can be created.
  void CheckJVLinkInstalled();
  void CheckNVLinkInstalled();

  // Tests the links that are set up. One that is gone or refused is no longer set up; when that leaves none, the
  // first-run set-up is due again.
  [[nodiscard]] Course CheckDataLinkValidity();

  // Asks about each link that was never set up. The program ends when none is set up afterwards, or when the user has
  // been sent off to subscribe or to install. The race list's display area follows the outcome only when a link's
  // set-up state differs from the one that the settings held: otherwise it stays as the user chose it.
  [[nodiscard]] Course RunFirstSetup();
  // That set-up's step for one link, its probe included.
  Course SetUp(LinkKind kind);

 private:
  [[nodiscard]] Course CheckCentralLink();
  void CheckRegionalLink();

  Course SetupJRA();
  Course AskJRASubscription();
  void SetSetupDoneJRA();
  Course SetupNAR();
  void AskNARMembership();

  // The data service's answer, while the user is asked to wait.
  int TestService(DataImport& link);
  // The same after the user has entered a key in the control's window; a refusal is shown.
  bool TestServiceWithNewKey(DataImport& link);
  void ShowServiceFailure(const DataImport& link, int code);
  // A question in the two-button dialog's standard layout, answered with はい or `refusal`.
  bool Agrees(const QString& caption, const QString& line1, const QString& line2, const QString& refusal);

  Workspace& workspace_;
  TConfig& config_;
  QWidget* const owner_;
  const SetupState loadedCentral_;
  const SetupState loadedRegional_;
};

}  // namespace sorvane
