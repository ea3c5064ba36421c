#pragma once

#include <optional>

#include <QGroupBox>

#include "sorvane/betting/HaibunType.h"
#include "sorvane/foundation/Yen.h"

class QGridLayout;
class QRadioButton;

namespace sorvane {

class TConfig;
class TRightEdit;

// The group 購入資金自動配分 of the bet navigation: the way of allocating and its amount.
class HaibunBox : public QGroupBox {
  Q_OBJECT

 public:
  // Starts with the last used values, or with the fixed defaults where the settings ask for those.
  explicit HaibunBox(const TConfig& config);

  // Nothing while neither way is chosen.
  std::optional<HaibunType> Type() const;
  // The unit price or the total, whichever the chosen way asks for.
  Yen Amount() const;
  void FocusAmount();
  void StoreInto(TConfig& config) const;

 Q_SIGNALS:
  void AllocationRequested();

 private:
  // A way of allocating, with the amount that it asks for.
  struct Way {
    QRadioButton* button;
    QWidget* caption;
    TRightEdit* amount;
    QWidget* unit;
  };

  static void AddAmountRow(QGridLayout& layout, int row, const Way& way);
  const Way& ChosenWay() const;
  void radHaibunClick();

  const Way kinto_;
  const Way haraimodoshi_;
};

}  // namespace sorvane
