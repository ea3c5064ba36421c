/*
 * Shows one factor's figures for a course in a grid and puts off the work until the page is seen.
 * SetCourse marks the contents as stale; Fill then runs at once on a visible page, or else from
 * the next show event.
 */
#include "sorvane/race/ui/FactorPage.h"

#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/race/FactorRows.h"

namespace sorvane {
namespace {

Grid* MakeGrid(Factor factor) {
  constexpr std::array names{"grdKetto", "grdInbreed", "grdUmaban", "grdKisyu"};
  // Factor values start at 1, and at() throws for one without a name.
  return NewFactorGrid(names.at(static_cast<int>(factor) - 1), factor);
}

}  // namespace

Grid* NewFactorGrid(const char* name, Factor factor) {
  std::vector<GridColumn> columns;
  for (const auto& [title, width, alignment] : FactorColumns(factor)) columns.push_back({title, width, alignment});
  return new Grid(name, std::move(columns));
}

FactorPage::FactorPage(const TConfig& config, Factor factor, const FactorTable& table)
    : config_(config), factor_(factor), table_(table), lblPeriod_(PlainLabel("lblPeriod")), grid_(MakeGrid(factor)) {
  lblPeriod_->setMargin(6);
  lblPeriod_->hide();
  grid_->setFrameShape(QFrame::NoFrame);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(lblPeriod_);
  column->addWidget(grid_);
}

void FactorPage::SetCourse(SjisView courseKey) {
  courseKey_ = courseKey;
  filled_ = false;
  // A page already on screen gets no further show event, so it has to be filled here.
  if (isVisible()) Fill();
}

void FactorPage::showEvent(QShowEvent* event) {
  if (!filled_) Fill();
  QWidget::showEvent(event);
}

void FactorPage::Fill() {
  const QString period = FactorPeriodText(config_, factor_);
  lblPeriod_->setText("集計対象期間　" + period);
  lblPeriod_->setVisible(!period.isEmpty());
  grid_->Cells().SetRows(FactorRowsOfCourse(config_, factor_, table_, courseKey_));
  // Must follow SetRows, as the widths depend on the new texts.
  grid_->WidenColumnsToTexts();
  grid_->scrollToTop();
  // Set last, so a fill that throws is tried again at the next showing.
  filled_ = true;
}

}  // namespace sorvane
