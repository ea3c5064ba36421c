#include "betgate/ui/FormInfo.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "betgate/Confirmation.h"
#include "betgate/ui/KaimeGrid.h"

namespace betgate {

QFont WindowFont(int pixelSize) {
  QFont font;
  font.setFamilies({"メイリオ", "Meiryo", "Noto Sans CJK JP", "IPAPGothic"});
  font.setPixelSize(pixelSize);
  return font;
}

namespace {

template <typename Control>
Control* MakeControl(const char* name, const QString& text, QWidget* parent) {
  auto* control = new Control(text, parent);
  control->setObjectName(name);
  return control;
}

// No button answers to the Enter key: money is spent by a deliberate press only.
QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent) {
  auto* button = MakeControl<QPushButton>(name, text, parent);
  button->setMinimumSize(button->sizeHint().expandedTo({97, 33}));
  button->setAutoDefault(false);
  return button;
}

QGroupBox* MakeTotalBox(qint64 total, QWidget* parent) {
  auto* grpGokei = MakeControl<QGroupBox>("grpGokei", "合計金額", parent);
  auto* lblGokei = MakeControl<QLabel>("lblGokei", total > 0 ? FormatYen(total) + "円" : "", grpGokei);
  QFont bold = WindowFont(13);
  bold.setBold(true);
  lblGokei->setFont(bold);
  lblGokei->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  (new QVBoxLayout(grpGokei))->addWidget(lblGokei);
  grpGokei->setMinimumSize(grpGokei->sizeHint().expandedTo({129, 59}));
  return grpGokei;
}

}  // namespace

TfrmInfo::TfrmInfo(const Confirmation& confirmation, bool bolAutoMode) : bolAutoMode_(bolAutoMode) {
  setObjectName("frmInfo");
  setWindowTitle("IPAT連携投票");
  setFont(WindowFont());
  setMinimumSize(548, 400);
  setMaximumWidth(576);
  resize(560, 576);

  const qint64 total = confirmation.GokeiKingaku();
  const QString message = total > 0 ? "上記内容でよろしければ投票を実行してください" : "有効な買い目がありません";
  auto* gridKaime2 = new KaimeGrid(confirmation, this);
  gridKaime2->setObjectName("gridKaime2");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 17, 16, 13);
  layout->setSpacing(12);
  layout->addWidget(gridKaime2, 1);
  layout->addWidget(MakeControl<QLabel>("lblMessage", message, this));
  layout->addLayout(MakeBottomRow(total));
}

void TfrmInfo::btnOKClick() { accept(); }

void TfrmInfo::btnCancelClick() { reject(); }

void TfrmInfo::reject() {
  if (!bolAutoMode_) QDialog::reject();
}

QLayout* TfrmInfo::MakeBottomRow(qint64 total) {
  QGroupBox* grpGokei = MakeTotalBox(total, this);
  QPushButton* btnOK = MakeButton("btnOK", "投票実行", this);
  QPushButton* btnCancel = MakeButton("btnCancel", "キャンセル", this);
  connect(btnOK, &QPushButton::clicked, this, &TfrmInfo::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmInfo::btnCancelClick);
  grpGokei->setHidden(total <= 0);
  btnOK->setHidden(total <= 0);

  auto* row = new QHBoxLayout;
  row->setSpacing(24);
  row->addWidget(grpGokei);
  row->addStretch();
  row->addWidget(btnOK, 0, Qt::AlignBottom);
  row->addWidget(btnCancel, 0, Qt::AlignBottom);
  return row;
}

}  // namespace betgate
