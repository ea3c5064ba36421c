#pragma once

#include <initializer_list>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>

namespace sorvane {

// A new control with its object name, for a layout to adopt: `Named<QPushButton>("btnClose", "閉じる")`.
template <class Control, class... Arguments>
Control* Named(const char* name, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)...);
  control->setObjectName(name);
  return control;
}

// A label that shows its text as it stands. QLabel would take a name such as "<b>" from a record for markup.
inline QLabel* PlainLabel(const char* name, const QString& text = {}) {
  auto* label = Named<QLabel>(name, text);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Keeps the control's font family.
inline void SetFont(QWidget& control, int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font = control.font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  control.setFont(font);
}

// The control's neighbours stay where they are when it is hidden.
inline void KeepRoomWhenHidden(QWidget& control) {
  QSizePolicy policy = control.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  control.setSizePolicy(policy);
}

// Stands in a `RowOf` for the space that takes up the spare width.
inline constexpr QWidget* Stretch = nullptr;

// The controls side by side.
inline QHBoxLayout* RowOf(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  for (QWidget* control : controls) {
    if (control == Stretch)
      row->addStretch();
    else
      row->addWidget(control);
  }
  return row;
}

}  // namespace sorvane
