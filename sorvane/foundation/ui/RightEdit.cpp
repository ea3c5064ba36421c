/*
 * A line edit whose constructor fixes its length, alignment and accepted characters, and whose
 * size follows from the length and the font.
 */
#include "sorvane/foundation/ui/RightEdit.h"

#include <QRegularExpressionValidator>

namespace sorvane {
namespace {

constexpr int FrameAndCursorWidth = 14;

}  // namespace

TRightEdit::TRightEdit(const QString& name, int maxLength, Input input, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  setMaxLength(maxLength);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (input == AnyText) return;
  setValidator(new QRegularExpressionValidator(QRegularExpression(input == Digits ? "[0-9]*" : "[0-9.]*"), this));
  // A Japanese input method would offer full-width digits, which the box refuses.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

// A number too large for int also gives the fallback, as does "12.5".
int TRightEdit::Number(int fallback) const {
  bool isNumber = false;
  const int number = text().toInt(&isNumber);
  return isNumber ? number : fallback;
}

// With a length of 5 and digits 7 pixels wide the box is 49 wide; the Fixed policy holds it there.
QSize TRightEdit::sizeHint() const {
  return {fontMetrics().horizontalAdvance('0') * maxLength() + FrameAndCursorWidth, QLineEdit::sizeHint().height()};
}

}  // namespace sorvane
