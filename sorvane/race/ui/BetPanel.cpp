/*
 * Lets the user put together a bet on the race card's grid and asks for the vote. The bet itself
 * lives in entry_: a handler passes the user's input to it, and ShowTicks then paints the grid and
 * boxes from what entry_ holds, so the controls are never the source of the ticks. The card's
 * signals bring in a new race, changed starters or a new scale. btnTohyoClick checks the bet and
 * only emits a signal; whoever is connected carries it out.
 */
#include "sorvane/race/ui/BetPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "platform/Clock.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "sorvane/race/ui/FrameDenma.h"

namespace sorvane {
namespace {

constexpr int UmabanWidth = 22;

}  // namespace

BetPanel::BetPanel(const Services& services, TfraDenma& card)
    : services_(services),
      grid_(card.MainGrid()),
      race_(card.Race()),
      entry_(services.messenger),
      cboKakeshiki_(Named<QComboBox>("cboKakeshiki")),
      cboHoshiki_(Named<QComboBox>("cboHoshiki")),
      chkMulti_(Named<QCheckBox>("chkMulti", "ﾏﾙﾁ")),
      chkZorome_(Named<QCheckBox>("chkZorome", "ｿﾞﾛ目")),
      edtPackTensu_(new TRightEdit("edtPackTensu", 4)),
      lblPackTensu_(PlainLabel("lblPackTensu", "点")),
      chkTenkai_(Named<QCheckBox>("chkTenkai", "展開")),
      lblHaibunTanka_(PlainLabel("lblHaibunTanka", "金額：")),
      edtHaibunTanka_(new TRightEdit("edtHaibunTanka", 6)),
      lblHaibunTankaYen_(PlainLabel("lblHaibunTankaYen", "円")),
      btnTohyo_(Named<QPushButton>("btnTohyo", "投票")),
      btnCheckHighRank_(Named<QPushButton>("btnCheckHighRank", "高指数馬", this)) {
  edtPackTensu_->setReadOnly(true);
  edtPackTensu_->setFocusPolicy(Qt::NoFocus);
  // This entry stays at index 0 for good: FillKakeshiki removes only what follows it and falls
  // back to it.
  cboKakeshiki_->addItem("式別", static_cast<int>(Kakeshiki::None));
  LayOutControls();
  ConnectControls();
  // The entry above was added before the signals were connected, so the first fill of the
  // dependent controls has to be called by hand.
  cboKakeshikiChange();

  connect(&card, &TfraDenma::RaceShown, this, &BetPanel::ShowRace);
  connect(&card, &TfraDenma::RaceUpdated, this, &BetPanel::ShowStarters);
  connect(&card, &TfraDenma::FooterScaled, this, &BetPanel::ScaleControls);
  card.SetBetPanel(this);
}

void BetPanel::LayOutControls() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->setSpacing(2);
  row->addWidget(cboKakeshiki_);
  row->addWidget(cboHoshiki_);
  // Both boxes lie in the same cell, and ShowMethod shows each one only when the bet offers it.
  auto* sharedPlace = new QGridLayout;
  sharedPlace->addWidget(chkMulti_, 0, 0);
  sharedPlace->addWidget(chkZorome_, 0, 0);
  row->addLayout(sharedPlace);
  row->addLayout(RowOf({edtPackTensu_, lblPackTensu_}));
  row->addSpacing(4);
  row->addWidget(chkTenkai_);
  row->addSpacing(4);
  row->addLayout(RowOf({lblHaibunTanka_, edtHaibunTanka_, lblHaibunTankaYen_, btnTohyo_}));

  // This has to come after the layouts are built: they make the panel the parent of their
  // controls, and only direct children are found here.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) KeepRoomWhenHidden(*control);
  btnCheckHighRank_->hide();
  cboKakeshiki_->setMinimumContentsLength(7);
  cboHoshiki_->setMinimumContentsLength(12);
}

void BetPanel::ConnectControls() {
  connect(cboKakeshiki_, &QComboBox::currentIndexChanged, this, &BetPanel::cboKakeshikiChange);
  connect(cboHoshiki_, &QComboBox::currentIndexChanged, this, &BetPanel::cboHoshikiChange);
  // The clicked signal comes from the user alone, so the setChecked calls in ShowTicks do not run
  // these handlers again.
  connect(chkMulti_, &QCheckBox::clicked, this, &BetPanel::chkMultiClick);
  connect(chkZorome_, &QCheckBox::clicked, this, &BetPanel::chkZoromeClick);
  connect(chkTenkai_, &QCheckBox::toggled, this, &BetPanel::chkTenkaiClick);
  connect(btnCheckHighRank_, &QPushButton::clicked, this, &BetPanel::btnCheckHighRankClick);
  connect(btnTohyo_, &QPushButton::clicked, this, &BetPanel::btnTohyoClick);
  grid_.Cells().SetBoxesKeptByOwner(true);
  connect(&grid_.Cells(), &GridModel::CheckBoxClicked, this, &BetPanel::grdDenmaMainCheckBoxClick);
  connect(&grid_, &Grid::TitleClicked, this, &BetPanel::grdDenmaMainTitleClick);
  connect(&grid_, &Grid::clicked, this, &BetPanel::Recount);
}

