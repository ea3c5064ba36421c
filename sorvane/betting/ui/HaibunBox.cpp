#include "sorvane/betting/ui/HaibunBox.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

// A 0 left in the box would turn a typed 100 into 1000.
QString AmountText(Yen amount) { return amount == 0 ? QString() : QString::number(amount); }

}  // namespace

HaibunBox::HaibunBox(const TConfig& config)
    : QGroupBox("購入資金自動配分"),
      kinto_{Named<QRadioButton>("radHaibunKinto", "均等買い"), new QLabel("投票単価："),
             new TRightEdit("edtHaibunTanka", 6), new QLabel("円")},
      haraimodoshi_{Named<QRadioButton>("radHaibunHaraimodoshi", "均等払い戻し"), new QLabel("トータル金額："),
                    new TRightEdit("edtHaibunTotalKingaku", 8), new QLabel("円")} {
  setObjectName("grpHaibun");
  auto* btnHaibun = Named<QPushButton>("btnHaibun", "自動配分");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("配分方法："), 0, 0, Qt::AlignRight);
  layout->addLayout(RowOf({kinto_.button, haraimodoshi_.button, Stretch}), 0, 1);
  AddAmountRow(*layout, 1, kinto_);
  AddAmountRow(*layout, 2, haraimodoshi_);
  layout->addWidget(btnHaibun, 3, 1, Qt::AlignRight);

  connect(btnHaibun, &QPushButton::clicked, this, &HaibunBox::AllocationRequested);
  for (const Way* way : {&kinto_, &haraimodoshi_}) {
    connect(way->button, &QRadioButton::toggled, this, [this](bool chosen) {
      if (chosen) radHaibunClick();
    });
  }

  const bool defaults = config.NaviDefaultHaibunTekiyo;
  const auto type = static_cast<HaibunType>(defaults ? config.NaviDefaultHaibunType : config.NaviHaibunType);
  kinto_.amount->setText(AmountText(defaults ? config.NaviDefaultHaibunTanka : config.NaviHaibunTanka));
  haraimodoshi_.amount->setText(
      AmountText(defaults ? config.NaviDefaultHaibunTotalKingaku : config.NaviHaibunTotalKingaku));
  kinto_.button->setChecked(type == HaibunType::Kinto);
  haraimodoshi_.button->setChecked(type == HaibunType::Haraimodoshi);
}

void HaibunBox::AddAmountRow(QGridLayout& layout, int row, const Way& way) {
  way.amount->setMinimumWidth(80);
  layout.addWidget(way.caption, row, 0, Qt::AlignRight);
  layout.addLayout(RowOf({way.amount, way.unit, Stretch}), row, 1);
}

std::optional<HaibunType> HaibunBox::Type() const {
  if (kinto_.button->isChecked()) return HaibunType::Kinto;
  if (haraimodoshi_.button->isChecked()) return HaibunType::Haraimodoshi;
  return std::nullopt;
}

const HaibunBox::Way& HaibunBox::ChosenWay() const { return Type() == HaibunType::Kinto ? kinto_ : haraimodoshi_; }

Yen HaibunBox::Amount() const { return ChosenWay().amount->Number(); }

void HaibunBox::FocusAmount() { ChosenWay().amount->setFocus(); }

void HaibunBox::StoreInto(TConfig& config) const {
  if (const std::optional<HaibunType> type = Type()) config.NaviHaibunType = static_cast<std::uint8_t>(*type);
  config.NaviHaibunTanka = kinto_.amount->Number();
  config.NaviHaibunTotalKingaku = haraimodoshi_.amount->Number();
}

void HaibunBox::radHaibunClick() {
  for (const Way* way : {&kinto_, &haraimodoshi_}) {
    const bool chosen = way->button->isChecked();
    for (QWidget* control : {way->caption, static_cast<QWidget*>(way->amount), way->unit}) control->setEnabled(chosen);
    if (!chosen) way->amount->clear();
  }
}

}  // namespace sorvane
