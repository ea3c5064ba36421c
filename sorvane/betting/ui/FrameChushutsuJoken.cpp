#include "sorvane/betting/ui/FrameChushutsuJoken.h"

#include <QCheckBox>

#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

constexpr int OddsLength = 6;

}  // namespace

TfraChushutsuJoken::TfraChushutsuJoken(QWidget* parent)
    : QWidget(parent),
      edtOdds1_(new TRightEdit("edtOdds1", OddsLength, TRightEdit::DigitsAndPoint)),
      lblOdds1_(PlainLabel("lblOdds1")),
      edtOdds2_(new TRightEdit("edtOdds2", OddsLength, TRightEdit::DigitsAndPoint)),
      lblOdds2_(PlainLabel("lblOdds2", "倍")),
      chkOddsRange_(Named<QCheckBox>("chkOddsRange", "範囲指定")) {
  setLayout(RowOf({new QLabel("オッズ："), edtOdds1_, lblOdds1_, edtOdds2_, lblOdds2_, Stretch, chkOddsRange_}));
  layout()->setContentsMargins({});
  SetOddsRangeMode(true);
  setMinimumWidth(sizeHint().width());
  SetOddsRangeMode(false);

  connect(chkOddsRange_, &QCheckBox::toggled, this, &TfraChushutsuJoken::SetOddsRangeMode);
  for (TRightEdit* box : {edtOdds1_, edtOdds2_})
    connect(box, &QLineEdit::editingFinished, this, [this, box] { edtOddsExit(*box); });
}

TfraChushutsuJoken::Texts TfraChushutsuJoken::Joken() const {
  return {edtOdds1_->text(), edtOdds2_->text(), chkOddsRange_->isChecked()};
}

void TfraChushutsuJoken::SetJoken(const Texts& texts) {
  edtOdds1_->setText(texts.odds1);
  edtOdds2_->setText(texts.odds2);
  chkOddsRange_->setChecked(texts.range);
}

OddsCondition TfraChushutsuJoken::Condition() const {
  return {ParseReal(edtOdds1_->text()), ParseReal(edtOdds2_->text()), chkOddsRange_->isChecked()};
}

bool TfraChushutsuJoken::CheckOddsRange() {
  if (!Condition().IsReversed()) return true;
  ShowWarning(this, "オッズの範囲指定が不正です");
  edtOdds1_->setFocus();
  return false;
}

void TfraChushutsuJoken::SetOddsRangeMode(bool range) {
  lblOdds1_->setText(range ? "倍～" : "倍以上");
  edtOdds2_->setVisible(range);
  lblOdds2_->setVisible(range);
}

// The box is emptied before the warning, which takes the focus and would report it a second time.
void TfraChushutsuJoken::edtOddsExit(TRightEdit& box) {
  if (box.text().isEmpty() || ToReal(box.text()) >= 1) return;
  box.clear();
  ShowWarning(this, "オッズの値が不正です");
  RefuseLeaving(box);
}

}  // namespace sorvane
