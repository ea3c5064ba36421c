/*
 * Shows the rows of a BetNavigation in a grid and passes the user's changes back to it. The
 * navigation holds the bets, stakes and selections, and grid row n stands for its row n; handlers
 * change the navigation first and then redraw from it. RunBakenNavi fills the window and can be
 * called again for another race. Odds and votes go through the BettingDesk, which must outlive the
 * window, and FormClose keeps the settings for the next opening.
 */
#include "sorvane/betting/ui/FormBakenNavi.h"

#include <QCheckBox>
#include <QPushButton>

#include "sorvane/betting/ui/BettingDesk.h"
#include "sorvane/betting/ui/FrameChushutsuJoken.h"
#include "sorvane/betting/ui/HaibunBox.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

// Used as column indexes of the grid, so the order must be that of NaviColumns.
enum Column { NumberColumn, SelectColumn, TypeColumn, KaimeColumn, OddsColumn, StakeColumn, PayoutColumn };

std::vector<GridColumn> NaviColumns() {
  return {{"No.", 46, Qt::AlignRight},
          {"選択", 60},
          {"賭式", 60},
          {"買い目", 70},
          {"ｵｯｽﾞ", 60, Qt::AlignRight},
          {"購入額", 70, Qt::AlignRight, true},
          {"払戻額", 70, Qt::AlignRight}};
}

QLabel* TotalLabel(const char* name) {
  QLabel* label = PlainLabel(name, "0");
  label->setFrameShape(QFrame::StyledPanel);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// A total and its unit, to be put under a column.
QWidget* TotalWithUnit(QLabel* total, QLabel* unit) {
  auto* pair = new QWidget;
  pair->setLayout(RowOf({total, unit}));
  // Without margins the figure starts at the pair's left edge, which PlaceTotals counts on when it
  // lines the figure up with a column.
  pair->layout()->setContentsMargins({});
  return pair;
}

}  // namespace

// The two totals with units are built from the labels, so the header must declare the labels
// before them: members are initialized in the order of their declaration.
TfrmBakenNavi::TfrmBakenNavi(const Services& services, BettingDesk& desk, QWidget* owner)
    : ChildWindow(services, owner, "frmBakenNavi", "馬券ナビゲーション", "起動"),
      desk_(desk),
      navigation_(services),
      grdNavi_(new Grid("grdNavi", NaviColumns())),
      txtTotalKaimeCount_(TotalLabel("txtTotalKaimeCount")),
      txtTotalKonyuKingaku_(TotalLabel("txtTotalKonyuKingaku")),
      countTotal_(TotalWithUnit(txtTotalKaimeCount_, new QLabel("点"))),
      stakeTotal_(TotalWithUnit(txtTotalKonyuKingaku_, PlainLabel("lblEn", "円"))),
      grpHaibun_(new HaibunBox(services.config)),
      fraNaviJoken_(Named<TfraChushutsuJoken>("fraNaviJoken")),
      chkNagashiMatome_(Named<QCheckBox>("chkNagashiMatome", "投票は流しに変換して買う")) {
  auto* layout = new QGridLayout(this);
  layout->addLayout(MakeList(), 0, 0);
  layout->addLayout(MakeSidePanel(), 0, 1);
  layout->addLayout(MakeButtons(), 1, 0, 1, 2);
  layout->setColumnStretch(0, 1);

  connect(grpHaibun_, &HaibunBox::AllocationRequested, this, &TfrmBakenNavi::btnHaibunClick);
  connect(grdNavi_, &Grid::ColumnsMoved, this, &TfrmBakenNavi::PlaceTotals);
  connect(&grdNavi_->Cells(), &GridModel::CheckBoxClicked, this,
          [this](int row, int, bool checked) { grdNaviCheckBoxClick(row, checked); });
  connect(&grdNavi_->Cells(), &GridModel::CellEdited, this, &TfrmBakenNavi::grdNaviCellEdited);
  // The validator gets the text before the edit is taken over, and grdNaviCellEdited redraws the
  // row afterwards.
  grdNavi_->Cells().SetValidator([this](int row, int, const QString& text) { return grdNaviCellValidate(row, text); });

  TConfig& config = services.config;
  // Puts back what FormClose stored when the window was last closed.
  fraNaviJoken_->SetJoken({config.NaviJokenOdds, config.NaviJokenOdds2, config.NaviJokenOddsRange});
  chkNagashiMatome_->setChecked(config.NagashiMatome);
  resize(843, 610);
  move(owner->window()->geometry().topLeft());
  RememberSize(config.FormBakenNavi);
}