void BetPanel::ScaleControls(double factor) {
  // These are the widths at a factor of 1. At 1.5 the first becomes 87, unless its minimum size
  // hint is wider.
  const std::pair<QWidget*, int> widths[] = {{cboKakeshiki_, 58}, {cboHoshiki_, 87}, {btnTohyo_, 65}};
  for (const auto& [control, width] : widths)
    control->setFixedWidth(std::max(control->minimumSizeHint().width(), qRound(width * factor)));
}

void BetPanel::ShowRace() {
  betAllowed_ = IsBetAllowed(race_.Key().date, race_.Key().joCode, services_.clock.Today());
  FillKakeshiki();
  // FillKakeshiki changes the list silently, so the matching handler is called here. At index 0
  // the bet type is reset to None; otherwise the type is kept, and the method still shown in its
  // box is applied again.
  if (cboKakeshiki_->currentIndex() == 0) {
    cboKakeshikiChange();
  } else {
    cboHoshikiChange();
  }
  ShowStarters();
}

void BetPanel::ShowStarters() {
  BetField field{race_.Key().joCode, grid_.Cells().rowCount(), {}};
  // The grid's rows set the size of the field, but the race is asked only about numbers that both
  // it and the grid have.
  for (int umaban = 1; umaban <= std::min(field.runners, race_.Tosu()); ++umaban)
    field.starters.Set(umaban, !race_.Member(umaban).IsScratched());
  entry_.SetField(field);
  ShowTicks();
  // An update of the card renews a count that is on show. After ShowRace the field has just been
  // cleared, so it stays blank until the user acts.
  if (!edtPackTensu_->text().isEmpty()) Recount();
}

void BetPanel::FillKakeshiki() {
  // Without the blocker, removing and adding items would run cboKakeshikiChange and overwrite the
  // type in entry_, which the last line needs in order to select it again.
  const QSignalBlocker quiet(cboKakeshiki_);
  while (cboKakeshiki_->count() > 1) cboKakeshiki_->removeItem(1);
  for (const Kakeshiki type : AllKakeshiki) {
    if (race_.IsKakeshikiSold(type)) cboKakeshiki_->addItem(KakeshikiName(type), static_cast<int>(type));
  }
  // findData gives -1 when the type held is not sold for this race, and max turns that into index
  // 0, the entry for None.
  cboKakeshiki_->setCurrentIndex(std::max(0, cboKakeshiki_->findData(static_cast<int>(entry_.Type()))));
}

void BetPanel::FillHoshiki() {
  // Clearing the box would otherwise run cboHoshikiChange with no current item, whose data reads
  // as 0. Once refilled, the box stands at its first method.
  const QSignalBlocker quiet(cboHoshiki_);
  cboHoshiki_->clear();
  for (const BetMethod& method : MethodsOf(entry_.Type()))
    cboHoshiki_->addItem(method.name, static_cast<int>(method.code));
}

void BetPanel::ShowMethod() {
  btnTohyo_->setEnabled(betAllowed_ && entry_.Type() != Kakeshiki::None);
  chkMulti_->setVisible(entry_.OffersMulti());
  chkZorome_->setVisible(entry_.OffersZorome());
  // A count made under another method must not stay on show; the next Recount fills the field
  // again.
  edtPackTensu_->clear();
  edtPackTensu_->setVisible(entry_.Method() != Hoshiki::Normal);
  lblPackTensu_->setVisible(entry_.Method() != Hoshiki::Normal);
  SetBetColumns();
  ShowTicks();
}

void BetPanel::SetBetColumns() {
  // When brackets are ticked, the column of horse numbers gives way by shrinking to width 0, and
  // it gets its width back otherwise.
  grid_.SetColumnWidth(DenmaGrid::Umaban, entry_.TicksBrackets() ? 0 : UmabanWidth);
  // The loop runs over the leg columns of horses and of brackets alike, so those that the current
  // bet does not use shrink to 0.
  for (int gridColumn = DenmaGrid::FirstLeg; gridColumn <= DenmaGrid::LastWakuLeg; ++gridColumn) {
    const std::optional<int> column = EntryColumn(gridColumn);
    if (column) grid_.Cells().SetTitle(gridColumn, entry_.Columns()[*column].title);
    grid_.SetColumnWidth(gridColumn, column ? entry_.Columns()[*column].width : 0);
  }
}

