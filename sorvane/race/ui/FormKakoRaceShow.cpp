/*
 * Asks for the day whose past races are to be shown. The fields open with the day kept in the
 * settings, or with yesterday. The dialog is accepted only for a real date on which the store has
 * races, and on closing it writes a changed date back to the settings.
 */
#include "sorvane/race/ui/FormKakoRaceShow.h"

#include <QPushButton>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

QStringList LastDayOrYesterday(const Services& services) {
  QStringList last{services.config.KakoRaceShowYY, services.config.KakoRaceShowMM, services.config.KakoRaceShowDD};
  // The settings hold plain texts that may be empty or no date at all, so they are checked before
  // use.
  if (IsValidDate(ToInt(last[0]), ToInt(last[1]), ToInt(last[2]))) return last;
  const QDate yesterday = services.clock.Today().addDays(-1);
  return {yesterday.toString("yyyy"), yesterday.toString("MM"), yesterday.toString("dd")};
}

}  // namespace

TfrmKakoRaceShow::TfrmKakoRaceShow(const Services& services, QWidget* owner)
    : QDialog(owner),
      services_(services),
      edtYY_(new TRightEdit("edtYY", 4, TRightEdit::DigitsAndPoint)),
      edtMM_(new TRightEdit("edtMM", 2, TRightEdit::DigitsAndPoint)),
      edtDD_(new TRightEdit("edtDD", 2, TRightEdit::DigitsAndPoint)),
      openedWith_(LastDayOrYesterday(services)) {
  setObjectName("frmKakoRaceShow");
  setWindowTitle("日付選択");
  edtYY_->setText(openedWith_[0]);
  edtMM_->setText(openedWith_[1]);
  edtDD_->setText(openedWith_[2]);
  auto* btnExecute = Named<QPushButton>("btnExecute", "実行");
  auto* btnCancel = Named<QPushButton>("btnCancel", "キャンセル");

  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(20, 16, 20, 14);
  column->setSpacing(12);
  column->addWidget(new QLabel("表示する開催日付を入力して下さい"), 0, Qt::AlignHCenter);
  auto* date = RowOf({Stretch, edtYY_, new QLabel("年"), edtMM_, new QLabel("月"), edtDD_, new QLabel("日"), Stretch});
  date->setSpacing(4);
  column->addLayout(date);
  column->addLayout(RowOf({Stretch, btnExecute, btnCancel, Stretch}));

  btnExecute->setDefault(true);
  connect(btnExecute, &QPushButton::clicked, this, &TfrmKakoRaceShow::btnExecuteClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// An impossible day such as 31 April gives an invalid QDate, on which the check in btnExecuteClick
// relies.
QDate TfrmKakoRaceShow::Date() const { return {edtYY_->Number(), edtMM_->Number(), edtDD_->Number()}; }

void TfrmKakoRaceShow::btnExecuteClick() {
  if (!Date().isValid()) {
    edtYY_->setFocus();
    return ShowWarning(this, "入力された日付が不正です");
  }
  try {
    // Without races on that day the dialog stays open, so another date can be entered.
    if (!services_.store.ListIndex(RecordKind::RA, DateKey(Date())).empty()) return accept();
    ShowWarning(this, "指定した日付のレースデータがありません");
  } catch (const std::exception& error) {
    // The exception ends here because Qt does not support one leaving a slot. The dialog stays
    // open.
    services_.log.LogError(Result::Exception, "FormMain - 過去レース表示", error.what());
  }
}

void TfrmKakoRaceShow::done(int result) {
  // Accepting and cancelling both pass through here, so a changed date is kept even after a
  // cancel. An untouched one is not written; otherwise a proposed yesterday would be stored and
  // offered again on later days.
  if (QStringList{edtYY_->text(), edtMM_->text(), edtDD_->text()} != openedWith_) {
    services_.config.KakoRaceShowYY = edtYY_->text();
    services_.config.KakoRaceShowMM = edtMM_->text();
    services_.config.KakoRaceShowDD = edtDD_->text();
  }
  QDialog::done(result);
}

}  // namespace sorvane