// The strip of totals has no layout, since PlaceTotals moves its children by hand to follow the
// columns; that is why its height is fixed here. Setting the parent also hands the pairs over to
// the strip, which deletes them.
QLayout* TfrmBakenNavi::MakeList() {
  auto* totals = Named<QWidget>("pnlTotals");
  totals->setFixedHeight(countTotal_->sizeHint().height());
  countTotal_->setParent(totals);
  stakeTotal_->setParent(totals);
  auto* list = new QVBoxLayout;
  list->addWidget(grdNavi_);
  list->addWidget(totals);
  return list;
}

QLayout* TfrmBakenNavi::MakeSidePanel() {
  auto* grpChushutsu = Named<QGroupBox>("grpChushutsu", "抽出条件");
  auto* condition = new QVBoxLayout(grpChushutsu);
  condition->addWidget(fraNaviJoken_);
  condition->addWidget(MakeButton("btnKaimeChushutsu", "買い目抽出", &TfrmBakenNavi::btnKaimeChushutsuClick), 0,
                       Qt::AlignRight);
  auto* panel = new QVBoxLayout;
  panel->addWidget(grpHaibun_);
  panel->addWidget(grpChushutsu);
  panel->addStretch();
  return panel;
}

QLayout* TfrmBakenNavi::MakeButtons() {
  return RowOf({MakeButton("btnTohyo", "投　票", &TfrmBakenNavi::btnTohyoClick), chkNagashiMatome_,
                new QLabel("※点数を節約して買うことができます"), Stretch,
                MakeButton("btnOddsSaiShutoku", "オッズ再取得", &TfrmBakenNavi::btnOddsSaiShutokuClick),
                MakeButton("btnClose", "閉じる", &TfrmBakenNavi::btnCloseClick)});
}

