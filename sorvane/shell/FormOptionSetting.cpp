/*
 * Shows option pages beside a category tree and writes the chosen values into the shared settings.
 * The boxes are filled from the settings while the pages are built, and selecting a category turns
 * the stack to its page. OK checks the input first: a bad value leads back to its page with
 * nothing stored. Once the checks pass, the values are stored and saved, and the dialog is
 * accepted.
 */
#include "sorvane/shell/FormOptionSetting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTreeWidget>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/shell/DialogParts.h"

namespace sorvane {
namespace {

QWidget* MakeOpeningPage() {
  auto* page = Named<QWidget>("tabDefMsg");
  auto* title = new QLabel("SORVANE オプション");
  SetFont(*title, 18, QFont::Bold);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(title);
  layout->addWidget(new QLabel("左側のオプションを選択して下さい。"));
  layout->addStretch();
  return page;
}

// A page with one group of rows at its top.
QWidget* MakeGroupPage(const char* name, const QString& title, std::initializer_list<QLayout*> rows) {
  auto* group = new QGroupBox(title);
  auto* groupLayout = new QVBoxLayout(group);
  for (QLayout* row : rows) groupLayout->addLayout(row);
  auto* page = Named<QWidget>(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins({});
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

}  // namespace

TfrmOptionSetting::TfrmOptionSetting(TConfig& config, QWidget* owner)
    : QDialog(owner),
      config_(config),
      trvCategoly_(Named<QTreeWidget>("trvCategoly")),
      pagOption_(Named<QStackedWidget>("pagOption")),
      chkAllInbreedRow_(Named<QCheckBox>("chkAllInbreedRow", "インブリードを全て表示する")),
      edtInbreedRowNum_(new TRightEdit("edtInbreedRowNum", 2)),
      edtTaisyoRaceNum_(new TRightEdit("edtTaisyoRaceNum", 4)),
      edtDivSyukeiritu_(new TRightEdit("edtDivSyukeiritu", 4)) {
  setObjectName("frmOptionSetting");
  setWindowTitle("オプション");

  // Goes in first, as page 0, so a category's page sits one place after its row in the tree.
  pagOption_->addWidget(MakeOpeningPage());
  AddPage("出馬表", MakeDenmaPage());
  AddPage("予想ファクター集計", MakeSyukeiPage());
  trvCategoly_->setHeaderHidden(true);
  trvCategoly_->setRootIsDecorated(false);
  trvCategoly_->setFixedWidth(trvCategoly_->fontMetrics().horizontalAdvance("予想ファクター集計") + 32);
  connect(trvCategoly_, &QTreeWidget::itemSelectionChanged, this, [this] {
    // Row 0 shows page 1. With nothing selected the lookup gives -1, which turns to page 0, the
    // opening page.
    pagOption_->setCurrentIndex(trvCategoly_->indexOfTopLevelItem(trvCategoly_->selectedItems().value(0)) + 1);
  });

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(RowOf({trvCategoly_, pagOption_}));
  layout->addLayout(ConfirmRow(*this, "btnOK", "OK", [this] { btnOKClick(); }));
}

// Adds row and page together to keep tree and stack in step. The calls must follow the order of
// the Page enum, whose values Refuse uses as row numbers.
void TfrmOptionSetting::AddPage(const QString& category, QWidget* page) {
  (new QTreeWidgetItem(trvCategoly_, {category}))->setSizeHint(0, {0, 2 * fontMetrics().height()});
  pagOption_->addWidget(page);
}

QWidget* TfrmOptionSetting::MakeDenmaPage() {
  // Connected before the tick is set, since setChecked signals only a change: a stored true then
  // disables the row box at once.
  connect(chkAllInbreedRow_, &QCheckBox::toggled, edtInbreedRowNum_, &QWidget::setDisabled);
  chkAllInbreedRow_->setChecked(config_.AllInbreedRow);
  edtInbreedRowNum_->setText(QString::number(config_.InbreedRowNum));
  return MakeGroupPage("tabDenma", "インブリード行数設定",
                       {RowOf({chkAllInbreedRow_}), RowOf({new QLabel("行数"), edtInbreedRowNum_, Stretch})});
}

// The two rows read as one sentence around the boxes: below the given race count, 3 placings with
// a divisor of 10 make a rate of 3 / 10 * 100 = 30.
QWidget* TfrmOptionSetting::MakeSyukeiPage() {
  edtTaisyoRaceNum_->setText(QString::number(config_.TaisyoRaceNum));
  edtDivSyukeiritu_->setText(QString::number(config_.DivSyukeiKeisu));
  return MakeGroupPage(
      "tabYosoFacterSyukei", "集計率設定",
      {RowOf({new QLabel("対象レース数が"), edtTaisyoRaceNum_, new QLabel("未満の場合は、集計着順数を"), Stretch}),
       RowOf({edtDivSyukeiritu_, new QLabel("で割って100を掛けた値を"), new QLabel("集計率とする"), Stretch})});
}

// Selecting the category turns the stack to its page, so the box is on view when the warning
// refers to it.
void TfrmOptionSetting::Refuse(Page page, TRightEdit& box, const QString& warning) {
  trvCategoly_->setCurrentItem(trvCategoly_->topLevelItem(page));
  RefuseInput(box, warning);
}

void TfrmOptionSetting::btnOKClick() {
  const int rows = edtInbreedRowNum_->Number();
  // The range matters only while the row box is enabled: 2 and 17 are refused, 3 and 16 pass.
  if (!chkAllInbreedRow_->isChecked() && (rows < 3 || rows > 16)) {
    return Refuse(Denma, *edtInbreedRowNum_, "行数は3～16の範囲で指定してください");
  }
  if (edtDivSyukeiritu_->Number(1) < 1) {
    return Refuse(YosoFacterSyukei, *edtDivSyukeiritu_, "集計率を割る値は1以上で指定してください");
  }
  // The exchange writes the new value and returns the old one for the comparison; |= keeps an
  // earlier change when later values are equal.
  const auto store = [this](auto& setting, auto value) { changed_ |= std::exchange(setting, value) != value; };
  store(config_.InbreedRowNum, edtInbreedRowNum_->Number(3));
  store(config_.AllInbreedRow, chkAllInbreedRow_->isChecked());
  store(config_.TaisyoRaceNum, edtTaisyoRaceNum_->Number(1));
  store(config_.DivSyukeiKeisu, edtDivSyukeiritu_->Number(1));
  config_.SaveConfig();
  accept();
}

}  // namespace sorvane
