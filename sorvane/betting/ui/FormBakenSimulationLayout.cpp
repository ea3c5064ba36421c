// The back-test window's controls and where they stand: the race and bet conditions, the money, the buttons and the
// totals under the grid.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "sorvane/betting/ui/FormBakenSimulation.h"
#include "sorvane/betting/ui/FrameChushutsuJoken.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/DateRangeBox.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

QLineEdit* ResultBox(const char* name) {
  auto* box = Named<QLineEdit>(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  return box;
}

QStringList TextsOf(const std::vector<ComboItem>& items) {
  QStringList texts;
  for (const ComboItem& item : items) texts << item.text;
  return texts;
}

}  // namespace

TRightEdit* TfrmBakenSimulation::Edit(const char* name, int maxLength, bool decimals) {
  return new TRightEdit(name, maxLength, decimals ? TRightEdit::DigitsAndPoint : TRightEdit::Digits);
}

// The box keeps the focus, emptied, while its text does not pass.
void TfrmBakenSimulation::CheckOnExit(TRightEdit* box,
                                      const std::function<std::optional<QString>(const QString&)>& check) {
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
  cboTohyoArea_->addItems(FillAreaCombo());
  cboTrack_->addItems(FillTrackCombo());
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
  cboShubetsu_->addItems(TextsOf(FillShubetsuCombo()));
  cboJoken_->addItems(TextsOf(FillJokenCombo()));
  cboJuryo_->addItems(TextsOf(FillJuryoCombo()));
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
  cboKakeshiki_->addItems(FillKakeshikiCombo());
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
  CheckOnExit(edtHaibunKingaku_, [this](const QString& text) {
    return text.isEmpty() ? std::optional<QString>()
                          : CheckHaibunKingaku(text, StakeRounding(services_.config.HaibunTekichuRitsuKubun));
  });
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

}  // namespace sorvane
