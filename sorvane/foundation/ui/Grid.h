#pragma once

#include <vector>

#include <QTableView>

#include "sorvane/foundation/ui/GridModel.h"

namespace sorvane {

// The grid of every list in the program. Its contents are set through `Cells()`:
//
//     auto* grid = new Grid("grdRace", {{"日付", 70}, {"場名", 40}, {"収支", 72, Qt::AlignRight}});
//     grid->Cells().AppendRow({"2024/05/26", "東京", "1,200"});
//
// Whole rows are selected, unless a column is editable. Clicks on cells arrive as QTableView's `clicked` and
// `doubleClicked`, those on check boxes as the model's `CheckBoxClicked`.
class Grid : public QTableView {
  Q_OBJECT

 public:
  Grid(const char* name, std::vector<GridColumn> columns, QWidget* parent = nullptr);

  GridModel& Cells() { return *cells_; }
  const GridModel& Cells() const { return *cells_; }

  // Replaces the columns and drops every row.
  void SetColumns(std::vector<GridColumn> columns);
  // A width of 0 hides the column. Any other is raised to what the title needs.
  void SetColumnWidth(int column, int width);
  // Widens each shown column whose texts need it, judging by the first rows and those on screen.
  void WidenColumnsToTexts();
  // Lets this column take the width that the others leave.
  void StretchColumn(int column);
  // Makes one cell of `rowCount` cells from (row, column) downwards; the top one is shown and clicked. Merged
  // cells come apart when their rows are replaced.
  void MergeDown(int row, int column, int rowCount);
  // Keeps the first `count` columns in view while the others scroll sideways beneath them.
  void FreezeColumns(int count) { frozenCount_ = count; }
  // The height at which every row shows without scrolling.
  int FullHeight() const;

  QModelIndex indexAt(const QPoint& point) const override;
  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 Q_SIGNALS:
  void TitleClicked(int column);
  // A column was resized or scrolled, for whatever stands in line with it (see `columnViewportPosition`).
  void ColumnsMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  // Enter stores the typed text and moves down.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  class TitleRow;

  // The width that the frozen columns cover; 0 while the grid is not scrolled and they stand there anyway.
  int FrozenWidth() const;

  GridModel* cells_;
  int frozenCount_ = 0;
};

}  // namespace sorvane
