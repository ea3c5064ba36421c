/*
 * Builds a row of edits for a first and a last date and turns their texts into a checked range.
 * One index runs through the boxes, the texts and the box named in a problem, so the order in
 * which the constructor creates them ties all three together. The last date sits in a widget of
 * its own, which can be hidden as a whole.
 */
#include "sorvane/foundation/ui/DateRangeBox.h"

#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"

namespace sorvane {

DateRangeBox::DateRangeBox(const QString& prefix, const QString& yearWord, TRightEdit::Input input, QWidget* parent)
    : QWidget(parent), lastDate_(new QWidget) {
  const QString words[] = {yearWord, "MM", "DD"};
  const QString units[] = {"年", "月", "日"};
  QHBoxLayout* rows[] = {new QHBoxLayout(this), new QHBoxLayout(lastDate_)};
  rows[1]->addWidget(new QLabel(" ～ "));
  for (int box = 0; box < DateBoxCount; ++box) {
    // With three parts to a date, box 4 gives date 1 and part 1: the month of the last date, whose
    // name ends in "MM2".
    const int date = box / LastYear;
    const int part = box % LastYear;
    boxes_[box] = new TRightEdit(prefix + words[part] + QString::number(date + 1), part == 0 ? 4 : 2, input);
    rows[date]->addWidget(boxes_[box]);
    rows[date]->addWidget(new QLabel(units[part]));
  }
  rows[0]->addWidget(lastDate_);
  for (QHBoxLayout* row : rows) {
    row->setContentsMargins({});
    row->setSpacing(3);
  }
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

DateTexts DateRangeBox::Texts() const {
  DateTexts texts;
  for (int box = 0; box < DateBoxCount; ++box) texts[box] = boxes_[box]->text();
  return texts;
}

void DateRangeBox::SetTexts(const DateTexts& texts) {
  for (int box = 0; box < DateBoxCount; ++box) boxes_[box]->setText(texts[box]);
}

void DateRangeBox::ShowLastDate(bool shown) { lastDate_->setVisible(shown); }

std::optional<DateRange> DateRangeBox::CheckOpenRange() {
  // `isVisibleTo` asks whether the last date would show along with this box, so the answer also
  // holds while the window itself is hidden.
  return Report(ReadOpenRange(Texts(), !lastDate_->isVisibleTo(this)));
}

std::optional<DateRange> DateRangeBox::Report(const DateReading& reading) {
  const auto* problem = std::get_if<DateProblem>(&reading);
  if (!problem) return std::get<DateRange>(reading);
  // The faulty box gets the focus and its text is selected before the warning appears, so that
  // typing replaces the entry.
  boxes_[problem->box]->setFocus();
  boxes_[problem->box]->selectAll();
  ShowWarning(this, problem->message);
  return std::nullopt;
}

}  // namespace sorvane
