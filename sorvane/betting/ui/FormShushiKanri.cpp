#include "sorvane/betting/ui/FormShushiKanri.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>

#include "platform/Clock.h"
#include "sorvane/betting/BetLog.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/DateRangeBox.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"

namespace sorvane {
namespace {

constexpr auto Right = Qt::AlignRight;
constexpr auto Left = Qt::AlignLeft;

enum SearchMethod { ByDate, InDetail };

// The detail grid's columns. Those after BalanceColumn are hidden and hold what the rows are sorted by.
enum DetailColumn {
  ReceiptColumn,
  TimeColumn,
  KaimeColumn = 4,
  BalanceColumn = 11,
  TypeColumn,
  MethodColumn,
  FirstLegColumn,
  DetailColumnCount = FirstLegColumn + MaxLegs
};

// The venues of each area, as the venue list offers them.
constexpr int CentralJo[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int RegionalJo[] = {30, 35, 36, 42, 43, 44, 45, 46, 47, 48, 50, 51, 54, 55, 83};

const QStringList AreaNames{"", "中央", "地方"};

Grid* MakeRaceGrid() {
  return new Grid("grdRace", {{"日付", 80},
                              {"場名", 44},
                              {"R", 30},
                              {"投票数", 56, Right},
                              {"合計点数", 64, Right},
                              {"合計購入金額", 96, Right},
                              {"的中", 40},
                              {"合計払戻金額", 96, Right},
                              {"合計返還金額", 96, Right},
                              {"合計投票収支", 96, Right}});
}

Grid* MakeDetailGrid(const TConfig& config) {
  const QStringList titles{"番号", "時刻",     "場名", "R",        "買い目",   "点数",
                           "単価", "購入金額", "的中", "払戻金額", "返還金額", "投票収支"};
  std::vector<GridColumn> columns;
  for (int column = 0; column < DetailColumnCount; ++column) {
    if (column > BalanceColumn) {
      columns.push_back({"", 0});
      continue;
    }
    const bool centred = column < KaimeColumn || titles[column] == "的中";
    columns.push_back({titles[column], 0, centred ? Qt::AlignHCenter : column == KaimeColumn ? Left : Right});
  }
  auto* grid = new Grid("grdDetail", std::move(columns));
  // The receipt number, which is always 0000, stays hidden.
  for (int column = TimeColumn; column <= BalanceColumn; ++column)
    grid->SetColumnWidth(column, config.ColShushiKanriDetail[column]);
  return grid;
}

Grid* MakeTotalsGrid() {
  std::vector<GridColumn> columns;
  for (const char* title :
       {"レース数", "購入金額", "返還金額", "正味購入金額", "払戻金額", "収支", "レース的中率", "回収率"})
    columns.push_back({title, 96, Right});
  auto* grid = new Grid("grdGokei", std::move(columns));
  grid->setSelectionMode(Grid::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->Cells().ResetRows(1);
  grid->setFixedHeight(grid->FullHeight());
  return grid;
}

QString Money(Yen amount) { return FormatThousands(amount); }
QString Percent(double rate) { return Format("%.1f", rate) + "%"; }

QString LegFlagsText(const NumberSet& leg) {
  QString flags(MaxCentralRunners, '0');
  for (const int number : leg)
    if (number <= MaxCentralRunners) flags[number - 1] = '1';
  return flags;
}

// By bet type and method ascending, then by the legs descending, which puts the lower numbers first.
void SortDetailRows(std::vector<QStringList>& rows) {
  std::ranges::stable_sort(rows, [](const QStringList& a, const QStringList& b) {
    const auto key = [](const QStringList& row) { return std::pair(row[TypeColumn].toInt(), row[MethodColumn]); };
    if (key(a) != key(b)) return key(a) < key(b);
    return a.mid(FirstLegColumn) > b.mid(FirstLegColumn);
  });
}

QWidget* Labelled(const char* name, const QString& label, QWidget* control) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins({});
  layout->addWidget(PlainLabel(name, label));
  layout->addWidget(control);
  return box;
}

QGroupBox* RadioGroup(const char* name, const QString& title, const QStringList& items, QButtonGroup*& group,
                      int columns) {
  auto* box = Named<QGroupBox>(name, title);
  auto* layout = new QGridLayout(box);
  group = new QButtonGroup(box);
  for (int item = 0; item < items.size(); ++item) {
    auto* button = new QRadioButton(items[item]);
    button->setObjectName(name + QString::number(item + 1));
    group->addButton(button, item);
    layout->addWidget(button, item / columns, item % columns);
  }
  group->button(0)->setChecked(true);
  return box;
}

}  // namespace

TfrmShushiKanri::TfrmShushiKanri(const Services& services, QWidget* owner)
    : ChildWindow(services, owner, "frmShushiKanri", "投票履歴", "生成"),
      book_(services, BetLogFolder(services.config)),
      dates_(new DateRangeBox("edt", "YY", TRightEdit::AnyText)),
      chkKaisaiYMDRange_(Named<QCheckBox>("chkKaisaiYMDRange", "範囲指定")),
      btnKensaku_(Named<QPushButton>("btnKensaku", "検索")),
      cboTohyoArea_(Named<QComboBox>("cboTohyoArea")),
      cboJomei_(Named<QComboBox>("cboJomei")),
      splitter_(Named<QSplitter>("splitter", Qt::Vertical)),
      panel2_(Named<QWidget>("Panel2")),
      grdRace_(MakeRaceGrid()),
      grdDetail_(MakeDetailGrid(services.config)),
      grdGokei_(MakeTotalsGrid()) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeSearchPanel());
  layout->addWidget(MakeGrids(), 1);
  auto* btnClose = Named<QPushButton>("btnClose", "閉じる");
  layout->addLayout(RowOf({Stretch, btnClose}));

