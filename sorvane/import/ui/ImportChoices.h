#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "sorvane/import/ImportPlan.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace sorvane {

class TConfig;
class TRightEdit;

// The page `tabSettei` of an import window, on which the user says what a run is to fetch.
class ImportChoices : public QWidget {
  Q_OBJECT

 public:
  // A choice that does not allow a run: the warning for the user, and the control to mend.
  struct Mistake {
    QString warning;
    QWidget* control;
  };

  // `version` is the control's; an old regional one offers no set-up.
  ImportChoices(LinkKind link, const QString& version, TConfig& config);
  // Keeps the box "オッズを取得しない" in the settings.
  ~ImportChoices() override;

  ImportMode Mode() const;
  QString ModeText() const;
  void SetMode(ImportMode mode);
  // Fills the date and time boxes from the stored time stamps.
  void LoadTimestamps();

  std::optional<Mistake> FindMistake() const;
  // The run that choices without a mistake ask for.
  ImportPlan TakePlan();

 Q_SIGNALS:
  void ModeChanged();

 private:
  // A data spec's check box and, where it has a from-time of its own, its date and time boxes.
  struct SpecRow {
    QString dataSpec;
    QCheckBox* box;
    QLineEdit* date = nullptr;
    QLineEdit* time = nullptr;

    QString FromTime() const;
  };

  QGroupBox* MakeShoriKubun(const QString& version);
  QGroupBox* MakeKobetsuSettei();
  QGroupBox* MakeSetup();
  QGroupBox* MakeCodeChange();
  static void AddTimeBoxes(SpecRow& row, QGridLayout& grid, const QString& dateName, const QString& timeName);
  void ShowShoriKubun();
  bool& NotGetOdds() const;

  static std::optional<Mistake> FindMistakeIn(const std::vector<SpecRow>& rows);
  std::optional<Mistake> FindSetupMistake() const;
  std::vector<_ImportPara> KobetsuParams() const;
  _ImportPara SetupParams() const;
  bool Wants(const QString& dataSpec) const;

  const LinkKind link_;
  TConfig& config_;
  QButtonGroup* modes_;
  std::vector<QGroupBox*> groups_;  // by mode
  std::vector<SpecRow> kobetsuRows_;
  std::vector<SpecRow> setupRows_;
  std::vector<SpecRow> codeChangeRows_;
  TRightEdit* edtSetupFromYY_;
  TRightEdit* edtSetupFromMM_;
  QCheckBox* chkOptionSetup_;
  QCheckBox* chkNotGetOdds_;
  // The individual mode has no box for code changes. It fetches them as this window's last other run did.
  std::optional<_ImportPara> lastCodeChange_;
};

}  // namespace sorvane