// Gives a plain QWidget so that the result fits in a row's list beside labels and check boxes.
QWidget* TfrmBakenNavi::MakeButton(const char* name, const QString& text, void (TfrmBakenNavi::*handler)()) {
  auto* button = Named<QPushButton>(name, text);
  connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void TfrmBakenNavi::RunBakenNavi(const TRace& race) {
  Log("ナビ実行メソッド");
  services_.log.Attempt("馬券ナビ - ナビ実行()", [&] {
    navigation_.RunBakenNavi(race);
    // The grid must have its new number of rows before ShowRows, which goes by that number and
    // asks the navigation for a bet at each row.
    grdNavi_->Cells().ResetRows(static_cast<int>(navigation_.Rows().size()));
    ShowRows();
  });
}

void TfrmBakenNavi::ShowRows() {
  services_.log.Attempt("馬券ナビ - 買い目グリッド表示", [this] {
    for (int row = 0; row < grdNavi_->Cells().rowCount(); ++row) ShowRow(row);
    grdNavi_->WidenColumnsToTexts();
  });
  // Outside the attempt, so the totals are brought up to date even when showing the rows has
  // failed.
  ShowTotals();
}

// Writes a whole row from the navigation. A bet without a stake shows empty texts for stake and
// payout rather than 0.
void TfrmBakenNavi::ShowRow(int row) {
  const BetNavigation::Row& bet = navigation_.Rows().at(row);
  GridModel& cells = grdNavi_->Cells();
  cells.SetText(row, NumberColumn, QString::number(row + 1));
  cells.SetChecked(row, SelectColumn, bet.selected);
  cells.SetText(row, TypeColumn, KakeshikiName(bet.type));
  cells.SetText(row, KaimeColumn, KumibanText(bet.type, bet.kumiban.first, bet.kumiban.second, bet.kumiban.third));
  cells.SetText(row, OddsColumn, navigation_.OddsText(bet));
  cells.SetText(row, StakeColumn, bet.stake ? QString::number(*bet.stake) : QString());
  cells.SetText(row, PayoutColumn, bet.stake ? "¥" + FormatThousands(bet.Payout()) : QString());
}

void TfrmBakenNavi::ShowTotals() {
  services_.log.Attempt("馬券ナビ - 合計計算", [this] {
    txtTotalKaimeCount_->setNum(navigation_.SelectedCount());
    txtTotalKonyuKingaku_->setText(QString::number(navigation_.SelectedStakes()));
  });
  PlaceTotals();
}

// Each figure ends where its column does, and grows to the left when the column is too narrow for it.
void TfrmBakenNavi::PlaceTotals() {
  // The figure's width is the larger of the column's and its own need. For a column 70 wide that
  // ends at 300, a figure that needs 90 starts at 210 and still ends at 300, with its unit to the
  // right of that. The width has to be set before adjustSize, which measures the pair by it.
  const auto place = [this](QWidget& pair, QLabel& figure, int column) {
    figure.setMinimumWidth(std::max(grdNavi_->columnWidth(column), figure.sizeHint().width()));
    pair.adjustSize();
    const int columnEnd = grdNavi_->columnViewportPosition(column) + grdNavi_->columnWidth(column);
    pair.move(columnEnd - figure.minimumWidth(), 0);
  };
  place(*countTotal_, *txtTotalKaimeCount_, SelectColumn);
  place(*stakeTotal_, *txtTotalKonyuKingaku_, StakeColumn);
}

// SetStake both judges the amount and stores it, so an accepted one is already in the navigation
// when the row is redrawn.
bool TfrmBakenNavi::grdNaviCellValidate(int row, const QString& text) {
  const bool accepted = navigation_.SetStake(row, ToInt64(text));
  if (!accepted) RefuseLeaving(*grdNavi_);
  return accepted;
}

// The payout depends on the stake, so the whole row is written again. Columns may widen with the
// new texts, and ShowTotals comes last because it places the totals by the columns' final widths.
void TfrmBakenNavi::grdNaviCellEdited(int row) {
  ShowRow(row);
  grdNavi_->WidenColumnsToTexts();
  ShowTotals();
}

// The grid shows the tick already; the navigation has to learn of it before the totals are
// counted.
void TfrmBakenNavi::grdNaviCheckBoxClick(int row, bool checked) {
  navigation_.SetSelected(row, checked);
  ShowTotals();
}

// With a bad odds range nothing is extracted and the rows stay as they are.
void TfrmBakenNavi::btnKaimeChushutsuClick() {
  Log("「買い目抽出」ボタン");
  if (!fraNaviJoken_->CheckOddsRange()) return;
  services_.log.Attempt("馬券ナビ - 買い目抽出", [this] { navigation_.Extract(fraNaviJoken_->Condition()); });
  ShowRows();
}

// Without a chosen type nothing happens. A bad amount puts the focus on its box, and the rows are
// redrawn either way. btnOddsSaiShutokuClick calls this too.
void TfrmBakenNavi::btnHaibunClick() {
  Log("自動配分");
  const std::optional<HaibunType> type = grpHaibun_->Type();
  if (!type) return;
  services_.log.Attempt("馬券ナビ - 自動配分", [&] {
    if (navigation_.Allocate(*type, grpHaibun_->Amount()) == BetNavigation::Allocation::BadAmount)
      grpHaibun_->FocusAmount();
  });
  ShowRows();
}

void TfrmBakenNavi::btnOddsSaiShutokuClick() {
  Log("「オッズ再取得」ボタン");
  // Final odds no longer change, so they are not fetched again.
  if (navigation_.HasFinalOdds()) return ShowInformation(this, "すでに確定オッズを表示中です");
  const std::unique_ptr<TRace> race = desk_.FetchOdds(navigation_.Race());
  // Null means that the odds could not be had; the rows then keep the old ones.
  if (!race) return;
  navigation_.TakeOdds(*race);
  ShowRows();
  // Stakes that were spread by the old odds no longer fit the new ones, so they are spread again,
  // by the type and amount that the box holds now.
  if (navigation_.IsAllocated()) btnHaibunClick();
}

// When the navigation refuses the vote, the cursor goes to a row that lacks a stake, if there is
// one, ready for the user to type it. The conversion to 流し affects only the lines handed to the
// desk, not the rows shown.
void TfrmBakenNavi::btnTohyoClick() {
  Log("「投票」ボタン");
  if (navigation_.CheckVote())
    return desk_.Place(navigation_.Race(), navigation_.Lines(chkNagashiMatome_->isChecked()));
  if (const std::optional<int> row = navigation_.RowWithoutStake()) {
    grdNavi_->setCurrentIndex(grdNavi_->Cells().index(*row, StakeColumn));
    grdNavi_->setFocus();
  }
}

void TfrmBakenNavi::btnCloseClick() {
  Log("「閉じる」ボタン");
  close();
}

// Copies the controls into the settings before saving them; the constructor reads the same ones.
void TfrmBakenNavi::FormClose() {
  TConfig& config = services_.config;
  const TfraChushutsuJoken::Texts joken = fraNaviJoken_->Joken();
  config.NaviJokenOdds = joken.odds1;
  config.NaviJokenOdds2 = joken.odds2;
  config.NaviJokenOddsRange = joken.range;
  config.NagashiMatome = chkNagashiMatome_->isChecked();
  grpHaibun_->StoreInto(config);
  config.SaveConfig();
}

}  // namespace sorvane
