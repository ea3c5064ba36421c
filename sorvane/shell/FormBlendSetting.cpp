/*
 * Edits the blend weights in one text box per entry of BlendRatios and shows their running sum.
 * The sum is worked out afresh from the boxes on a change of text and again on OK, so no stored
 * total can fall out of step. The settings stay untouched until the check on OK has passed, and
 * are then saved at once.
 */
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

}  // namespace

TfrmBlendSetting::TfrmBlendSetting(const Services& services, QWidget* owner)
    : QDialog(owner), services_(services), lblRatioGokei_(PlainLabel("lblRatioGokei")) {
  setObjectName("frmBlendSetting");
  setWindowTitle("指数ブレンド設定");

  auto* form = new QFormLayout;
  // boxes_ gets its entries in the order of BlendRatios; btnOKClick pairs the two by index.
  for (const BlendRatioSetting& blend : BlendRatios) {
    auto* box = new TRightEdit(QString("edt") + blend.key, 4, TRightEdit::DigitsAndPoint);
    box->setText(services.config.*blend.ratio);
    connect(box, &QLineEdit::textChanged, this, &TfrmBlendSetting::SetRatioGokei);
    form->addRow(blend.label, RowOf({box, new QLabel("％"), Stretch}));
    boxes_.push_back(box);
  }
  form->addRow("現在の合計：", lblRatioGokei_);
  // The texts were set before their signals were connected, so the first sum has to be asked for
  // here.
  SetRatioGokei();

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(new QLabel("各指数をミックスする（比率を設定）"));
  layout->addLayout(form);
  layout->addLayout(ConfirmRow(*this, "btnOK", "OK", [this] { btnOKClick(); }));
}

qint64 TfrmBlendSetting::GetRatioGokei() const {
  qint64 sum = 0;
  // Rounding per box to whole units keeps binary fractions out of the sum: 33.3, 33.3 and 33.4
  // give 33300 + 33300 + 33400 = 100000 exactly. The clamp holds one box to a thousand million
  // units, far inside qint64.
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
  for (std::size_t i = 0; i < boxes_.size(); ++i) services_.config.*BlendRatios[i].ratio = boxes_[i]->text();
  services_.config.SaveConfig();
  accept();
}

}  // namespace sorvane
