#include "sorvane/betting/ui/FormBakenSimulation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/betting/ui/FrameChushutsuJoken.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/DateRangeBox.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

constexpr const char* FileFilter = "条件ファイル（*.sim） (*.sim)";
constexpr int KaimeColumn = 3;

std::vector<GridColumn> SimulationColumns() {
  constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
  constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
  return {{"日付", 70, Left},
          {"場名", 40},
          {"レース", 40, Right},
          {"買い目", 136, Left},
          {"的中", 32},
          {"購入金額", 80, Right},
          {"配当金", 72, Right},
          {"点的中率", 58, Right},
          {"レース的中率", 80, Right},
          {"収支", 72, Right},
          {"累計", 78, Right}};
}

QLineEdit* ResultBox(const char* name) {
  auto* box = Named<QLineEdit>(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  return box;
}

void FillCombo(QComboBox& combo, const QStringList& items) {
  combo.clear();
  combo.addItems(items);
}

QStringList TextsOf(const std::vector<ComboItem>& items) {
  QStringList texts;
  for (const ComboItem& item : items) texts << item.text;
  return texts;
}

}  // namespace

TfrmBakenSimulation::TfrmBakenSimulation(const Services& services, const ReferenceTables& tables, QWidget* owner)
    : ChildWindow(services, owner, "frmBakenSimulation", "馬券シミュレーション", "起動"),
      tables_(tables),
      joken_(services.log),
      shubetsu_(FillShubetsuCombo()),
      joken_items_(FillJokenCombo()),
      juryo_(FillJuryoCombo()) {
  services.log.SetShowDialog(true);
  SetFont(*this, 12);
  // The race conditions at the left; the bets, the money, the summary and the buttons beside them.
  auto* lower = new QHBoxLayout;
  lower->addWidget(MakeHaibun());
  lower->addWidget(MakeShukeiTanni());
  lower->addStretch();
  lower->addLayout(MakeButtons());
  auto* right = new QVBoxLayout;
  right->addWidget(MakeKaimeJoken(), 1);
  right->addLayout(lower);
  auto* conditions = new QHBoxLayout;
  conditions->addWidget(MakeRaceJoken());
  conditions->addLayout(right, 1);

  grdSimulation_ = new Grid("grdSimulation", SimulationColumns());
  grdSimulation_->StretchColumn(KaimeColumn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(conditions);
  layout->addWidget(grdSimulation_, 1);
  layout->addLayout(MakeTotals());
  connect(grdSimulation_, &Grid::ColumnsMoved, this, &TfrmBakenSimulation::PlaceTotals);

  fraChushutsuJoken1_->ClearJoken();
  SetJoken(services.config.SimulationJoken);
  resize(1048, 660);
  RememberSize(services.config.FormBakenSimulation);
}

TfrmBakenSimulation::~TfrmBakenSimulation() = default;

TRightEdit* TfrmBakenSimulation::Edit(const char* name, int maxLength, bool decimals) {
  return new TRightEdit(name, maxLength, decimals ? TRightEdit::DigitsAndPoint : TRightEdit::Digits);
}

// The box keeps the focus, emptied, while its text does not pass.
void TfrmBakenSimulation::CheckOnExit(TRightEdit* box, std::optional<QString> (*check)(const QString&)) {
  connect(box, &QLineEdit::editingFinished, this, [this, box, check] {
    const std::optional<QString> message = check(box->text());
    if (!message) return;
    box->clear();
    ShowWarning(this, *message);
    RefuseLeaving(*box);
  });
}

QWidget* TfrmBakenSimulation::MakeRaceJoken() {
  auto* group = Named<QGroupBox>("grbRaceJoken", "レース検索条件");
  auto* grid = new QGridLayout(group);
  int row = 0;
  const auto addRow = [&](const QString& caption, QLayout* fields) {
    grid->addWidget(new QLabel(caption), row, 0, Qt::AlignRight);
    grid->addLayout(fields, row++, 1);
  };
  dates_ = new DateRangeBox("edt", "YY");
  grid->addWidget(dates_, row++, 0, 1, 2);

  cboTohyoArea_ = Named<QComboBox>("cboTohyoArea");
  cboJomei_ = Named<QComboBox>("cboJomei");
  cboTrack_ = Named<QComboBox>("cboTrack");
  cboJomei_->setMinimumContentsLength(5);
  cboTrack_->setMinimumContentsLength(4);
  FillCombo(*cboTohyoArea_, FillAreaCombo());
  FillCombo(*cboTrack_, FillTrackCombo());
  connect(cboTohyoArea_, &QComboBox::activated, this, &TfrmBakenSimulation::cboTohyoAreaChange);
  addRow("投票場所：", RowOf({cboTohyoArea_, new QLabel("競馬場："), cboJomei_, Stretch}));
  addRow("トラック：", RowOf({cboTrack_, Stretch}));

  edtKyori1_ = Edit("edtKyori1", 4);
  edtKyori2_ = Edit("edtKyori2", 4);
  lblKyori1_ = new QLabel("ｍ");
  lblKyori2_ = new QLabel("ｍ");
  chkKyoriRange_ = Named<QCheckBox>("chkKyoriRange", "範囲指定");
  CheckOnExit(edtKyori1_, CheckKyori);
  CheckOnExit(edtKyori2_, CheckKyori);
  connect(chkKyoriRange_, &QCheckBox::toggled, this,
          [this](bool range) { SetRangeShown(range, edtKyori2_, lblKyori1_, lblKyori2_, "ｍ", "ｍ ～"); });
  addRow("距離：", RowOf({edtKyori1_, lblKyori1_, edtKyori2_, lblKyori2_, chkKyoriRange_, Stretch}));

  auto* going = new QHBoxLayout;
  const char* goings[] = {"良", "稍重", "重", "不良"};
  for (int i = 0; i < 4; ++i) {
    chkBabaJotai_[i] = Named<QCheckBox>(QString("chkBabaJotai%1").arg(i + 1).toUtf8().constData(), goings[i]);
    chkBabaJotai_[i]->setChecked(true);
    going->addWidget(chkBabaJotai_[i]);
  }
  going->addStretch();
  addRow("馬場状態：", going);

  cboShubetsu_ = Named<QComboBox>("cboShubetsu");
  cboJoken_ = Named<QComboBox>("cboJoken");
  cboJuryo_ = Named<QComboBox>("cboJuryo");
  FillCombo(*cboShubetsu_, TextsOf(shubetsu_));
  FillCombo(*cboJoken_, TextsOf(joken_items_));
  FillCombo(*cboJuryo_, TextsOf(juryo_));
  addRow("競走種別：", RowOf({cboShubetsu_, Stretch}));
  addRow("競走条件：", RowOf({cboJoken_, new QLabel("重量種別："), cboJuryo_, Stretch}));

  edtTosu1_ = Edit("edtTosu1", 2);
  edtTosu2_ = Edit("edtTosu2", 2);
  lblTosu1_ = new QLabel("頭");
  lblTosu2_ = new QLabel("頭");
  chkTosuRange_ = Named<QCheckBox>("chkTosuRange", "範囲指定");
  CheckOnExit(edtTosu1_, CheckTosu);
  CheckOnExit(edtTosu2_, CheckTosu);
  connect(chkTosuRange_, &QCheckBox::toggled, this,
          [this](bool range) { SetRangeShown(range, edtTosu2_, lblTosu1_, lblTosu2_, "頭", "頭 ～"); });
  addRow("頭数：", RowOf({edtTosu1_, lblTosu1_, edtTosu2_, lblTosu2_, chkTosuRange_, Stretch}));

  edtRaceNo1_ = Edit("edtRaceNo1", 2);
  edtRaceNo2_ = Edit("edtRaceNo2", 2);
  CheckOnExit(edtRaceNo1_, CheckRaceNo1);
  CheckOnExit(edtRaceNo2_, CheckRaceNo2);
  addRow("レース：", RowOf({edtRaceNo1_, new QLabel("Ｒ～"), edtRaceNo2_, new QLabel("Ｒ"), Stretch}));

  for (int favourite = 0; favourite < 3; ++favourite) {
    for (int bound = 0; bound < 2; ++bound) {
      const QString name = QString("edt%1banNinkiOdds%2").arg(favourite + 1).arg(bound + 1);
      edtNinkiOdds_[favourite][bound] = Edit(name.toUtf8().constData(), 5, true);
    }
    const char* captions[] = {"１番人気オッズ：", "２番人気オッズ：", "３番人気オッズ："};
    addRow(captions[favourite], RowOf({edtNinkiOdds_[favourite][0], new QLabel("倍～"), edtNinkiOdds_[favourite][1],
                                       new QLabel("倍"), Stretch}));
  }
  SetRangeShown(false, edtKyori2_, lblKyori1_, lblKyori2_, "ｍ", "ｍ ～");
  SetRangeShown(false, edtTosu2_, lblTosu1_, lblTosu2_, "頭", "頭 ～");
  return group;
}

QWidget* TfrmBakenSimulation::MakeKaimeJoken() {
  auto* group = Named<QGroupBox>("grbKaimeJoken", "買い目抽出条件");
  auto* layout = new QVBoxLayout(group);
  cboKakeshiki_ = Named<QComboBox>("cboKakeshiki");
  FillCombo(*cboKakeshiki_, FillKakeshikiCombo());
  connect(cboKakeshiki_, &QComboBox::currentIndexChanged, this, &TfrmBakenSimulation::UpdateTaishobaControls);
  layout->addLayout(RowOf({new QLabel("馬券種類："), cboKakeshiki_, Stretch}));
  fraChushutsuJoken1_ = Named<TfraChushutsuJoken>("fraChushutsuJoken1");
  layout->addWidget(fraChushutsuJoken1_);
  radRank_ = Named<QRadioButton>("radRank", "順位");
  radPercent_ = Named<QRadioButton>("radPercent", "パーセント");
  auto* narrowing = new QButtonGroup(this);
  narrowing->addButton(radRank_);
  narrowing->addButton(radPercent_);
  radRank_->setChecked(true);
  connect(radRank_, &QRadioButton::toggled, this, &TfrmBakenSimulation::UpdateTaishobaControls);
  layout->addLayout(RowOf({new QLabel("馬絞込："), radRank_, radPercent_, Stretch}));
  auto* groups = new QHBoxLayout;
  for (int place = 0; place < 3; ++place) groups->addWidget(MakeUmaGroup(place));
  layout->addLayout(groups);
  layout->addStretch();
  return group;
}

QWidget* TfrmBakenSimulation::MakeUmaGroup(int place) {
  UmaBoxes& uma = umas_[place];
  const QString number = QString::number(place + 1);
  uma.group =
      Named<QGroupBox>(("grbUma" + number).toUtf8().constData(), std::array{"１着馬", "２着馬", "３着馬"}[place]);
  const auto pair = [&](const char* stem, int length, bool decimals, std::array<TRightEdit*, 2>& boxes) {
    for (int bound = 0; bound < 2; ++bound) {
      boxes[bound] = Edit((QString("edt") + stem + number + "_" + QString::number(bound + 1)).toUtf8().constData(),
                          length, decimals);
    }
  };
  pair("Rank", 2, false, uma.rank);
  pair("Percent", 3, false, uma.percent);
  pair("TanshoNinki", 2, false, uma.ninki);
  pair("TanshoOdds", 5, true, uma.odds);
  auto* grid = new QGridLayout(uma.group);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  grid->setContentsMargins(4, 4, 4, 4);
  const auto addRow = [&](int row, const QString& caption, std::array<TRightEdit*, 2>& boxes, const QString& middle,
                          const QString& last, std::vector<QWidget*>& parts) {
    auto* label = new QLabel(caption);
    auto* middleLabel = new QLabel(middle);
    auto* lastLabel = new QLabel(last);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    QHBoxLayout* fields = RowOf({boxes[0], middleLabel, boxes[1], lastLabel, Stretch});
    fields->setSpacing(2);
    grid->addLayout(fields, row, 1);
    parts = {label, boxes[0], middleLabel, boxes[1], lastLabel};
  };
  addRow(0, "", uma.rank, "位 ～", "位", uma.rankParts);
  addRow(1, "頭数上位：", uma.percent, "％～", "％", uma.percentParts);
  addRow(2, "単勝人気：", uma.ninki, "番～", "番", uma.ninkiParts);
  addRow(3, "単勝オッズ：", uma.odds, "倍～", "倍", uma.oddsParts);
  return uma.group;
}

QWidget* TfrmBakenSimulation::MakeHaibun() {
  auto* group = Named<QGroupBox>("grbHaibun", "金額配分");
  radHaibunKinto_ = Named<QRadioButton>("radHaibunKinto", "均等買い");
  radHaibunHaraimodoshi_ = Named<QRadioButton>("radHaibunHaraimodoshi", "均等払い戻し");
  radHaibunKinto_->setChecked(true);
  connect(radHaibunKinto_, &QRadioButton::toggled, this, &TfrmBakenSimulation::KingakuRadioSelect);
  lblHaibunKingaku_ = PlainLabel("lblHaibunKingaku", "単価：");
  edtHaibunKingaku_ = Edit("edtHaibunKingaku", 6);
  CheckOnExit(edtHaibunKingaku_,
              [](const QString& text) { return text.isEmpty() ? std::optional<QString>() : CheckHaibunKingaku(text); });
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(RowOf({radHaibunKinto_, radHaibunHaraimodoshi_, Stretch}));
  layout->addLayout(RowOf({lblHaibunKingaku_, edtHaibunKingaku_, new QLabel("円"), Stretch}));
  return group;
}

QWidget* TfrmBakenSimulation::MakeShukeiTanni() {
  auto* group = Named<QGroupBox>("rgrShukeiTanni", "集計単位");
  rgrShukeiTanni_ = new QButtonGroup(this);
  auto* layout = new QHBoxLayout(group);
  int id = 0;
  for (const char* unit : {"計のみ", "ﾚｰｽ毎", "日毎", "月毎"}) {
    auto* button = new QRadioButton(unit);
    button->setObjectName(QString("rgrShukeiTanni%1").arg(id));
    rgrShukeiTanni_->addButton(button, id++);
    layout->addWidget(button);
  }
  rgrShukeiTanni_->button(0)->setChecked(true);
  return group;
}

QLayout* TfrmBakenSimulation::MakeButtons() {
  auto* layout = new QGridLayout;
  const auto add = [&](const char* name, const QString& text, void (TfrmBakenSimulation::*handler)(), int row,
                       int column) {
    auto* button = Named<QPushButton>(name, text);
    connect(button, &QPushButton::clicked, this, handler);
    layout->addWidget(button, row, column);
    buttons_.push_back(button);
  };
  add("btnSimulate", "シミュレーション", &TfrmBakenSimulation::btnSimulateClick, 0, 0);
  add("btnClearJoken", "条件全クリア", &TfrmBakenSimulation::btnClearJokenClick, 0, 1);
  add("btnSaveJoken", "条件ファイル保存", &TfrmBakenSimulation::btnSaveJokenClick, 1, 0);
  add("btnLoadJoken", "条件ファイル読込", &TfrmBakenSimulation::btnLoadJokenClick, 1, 1);
  add("btnClose", "閉じる", &TfrmBakenSimulation::btnCloseClick, 2, 1);
  return layout;
}

QLayout* TfrmBakenSimulation::MakeTotals() {
  totalsRow_ = Named<QWidget>("pnlTotals");
  const char* names[] = {"txtTotalKonyuKingaku", "txtTotalHaraimodoshiKingaku", "txtTotalTenTekichuRitsu",
                         "txtTotalRaceTekichuRitsu", "txtTotalShushi"};
  for (int i = 0; i < 5; ++i) {
    columnTotals_[i] = ResultBox(names[i]);
    columnTotals_[i]->setParent(totalsRow_);
  }
  totalsRow_->setFixedHeight(columnTotals_[0]->sizeHint().height());
  txtMaxShushi_ = ResultBox("txtMaxShushi");
  txtMinShushi_ = ResultBox("txtMinShushi");
  txtMaxRuikei_ = ResultBox("txtMaxRuikei");
  txtMinRuikei_ = ResultBox("txtMinRuikei");
  txtRaceCount_ = ResultBox("txtRaceCount");
  txtTekichuCount_ = ResultBox("txtTekichuCount");
  txtTotalKaishuRitsu_ = ResultBox("txtTotalKaishuRitsu");
  auto* layout = new QVBoxLayout;
  layout->addWidget(totalsRow_);
  layout->addLayout(RowOf({new QLabel("最大収支："), txtMaxShushi_, new QLabel("最小収支："), txtMinShushi_,
                           new QLabel("最大累計："), txtMaxRuikei_, new QLabel("最小累計："), txtMinRuikei_}));
  layout->addLayout(RowOf({new QLabel("対象レース数："), txtRaceCount_, new QLabel("的中レース数："), txtTekichuCount_,
                           new QLabel("回収率："), txtTotalKaishuRitsu_, Stretch}));
  return layout;
}

// The five totals stand under the grid's columns 5 to 9.
void TfrmBakenSimulation::PlaceTotals() {
  // The row stands where the grid's viewport does.
  const int offset = grdSimulation_->viewport()->mapTo(this, QPoint()).x() - totalsRow_->mapTo(this, QPoint()).x();
  for (int i = 0; i < 5; ++i) {
    const int column = 5 + i;
    columnTotals_[i]->setGeometry(offset + grdSimulation_->columnViewportPosition(column), 0,
                                  grdSimulation_->columnWidth(column), totalsRow_->height());
  }
}

void TfrmBakenSimulation::resizeEvent(QResizeEvent* event) {
  ChildWindow::resizeEvent(event);
  PlaceTotals();
}

void TfrmBakenSimulation::SetRangeShown(bool range, QLineEdit* second, QLabel* firstUnit, QLabel* secondUnit,
                                        const QString& unit, const QString& unitOfRange) {
  firstUnit->setText(range ? unitOfRange : unit);
  second->setVisible(range);
  secondUnit->setVisible(range);
}

void TfrmBakenSimulation::cboTohyoAreaChange() {
  FillCombo(*cboJomei_, FillJomeiCombo(cboTohyoArea_->currentText()));
  cboJomei_->setCurrentIndex(0);
}

void TfrmBakenSimulation::KingakuRadioSelect() {
  Log("区分切替");
  lblHaibunKingaku_->setText(radHaibunHaraimodoshi_->isChecked() ? "配分合計金額：" : "単価：");
}

void TfrmBakenSimulation::UpdateTaishobaControls() {
  const TaishobaControls controls =
      sorvane::UpdateTaishobaControls(cboKakeshiki_->currentIndex(), !radRank_->isChecked());
  radRank_->setEnabled(controls.groups > 0);
  radPercent_->setEnabled(controls.groups > 0);
  for (int place = 0; place < 3; ++place) {
    const UmaBoxes& uma = umas_[place];
    uma.group->setEnabled(controls.GroupEnabled(place));
    for (QWidget* part : uma.rankParts) part->setEnabled(controls.RankEnabled(place));
    for (QWidget* part : uma.percentParts) part->setEnabled(controls.PercentEnabled(place));
    for (const auto* parts : {&uma.ninkiParts, &uma.oddsParts}) {
      for (QWidget* part : *parts) part->setEnabled(controls.GroupEnabled(place));
    }
  }
}

_SimulationJokenRec TfrmBakenSimulation::Joken() const {
  _SimulationJokenRec joken;
  joken.Date = dates_->Texts();
  joken.TohyoAreaIndex = cboTohyoArea_->currentIndex();
  joken.JomeiIndex = cboJomei_->currentIndex();
  joken.TrackIndex = cboTrack_->currentIndex();
  joken.Kyori = {edtKyori1_->text(), edtKyori2_->text()};
  joken.KyoriRange = chkKyoriRange_->isChecked();
  for (int i = 0; i < 4; ++i) joken.BabaJotai[i] = chkBabaJotai_[i]->isChecked();
  joken.ShubetsuIndex = cboShubetsu_->currentIndex();
  joken.JokenIndex = cboJoken_->currentIndex();
  joken.JuryoIndex = cboJuryo_->currentIndex();
  joken.Tosu = {edtTosu1_->text(), edtTosu2_->text()};
  joken.TosuRange = chkTosuRange_->isChecked();
  joken.RaceNo = {edtRaceNo1_->text(), edtRaceNo2_->text()};
  for (int i = 0; i < 3; ++i) joken.NinkiOdds[i] = {edtNinkiOdds_[i][0]->text(), edtNinkiOdds_[i][1]->text()};
  joken.KakeshikiIndex = cboKakeshiki_->currentIndex();
  const TfraChushutsuJoken::Texts odds = fraChushutsuJoken1_->Joken();
  joken.Odds = {odds.odds1, odds.odds2};
  joken.OddsRange = odds.range;
  joken.TaishobaIndex = radRank_->isChecked() ? 0 : 1;
  for (int place = 0; place < 3; ++place) {
    const UmaBoxes& boxes = umas_[place];
    const auto texts = [](const std::array<TRightEdit*, 2>& pair) {
      return TextRange{pair[0]->text(), pair[1]->text()};
    };
    joken.Umas[place] = {texts(boxes.rank), texts(boxes.percent), texts(boxes.ninki), texts(boxes.odds)};
  }
  joken.KingakuHaibunIndex =
      static_cast<std::uint8_t>(radHaibunKinto_->isChecked() ? HaibunType::Kinto : HaibunType::Haraimodoshi);
  joken.HaibunKingaku = edtHaibunKingaku_->text();
  joken.ShukeiTanniIndex = static_cast<std::uint8_t>(std::max(rgrShukeiTanni_->checkedId(), 0));
  return joken;
}

void TfrmBakenSimulation::SetJoken(const _SimulationJokenRec& joken) {
  dates_->SetTexts(joken.Date);
  cboTohyoArea_->setCurrentIndex(joken.TohyoAreaIndex);
  cboTohyoAreaChange();
  cboJomei_->setCurrentIndex(joken.JomeiIndex);
  cboTrack_->setCurrentIndex(joken.TrackIndex);
  edtKyori1_->setText(joken.Kyori.from);
  edtKyori2_->setText(joken.Kyori.to);
  chkKyoriRange_->setChecked(joken.KyoriRange);
  for (int i = 0; i < 4; ++i) chkBabaJotai_[i]->setChecked(joken.BabaJotai[i]);
  cboShubetsu_->setCurrentIndex(joken.ShubetsuIndex);
  cboJoken_->setCurrentIndex(joken.JokenIndex);
  cboJuryo_->setCurrentIndex(joken.JuryoIndex);
  edtTosu1_->setText(joken.Tosu.from);
  edtTosu2_->setText(joken.Tosu.to);
  chkTosuRange_->setChecked(joken.TosuRange);
  edtRaceNo1_->setText(joken.RaceNo.from);
  edtRaceNo2_->setText(joken.RaceNo.to);
  for (int i = 0; i < 3; ++i) {
    edtNinkiOdds_[i][0]->setText(joken.NinkiOdds[i].from);
    edtNinkiOdds_[i][1]->setText(joken.NinkiOdds[i].to);
  }
  cboKakeshiki_->setCurrentIndex(joken.KakeshikiIndex);
  fraChushutsuJoken1_->SetJoken({joken.Odds.from, joken.Odds.to, joken.OddsRange});
  (joken.TaishobaIndex != 0 ? radPercent_ : radRank_)->setChecked(true);
  for (int place = 0; place < 3; ++place) {
    const auto set = [](const std::array<TRightEdit*, 2>& pair, const TextRange& texts) {
      pair[0]->setText(texts.from);
      pair[1]->setText(texts.to);
    };
    const _SimulationJokenRec::Uma& uma = joken.Umas[place];
    set(umas_[place].rank, uma.Rank);
    set(umas_[place].percent, uma.Percent);
    set(umas_[place].ninki, uma.TanshoNinki);
    set(umas_[place].odds, uma.TanshoOdds);
  }
  UpdateTaishobaControls();
  const bool haraimodoshi = joken.KingakuHaibunIndex == 1 || joken.KingakuHaibunIndex == 2;
  (haraimodoshi ? radHaibunHaraimodoshi_ : radHaibunKinto_)->setChecked(true);
  edtHaibunKingaku_->setText(joken.HaibunKingaku);
  if (QAbstractButton* unit = rgrShukeiTanni_->button(joken.ShukeiTanniIndex)) unit->setChecked(true);
}

void TfrmBakenSimulation::FormClose() {
  services_.config.SimulationJoken = Joken();
  static_cast<void>(services_.config.SaveConfig());
}

void TfrmBakenSimulation::btnCloseClick() {
  Log("「閉じる」ボタン");
  close();
}

void TfrmBakenSimulation::btnClearJokenClick() {
  if (!Confirm(this, "設定済みの全条件をクリアしますか？", Buttons::YesNo)) return;
  ClearJokenControls();
}

void TfrmBakenSimulation::ClearJokenControls() {
  _SimulationJokenRec cleared;
  cleared.KakeshikiIndex = -1;
  cleared.JomeiIndex = 0;
  SetJoken(cleared);
}

void TfrmBakenSimulation::btnSaveJokenClick() {
  const QString folder = services_.config.ProgramFolder + "/SimulationJoken";
  QFileDialog dialog(this, "条件ファイル保存", folder, FileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("sim");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    SaveJokenFile(dialog.selectedFiles().front());
  }
}

void TfrmBakenSimulation::btnLoadJokenClick() {
  const QString folder = services_.config.ProgramFolder + "/SimulationJoken";
  QFileDialog dialog(this, "条件ファイル読込", folder, FileFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("sim");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    LoadJokenFile(dialog.selectedFiles().front());
  }
}

void TfrmBakenSimulation::SaveJokenFile(const QString& fileName) {
  joken_.Joken = Joken();
  static_cast<void>(joken_.SaveJoken(fileName));
}

void TfrmBakenSimulation::LoadJokenFile(const QString& fileName) {
  if (joken_.LoadJoken(fileName) == Result::Ok) SetJoken(joken_.Joken);
}

void TfrmBakenSimulation::ClearResult() {
  grdSimulation_->Cells().ResetRows();
  for (QLineEdit* box : columnTotals_) box->clear();
  for (QLineEdit* box : {txtMaxShushi_, txtMinShushi_, txtMaxRuikei_, txtMinRuikei_, txtRaceCount_, txtTekichuCount_,
                         txtTotalKaishuRitsu_}) {
    box->clear();
  }
}

QLineEdit* TfrmBakenSimulation::BoxOf(const JokenProblem& problem) const {
  const UmaBoxes& uma = umas_[problem.group];
  switch (problem.box) {
    case JokenBox::Kyori1: return edtKyori1_;
    case JokenBox::Kyori2: return edtKyori2_;
    case JokenBox::Tosu1: return edtTosu1_;
    case JokenBox::Tosu2: return edtTosu2_;
    case JokenBox::RaceNo1: return edtRaceNo1_;
    case JokenBox::RaceNo2: return edtRaceNo2_;
    case JokenBox::NinkiOdds1: return edtNinkiOdds_[problem.group][0];
    case JokenBox::Rank1: return uma.rank[0];
    case JokenBox::Rank2: return uma.rank[1];
    case JokenBox::Percent1: return uma.percent[0];
    case JokenBox::Percent2: return uma.percent[1];
    case JokenBox::TanshoNinki1: return uma.ninki[0];
    case JokenBox::TanshoOdds1: return uma.odds[0];
    case JokenBox::HaibunKingaku: return edtHaibunKingaku_;
    default: return nullptr;
  }
}

void TfrmBakenSimulation::ShowProblem(const JokenProblem& problem) {
  QLineEdit* box = BoxOf(problem);
  if (box && problem.clearsBox) box->clear();
  if (problem.box == JokenBox::Odds1) {
    static_cast<void>(fraChushutsuJoken1_->CheckOddsRange());  // warns, and puts the focus on its lower bound
    return;
  }
  ShowWarning(this, problem.message);
  if (!isVisible()) return;
  if (box) box->setFocus();
  if (problem.box == JokenBox::BabaJotai1) chkBabaJotai_[0]->setFocus();
  if (problem.box == JokenBox::Kakeshiki) cboKakeshiki_->setFocus();
}

void TfrmBakenSimulation::btnSimulateClick() {
  Log("「シミュレーション」ボタン");
  ClearResult();
  SimulationPlan plan;
  plan.joken = Joken();
  // A check that throws counts as failed.
  std::optional<std::variant<CheckedJoken, JokenProblem>> checked;
  services_.log.Attempt("馬券購入シミュレーション - 検索条件チェック", [&] { checked = CheckJoken(plan.joken); });
  if (!checked) return;
  if (const auto* problem = std::get_if<JokenProblem>(&*checked)) {
    ShowProblem(*problem);
    return;
  }
  plan.checked = std::get<CheckedJoken>(*checked);
  std::optional<DateRange> dates;
  services_.log.Attempt("馬券購入シミュレーション - 日付条件チェック", [&] { dates = dates_->CheckOpenRange(); });
  if (!dates) return;
  plan.dates = *dates;
  if (cboJomei_->currentIndex() > 0) plan.jomei = cboJomei_->currentText();

  bool anyPassed = true;
  {
    LongJob job(this, "しばらくお待ち下さい");
    TBakenSimulation simulation(services_, tables_, job.Progress());
    if (simulation.MakeRaceList(plan)) {
      const bool ended = simulation.RunSimulation(plan);
      ShowResult(simulation.Rows(), simulation.Totals() ? &*simulation.Totals() : nullptr);
      anyPassed = !ended || simulation.AnyRacePassed();
    }
  }
  if (!anyPassed) ShowWarning(this, "シミュレーション可能なレースが1件もありません");
}

void TfrmBakenSimulation::ShowResult(const std::vector<std::array<QString, 11>>& rows, const SimulationTotals* totals) {
  std::vector<QStringList> texts;
  texts.reserve(rows.size());
  for (const auto& row : rows) texts.push_back(QStringList(row.begin(), row.end()));
  grdSimulation_->Cells().SetRows(texts);
  if (!totals) return;
  const QString* columns[] = {&totals->konyuKingaku, &totals->haraimodoshiKingaku, &totals->tenTekichuRitsu,
                              &totals->raceTekichuRitsu, &totals->shushi};
  for (int i = 0; i < 5; ++i) columnTotals_[i]->setText(*columns[i]);
  txtMaxShushi_->setText(totals->maxShushi);
  txtMinShushi_->setText(totals->minShushi);
  txtMaxRuikei_->setText(totals->maxRuikei);
  txtMinRuikei_->setText(totals->minRuikei);
  txtRaceCount_->setText(totals->raceCount);
  txtTekichuCount_->setText(totals->tekichuCount);
  txtTotalKaishuRitsu_->setText(totals->kaishuRitsu);
  PlaceTotals();
}

}  // namespace sorvane