void BetPanel::ShowTicks() {
  GridModel& cells = grid_.Cells();
  const NumberSet choices = entry_.Choices();
  for (int gridColumn = DenmaGrid::FirstLeg; gridColumn <= DenmaGrid::LastWakuLeg; ++gridColumn) {
    const std::optional<int> column = EntryColumn(gridColumn);
    for (int row = 0; row < cells.rowCount(); ++row) {
      // A column outside the bet is cleared and locked, and testing column first keeps it from
      // being read when empty. With brackets, rows that share a bracket have the same number and
      // so show the same tick.
      cells.SetChecked(row, gridColumn, column && entry_.Ticks(*column).Has(NumberOfRow(row)));
      cells.SetLocked(row, gridColumn, !column || !choices.Has(NumberOfRow(row)));
    }
  }
  chkMulti_->setChecked(entry_.Multi());
  chkZorome_->setChecked(entry_.Zorome());
}

void BetPanel::Recount() {
  ShowTicks();
  // The normal method has its count field hidden, so nothing is computed for it.
  if (entry_.Method() != Hoshiki::Normal) edtPackTensu_->setText(QString::number(entry_.Points()));
}

int BetPanel::NumberOfRow(int row) const {
  // Rows count from 0 and horse numbers from 1, so row 0 is horse 1. The bracket also depends on
  // the field size, which is the row count.
  return entry_.TicksBrackets() ? WakubanOf(row + 1, grid_.Cells().rowCount()) : row + 1;
}

std::optional<int> BetPanel::EntryColumn(int gridColumn) const {
  // Turns a grid column into an index of entry_.Columns(), counted from the first leg column of
  // the kind in use: FirstLeg + 1 gives 1 when horses are ticked. Any other column gives nullopt,
  // which callers must test before using it as an index.
  const int column = gridColumn - (entry_.TicksBrackets() ? DenmaGrid::FirstWakuLeg : DenmaGrid::FirstLeg);
  if (column < 0 || column >= std::ssize(entry_.Columns())) return std::nullopt;
  return column;
}

void BetPanel::cboKakeshikiChange() {
  // The type has to be set first, because FillHoshiki lists the methods of the type that entry_
  // holds.
  entry_.SetKakeshiki(static_cast<Kakeshiki>(cboKakeshiki_->currentData().toInt()));
  FillHoshiki();
  ShowMethod();
}

void BetPanel::cboHoshikiChange() {
  entry_.SetHoshiki(static_cast<Hoshiki>(cboHoshiki_->currentData().toInt()));
  ShowMethod();
}

void BetPanel::grdDenmaMainCheckBoxClick(int row, int gridColumn, bool checked) {
  if (const std::optional<int> column = EntryColumn(gridColumn)) entry_.SetTick(*column, NumberOfRow(row), checked);
  // Repaints even when the click changed nothing in entry_, so that the grid goes back to the
  // ticks that are held.
  Recount();
}

void BetPanel::grdDenmaMainTitleClick(int gridColumn) {
  if (const std::optional<int> column = EntryColumn(gridColumn)) entry_.ToggleColumn(*column);
  Recount();
}

void BetPanel::chkMultiClick(bool checked) {
  entry_.SetMulti(checked);
  Recount();
}

// The box has already flipped itself; it shows what is held until the rules have answered.
void BetPanel::chkZoromeClick(bool checked) {
  chkZorome_->setChecked(entry_.Zorome());
  entry_.SetZorome(checked);
  Recount();
}

void BetPanel::chkTenkaiClick(bool checked) {
  entry_.SetTenkai(checked);
  // The amount is hidden in this mode because btnTohyoClick then passes no stake on.
  lblHaibunTanka_->setHidden(checked);
  edtHaibunTanka_->setHidden(checked);
  lblHaibunTankaYen_->setHidden(checked);
  ShowTicks();
}

void BetPanel::btnCheckHighRankClick() {
  if (entry_.Type() == Kakeshiki::None) return ShowInformation(this, "賭式を選択してください");
  entry_.ClearTicks();
  Recount();
}

void BetPanel::btnTohyoClick() {
  const Yen stake = edtHaibunTanka_->Number();
  // An obstacle ends the click and moves the focus to where the user can remove it, the amount or
  // the grid, so nothing is emitted for an incomplete bet.
  switch (entry_.CheckVote(stake)) {
    case BetEntry::Obstacle::Stake: return edtHaibunTanka_->setFocus();
    case BetEntry::Obstacle::Ticks: return grid_.setFocus();
    case BetEntry::Obstacle::None: break;
  }
  if (entry_.Tenkai()) {
    // The race gets the selection before the signal goes out, so that a directly connected
    // receiver finds it there; the signal itself carries nothing.
    race_.MakeKaime(entry_.Selection());
    Q_EMIT TenkaiRequested();
  } else {
    Q_EMIT VoteRequested(race_.Key(), entry_.Selection(), stake);
  }
}

}  // namespace sorvane
