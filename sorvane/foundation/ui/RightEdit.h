#pragma once

#include <QLineEdit>

namespace sorvane {

// A right-aligned number box, as wide as its longest text.
class TRightEdit : public QLineEdit {
  Q_OBJECT

 public:
  // What the user may type or paste. A text set by the program is taken as it is.
  enum Input { AnyText, Digits, DigitsAndPoint };

  TRightEdit(const QString& name, int maxLength, Input input = Digits, QWidget* parent = nullptr);

  // The text as a whole number, `fallback` when it is empty or no number.
  int Number(int fallback = 0) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace sorvane