  connect(btnKensaku_, &QPushButton::clicked, this, &TfrmShushiKanri::btnKensakuClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  connect(chkKaisaiYMDRange_, &QCheckBox::toggled, this, &TfrmShushiKanri::chkKaisaiYMDRangeClick);
  connect(rgrKensakuHoho_, &QButtonGroup::idClicked, this, &TfrmShushiKanri::rgrKensakuHohoClick);
  connect(cboTohyoArea_, &QComboBox::currentIndexChanged, this, &TfrmShushiKanri::FillJomeiCombo);
  connect(grdRace_, &Grid::clicked, this, [this](const QModelIndex& cell) { grdRaceClickCell(cell.row()); });
  connect(grdDetail_, &Grid::TitleClicked, this, &TfrmShushiKanri::grdDetailClickSort);

  const QDate today = services.clock.Today();
  dates_->SetTexts({QString::number(today.year()), QString::number(today.month()), QString::number(today.day())});
  dates_->ShowLastDate(false);
  rgrKensakuHohoClick();
  cboTohyoArea_->addItems(AreaNames);
  FillJomeiCombo();

  resize(971, 579);
  RememberSize(services.config.FormShushiKanri);
  (void)ReorganizeBetLogs(BetLogFolder(services.config), services.log);
  show();
  // Before the window is laid out the splitter would scale the stored height down to its share of a guess.
  layout->activate();
  const int raceHeight = services.config.ShushiKanriRaceHeight;
  splitter_->setSizes({raceHeight, std::max(1, splitter_->height() - splitter_->handleWidth() - raceHeight)});
}

QWidget* TfrmShushiKanri::MakeSearchPanel() {
  auto* panel = Named<QWidget>("pnlKensaku");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins({});
  QGroupBox* method = RadioGroup("rgrKensakuHoho", "", {"日付", "詳細"}, rgrKensakuHoho_, 2);
  layout->addLayout(
      RowOf({PlainLabel("lblRaceDate", "レース日付："), dates_, chkKaisaiYMDRange_, method, btnKensaku_, Stretch}));
  grpDetail_ = MakeDetailConditions();
  layout->addWidget(grpDetail_);
  return panel;
}

QWidget* TfrmShushiKanri::MakeDetailConditions() {
  auto* group = Named<QGroupBox>("grpShosaiJoken", "詳細検索条件");
  QGroupBox* types =
      RadioGroup("rgrKakeshiki", "賭式",
                 {"すべて", "単勝", "複勝", "枠連", "馬連", "ワイド", "馬単", "３連複", "３連単"}, rgrKakeshiki_, 5);
  auto* places = new QVBoxLayout;
  places->addLayout(RowOf({PlainLabel("lblTohyoArea", "投票場所："), cboTohyoArea_, Stretch}));
  places->addLayout(RowOf({PlainLabel("lblJomei", "場名："), cboJomei_, Stretch}));
  cboJomei_->setMinimumContentsLength(4);
  auto* layout = new QHBoxLayout(group);
  layout->addLayout(places);
  layout->addWidget(types);
  layout->addStretch();
  return group;
}

QWidget* TfrmShushiKanri::MakeGrids() {
  auto* upper = new QVBoxLayout(panel2_);
  upper->setContentsMargins({});
  upper->addWidget(PlainLabel("lblRace", "レース毎："));
  upper->addWidget(grdRace_);
  splitter_->addWidget(panel2_);
  splitter_->addWidget(Labelled("lblDetail", "詳細：", grdDetail_));
  splitter_->setChildrenCollapsible(false);

  auto* grids = new QWidget;
  auto* layout = new QVBoxLayout(grids);
  layout->setContentsMargins({});
  layout->addWidget(splitter_, 1);
  layout->addWidget(PlainLabel("lblGokei", "総合計："));
  layout->addWidget(grdGokei_);
  return grids;
}

void TfrmShushiKanri::FormClose() {
  TConfig& config = services_.config;
  for (int column = TimeColumn; column <= BalanceColumn; ++column)
    config.ColShushiKanriDetail[column] = static_cast<std::uint16_t>(grdDetail_->columnWidth(column));
  config.ShushiKanriRaceHeight = static_cast<std::uint16_t>(panel2_->height());
}

void TfrmShushiKanri::rgrKensakuHohoClick() { grpDetail_->setVisible(rgrKensakuHoho_->checkedId() == InDetail); }

void TfrmShushiKanri::chkKaisaiYMDRangeClick() { dates_->ShowLastDate(chkKaisaiYMDRange_->isChecked()); }

void TfrmShushiKanri::FillJomeiCombo() {
  const QString area = cboTohyoArea_->currentText();
  cboJomei_->clear();
  joCodes_ = {""};
  cboJomei_->addItem("");
  const auto add = [&](std::span<const int> codes) {
    for (const int code : codes) {
      cboJomei_->addItem(JoCodeToName(code));
      joCodes_ << QString::asprintf("%.2d", code);
    }
  };
  if (area != "地方") add(CentralJo);
  if (area != "中央") add(RegionalJo);
  cboJomei_->setCurrentIndex(0);
}

std::optional<DetailCondition> TfrmShushiKanri::Condition() const {
  if (rgrKensakuHoho_->checkedId() != InDetail) return std::nullopt;
  DetailCondition condition;
  condition.area = static_cast<DetailCondition::Area>(std::max(cboTohyoArea_->currentIndex(), 0));
  condition.joCode = joCodes_.value(cboJomei_->currentIndex());
  const int type = rgrKakeshiki_->checkedId();
  condition.type = type > 0 ? AllKakeshiki[type - 1] : Kakeshiki::None;
  return condition;
}

void TfrmShushiKanri::ClearResult() {
  result_ = {};
  grdRace_->Cells().ResetRows();
  grdDetail_->Cells().ResetRows();
  grdGokei_->Cells().ResetRows(1);
}

void TfrmShushiKanri::btnKensakuClick() {
  Log("「検索」ボタン");
  ClearResult();
  btnKensaku_->setEnabled(false);
  const auto enable = qScopeGuard([this] { btnKensaku_->setEnabled(true); });
  const std::optional<DateRange> range = dates_->CheckOpenRange();
  if (!range) return;
  if (!services_.store.HasData(RecordKind::HR)) return ShowInformation(this, "払戻ファイルがありません");
  {
    const WaitCursor hourglass;
    result_ = book_.Search(*range, Condition());
  }
  if (result_.races.empty()) return ShowInformation(this, "該当する投票履歴データがありません");
  ShowRaceGrid();
}

void TfrmShushiKanri::ShowRaceGrid() {
  // Years of bets make tens of thousands of rows: each gets its texts when it is first shown.
  grdRace_->Cells().SetRows(static_cast<int>(result_.races.size()), [this](int row) -> QStringList {
    const _RaceBetInfo& race = result_.races.at(row);
    return {ShortDateText(DateOfKey(Sjis::FromText(race.raceDate))),
            JoCodeToName(race.joCode.toInt()),
            QString::number(race.raceNo),
            QString::number(race.betLines),
            QString::number(race.combinations),
            Money(race.purchase),
            race.hit ? "有" : "",
            Money(race.payout),
            Money(race.refund),
            Money(race.Balance())};
  });
  grdRace_->selectRow(0);
  ShowDetailGrid(result_.races.front());
  ShowTotals();
}

void TfrmShushiKanri::ShowTotals() {
  const ShushiTotals& totals = result_.totals;
  grdGokei_->Cells().SetRows({{QString::number(totals.races), Money(totals.purchase), Money(totals.refund),
                               Money(totals.purchase - totals.refund), Money(totals.payout), Money(totals.Balance()),
                               Percent(totals.HitRate()), Percent(totals.RecoveryRate())}});
}

void TfrmShushiKanri::grdRaceClickCell(int row) {
  if (row >= 0 && row < std::ssize(result_.races)) ShowDetailGrid(result_.races[row]);
}

void TfrmShushiKanri::ShowDetailGrid(const _RaceBetInfo& race) {
  std::vector<QStringList> rows;
  for (const _DetailBetInfo& detail : result_.details) {
    if (!SameRace(detail, race)) continue;
    const QString hit = !detail.judged ? "" : detail.payout > 0 ? "○" : "×";
    QStringList row{detail.receiptNo,
                    detail.betTime,
                    JoCodeToName(detail.joCode.toInt()),
                    QString::number(detail.raceNo),
                    KaimeText(detail),
                    QString::number(detail.combinations),
                    Money(detail.unitPrice),
                    Money(detail.purchase),
                    hit,
                    Money(detail.payout),
                    Money(detail.refund),
                    Money(detail.Balance()),
                    QString::number(static_cast<int>(detail.type)),
                    detail.method};
    for (const NumberSet& leg : detail.legs) row << LegFlagsText(leg);
    rows.push_back(row);
  }
  SortDetailRows(rows);
  grdDetail_->Cells().SetRows(rows);
}

void TfrmShushiKanri::grdDetailClickSort(int column) {
  if (column == KaimeColumn) SortDetails();
}

void TfrmShushiKanri::SortDetails() {
  GridModel& cells = grdDetail_->Cells();
  std::vector<QStringList> rows;
  for (int row = 0; row < cells.rowCount(); ++row) {
    QStringList texts;
    for (int column = 0; column < DetailColumnCount; ++column) texts << cells.Text(row, column);
    rows.push_back(texts);
  }
  SortDetailRows(rows);
  cells.SetRows(rows);
}

}  // namespace sorvane
