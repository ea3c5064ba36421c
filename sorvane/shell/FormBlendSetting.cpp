#include "sorvane/shell/FormBlendSetting.h"

#include <QFormLayout>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/shell/DialogParts.h"

namespace sorvane {
namespace {

constexpr int PartsPerPercent = 1000;

struct Ratio {
  const char* boxName;
  const char* label;
  QString Settings::*setting;
};

constexpr Ratio Ratios[] = {
    {"edtBlendRatioXBR", "血統", &Settings::BlendRatioXBR},
    {"edtBlendRatioXIN", "インブリード", &Settings::BlendRatioXIN},
    {"edtBlendRatioXTM", "時計", &Settings::BlendRatioXTM},
    {"edtBlendRatioXKS", "騎手", &Settings::BlendRatioXKS},
    {"edtBlendRatioXUM", "馬番", &Settings::BlendRatioXUM},
};

}  // namespace

TfrmBlendSetting::TfrmBlendSetting(const Services& services, QWidget* owner)
    : QDialog(owner), services_(services), lblRatioGokei_(PlainLabel("lblRatioGokei")) {
  setObjectName("frmBlendSetting");
  setWindowTitle("指数ブレンド設定");

  auto* form = new QFormLayout;
  for (const Ratio& ratio : Ratios) {
    auto* box = new TRightEdit(ratio.boxName, 4, TRightEdit::DigitsAndPoint);
    box->setText(services.config.*ratio.setting);
    connect(box, &QLineEdit::textChanged, this, &TfrmBlendSetting::SetRatioGokei);
    form->addRow(ratio.label, RowOf({box, new QLabel("％"), Stretch}));
    boxes_.push_back(box);
  }
  form->addRow("現在の合計：", lblRatioGokei_);
  SetRatioGokei();

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(new QLabel("各指数をミックスする（比率を設定）"));
  layout->addLayout(form);
  layout->addLayout(ConfirmRow(*this, "btnOK", "OK", [this] { btnOKClick(); }));
}

qint64 TfrmBlendSetting::GetRatioGokei() const {
  qint64 sum = 0;
  for (const TRightEdit* box : boxes_)
    sum += RoundHalfEven(std::clamp(ToReal(box->text()), -1e6, 1e6) * PartsPerPercent);
  return sum;
}

void TfrmBlendSetting::SetRatioGokei() {
  lblRatioGokei_->setText(Format("%4.1f％", static_cast<double>(GetRatioGokei()) / PartsPerPercent));
}

void TfrmBlendSetting::btnOKClick() {
  services_.log.AddTagged(windowTitle(), "「OK」ボタン");
  if (GetRatioGokei() != 100 * PartsPerPercent) {
    return RefuseInput(*boxes_.front(), "比率の合計は100になるように設定してください");
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) services_.config.*Ratios[i].setting = boxes_[i]->text();
  services_.config.SaveConfig();
  accept();
}

}  // namespace sorvane
