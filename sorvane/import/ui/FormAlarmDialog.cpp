/*
 * Shows a modal question with two lines of text and a row of buttons, and gives back the answer
 * that belongs to the button pressed. The base class creates the buttons in the order of the
 * answers it is given, and that order also matches them to their places and texts. The derived
 * dialogs only supply the answers, the measures and the texts.
 */
#include "sorvane/import/ui/FormAlarmDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "sorvane/foundation/ui/Controls.h"

namespace sorvane {
namespace {

constexpr int Margin = 16;

const char* ButtonName(AlarmAnswer answer) {
  return answer == AlarmAnswer::Ok ? "btnOK" : answer == AlarmAnswer::Retry ? "btnRetry" : "btnCancel";
}

}  // namespace

// At least one answer is needed, because the first button becomes the default and later takes the
// focus.
AlarmDialog::AlarmDialog(QWidget* parent, const char* name, std::initializer_list<AlarmAnswer> answers)
    : QDialog(parent), lblMsg1_(PlainLabel("lblMsg1")), lblMsg2_(PlainLabel("lblMsg2")), buttonRow_(new QHBoxLayout) {
  setObjectName(name);
  for (const AlarmAnswer answer : answers) {
    auto* button = Named<QPushButton>(ButtonName(answer), this);
    // The answer's number becomes the dialog's result, which Ask casts back.
    connect(button, &QPushButton::clicked, this, [this, answer] { done(static_cast<int>(answer)); });
    buttons_.push_back(button);
  }
  buttons_.front()->setDefault(true);
  buttonRow_->setSpacing(0);

  auto* column = new QVBoxLayout(this);
  // The window follows the size its contents need, so longer texts widen it and the user cannot
  // resize it.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(0, Margin, 0, Margin);
  for (QLabel* line : {lblMsg1_, lblMsg2_}) {
    line->setContentsMargins(Margin, 0, Margin, 0);
    column->addWidget(line);
  }
  column->addSpacing(Margin / 2);
  column->addLayout(buttonRow_);
}

// Places are offsets from the left edge and are turned into gaps. With width 338 and places 96 and
// 216, each 105 wide, the gaps are 96, then 216 - 201 = 15, then 338 - 321 = 17. Deleting the old
// items leaves the buttons alive, since the dialog owns them and a layout does not.
void AlarmDialog::SetLayout(int width, std::initializer_list<ButtonPlace> places) {
  while (QLayoutItem* item = buttonRow_->takeAt(0)) delete item;
  // The stretch comes first, so width beyond the plan goes to the left and the buttons keep to the
  // right.
  buttonRow_->addStretch();
  int right = 0;
  auto button = buttons_.begin();
  for (auto place = places.begin(); place != places.end() && button != buttons_.end(); ++place, ++button) {
    // In a cell of its own a button fills its place, and yet takes more when its text needs more.
    auto* cell = new QVBoxLayout;
    cell->addStrut(place->width);
    cell->addWidget(*button);
    buttonRow_->addSpacing(place->left - right);
    buttonRow_->addLayout(cell);
    right = place->left + place->width;
  }
  buttonRow_->addSpacing(width - right);
}

AlarmAnswer AlarmDialog::Ask() {
  // Set at each call, so a dialog shown again does not start on the button last used.
  buttons_.front()->setFocus();
  // Escape or closing the window ends exec with QDialog::Rejected, which is 0, and that number is
  // cast as well.
  return static_cast<AlarmAnswer>(exec());
}

// Button texts go by position, so there may be fewer of them than buttons but not more.
void AlarmDialog::ShowTexts(const QString& caption, const QString& line1, const QString& line2,
                            const QStringList& buttonTexts) {
  setWindowTitle(caption);
  lblMsg1_->setText(line1);
  lblMsg2_->setText(line2);
  for (int index = 0; index < buttonTexts.size(); ++index) buttons_[index]->setText(buttonTexts[index]);
}

TfrmAlarmDialog::TfrmAlarmDialog(QWidget* parent)
    : AlarmDialog(parent, "frmAlarmDialog", {AlarmAnswer::Ok, AlarmAnswer::Cancel}) {
  SetLayout();
}

void TfrmAlarmDialog::SetLayout() { SetLayout(338, {{96, 105}, {216, 105}}); }

void TfrmAlarmDialog::SetTexts(const QString& caption, const QString& line1, const QString& line2, const QString& ok,
                               const QString& cancel) {
  ShowTexts(caption, line1, line2, {ok, cancel});
}

TfrmAlarmDialog3Button::TfrmAlarmDialog3Button(QWidget* parent)
    : AlarmDialog(parent, "frmAlarmDialog3Button", {AlarmAnswer::Ok, AlarmAnswer::Retry, AlarmAnswer::Cancel}) {
  SetLayout(459, {{96, 105}, {216, 105}, {334, 105}});
}

void TfrmAlarmDialog3Button::SetTexts(const QString& caption, const QString& line1, const QString& line2,
                                      const QString& ok, const QString& retry, const QString& cancel) {
  ShowTexts(caption, line1, line2, {ok, retry, cancel});
}

}  // namespace sorvane
