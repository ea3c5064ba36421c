/*
 * Tests the grid with simulated mouse and keyboard input, and its model through direct calls. The
 * fixture shows one grid of four columns and three rows; the tests cover which clicks are
 * reported, how typed numbers are accepted, frozen columns, merges, and rows made on demand. The
 * event loop is not running, so tests call processEvents where Qt queues its work.
 */
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "sorvane/foundation/ui/Grid.h"

namespace sorvane {
namespace {

class GridTest : public testing::Test {
 protected:
  GridTest() {
    cells.ResetRows(3);
    grid.show();
  }

  // Clicks five pixels inside the cell's top left corner. For a cell covered by a merge, this
  // point belongs to the merged cell above it.
  void Click(int row, int column) {
    const QPoint middle(grid.columnViewportPosition(column) + 5, grid.rowViewportPosition(row) + 5);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, middle);
  }

  void Type(int row, const QString& keys) {
    grid.setCurrentIndex(cells.index(row, 1));
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt queues part of what Return sets off in an editor, so the cell and the current row are
    // settled only after this.
    QApplication::processEvents();
  }

  // The columns are a check box column, an editable number, one narrower than its title, and one
  // of width 0, which is hidden.
  Grid grid{"grdTest", {{"選択", 40}, {"金額", 60, Qt::AlignRight, true}, {"とても長い見出し", 10}, {"key", 0}}};
  // Refers into grid and must stay declared after it.
  GridModel& cells = grid.Cells();
};

TEST_F(GridTest, OnlyTheUsersClicksOnFreeBoxesAreReported) {
  const QSignalSpy clicks(&cells, &GridModel::CheckBoxClicked);
  // Boxes set by the program must not be reported, so these three calls add nothing to clicks.
  for (int row = 0; row < 3; ++row) cells.SetChecked(row, 0, false);
  cells.SetLocked(2, 0, true);
  grid.MergeDown(0, 0, 2);

  // Rows 0 and 1 are merged, so this click ticks the box of row 0. The click after it meets the
  // locked box and changes nothing.
  Click(1, 0);
  Click(2, 0);

  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks[0], (QVariantList{0, 0, true}));
  EXPECT_TRUE(cells.IsChecked(0, 0));
  EXPECT_FALSE(cells.IsChecked(1, 0) || cells.IsChecked(2, 0));
}

TEST_F(GridTest, EnterStoresAnAcceptedNumberAndMovesDown) {
  cells.SetValidator([](int, int, const QString& text) { return text.toInt() % 100 == 0; });

  // The minus sign and the letter are not accepted while typing, which leaves 300, a multiple of
  // 100.
  Type(0, "-3x00");
  EXPECT_EQ(cells.Text(0, 1), "300");
  EXPECT_EQ(grid.currentIndex().row(), 1);

  // 150 leaves 50 when divided by 100, so the validator refuses it: the cell stays empty and the
  // current row does not move.
  Type(1, "150");
  EXPECT_EQ(cells.Text(1, 1), "");
  EXPECT_EQ(grid.currentIndex().row(), 1);
}

TEST_F(GridTest, FrozenColumnsTakeTheClicksOfWhatScrollsBeneathThem) {
  const QSignalSpy titles(&grid, &Grid::TitleClicked);
  cells.SetChecked(0, 0, false);
  grid.FreezeColumns(1);
  // Makes the columns wider than the window, so that there is something to scroll.
  grid.SetColumnWidth(2, 2000);
  QApplication::processEvents();
  grid.horizontalScrollBar()->setValue(300);

  // After scrolling by 300, column 2 lies beneath x = 20 as well as x = 90. The frozen column 0
  // must take the clicks at 20, in the cells and in the header, and column 2 the one at 90.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, {20, 5});
  QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, {20, 5});
  QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, {90, 5});

  EXPECT_TRUE(cells.IsChecked(0, 0));
  EXPECT_EQ(QList<QVariantList>(titles), (QList<QVariantList>{{0}, {2}}));
  EXPECT_EQ(grid.horizontalScrollBar()->value(), 300);
}

TEST_F(GridTest, NewRowsKeepTheColumnsButNotTheMerges) {
  // A width of 10 was asked for, but a column is made at least as wide as its title.
  EXPECT_GE(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance("とても長い見出し"));
  grid.setColumnWidth(1, 123);
  grid.MergeDown(0, 0, 3);

  cells.SetRows({{"a"}, {"b"}, {"c"}});

  EXPECT_EQ(grid.columnWidth(1), 123);
  EXPECT_TRUE(grid.isColumnHidden(3));
  EXPECT_EQ(grid.rowSpan(0, 0), 1);
}

// Rows come from a function that is called when a row is first needed. Recording the row numbers
// it is asked for shows that a long list is not built in full.
TEST_F(GridTest, ALongListMakesTheCellsOfTheRowsThatAreShownOrReadOnly) {
  constexpr int Rows = 100000;
  std::set<int> asked;
  cells.SetRows(Rows, [&](int row) {
    asked.insert(row);
    return QStringList{QString::number(row), QString::number(row * 100)};
  });
  QApplication::processEvents();

  EXPECT_EQ(cells.rowCount(), Rows);
  EXPECT_FALSE(asked.empty());  // the rows in sight
  EXPECT_LT(asked.size(), 1000U);
  EXPECT_EQ(cells.Text(Rows - 1, 1), "9999900");
  // A changed cell hides only its own value; the rest of the row still comes from the function.
  cells.SetText(54321, 0, "changed");
  EXPECT_EQ(cells.Text(54321, 0), "changed");
  EXPECT_EQ(cells.Text(54321, 1), "5432100");
  const std::size_t askedSoFar = asked.size();
  EXPECT_EQ(cells.Text(Rows - 1, 0), QString::number(Rows - 1));
  EXPECT_EQ(asked.size(), askedSoFar);  // each row once

  // An added row goes after the made ones, which must keep coming from the function.
  cells.AppendRow({"last"});
  EXPECT_EQ(cells.Text(Rows - 2, 0), QString::number(Rows - 2));
  EXPECT_EQ(cells.Text(Rows, 0), "last");
  // Resetting must drop the function too, or row 0 would read "0".
  cells.ResetRows(1);
  EXPECT_EQ(cells.Text(0, 0), "");
}

}  // namespace
}  // namespace sorvane
