/*
 * Extends the table view with flat titles, columns hidden by a width of 0 and first columns that
 * stay in view. The base class knows nothing of frozen columns: once the grid is scrolled
 * sideways, they are painted a second time at the left edge, over whatever has slid there.
 * `indexAt` and `visualRect` translate between that painted place and the scrolled one, so that
 * clicks and editors meet the right cell. `FrozenWidth` is the switch for this and gives 0 while
 * nothing is scrolled.
 */
#include "sorvane/foundation/ui/Grid.h"

#include <algorithm>

#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "sorvane/foundation/ui/GridDelegate.h"

namespace sorvane {
namespace {

constexpr int RowPadding = 8;
// Limits how many rows are measured for a column's width. Measuring a cell fetches its text, which
// also builds a row that is made on demand.
constexpr int RowsJudgedForWidth = 200;

}  // namespace

// Flat titles without the style's wide margins, which would not leave room for a letter in a narrow column.
class Grid::TitleRow : public QHeaderView {
 public:
  explicit TitleRow(Grid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {
    setSectionsClickable(true);
    setMinimumSectionSize(1);
    setResizeContentsPrecision(RowsJudgedForWidth);
    connect(this, &QHeaderView::sectionClicked, this, [this](int section) {
      // The header reports the section that has slid under the pointer, not the frozen title
      // painted over it. For a press at 30 with the titles scrolled by 120, the lookup gets -90,
      // adds the 120 again and finds the column at 30.
      Q_EMIT grid_.TitleClicked(pressedAt_ < grid_.FrozenWidth() ? logicalIndexAt(pressedAt_ - offset()) : section);
    });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // `sectionClicked` carries no position, so the place of the press is kept for it.
    pressedAt_ = event->position().toPoint().x();
    QHeaderView::mousePressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QHeaderView::paintEvent(event);
    if (grid_.FrozenWidth() == 0) return;
    QPainter painter(viewport());
    // `sectionPosition` takes no account of scrolling, so these titles land where they stand in an
    // unscrolled grid.
    for (int section = 0; section < grid_.frozenCount_; ++section)
      if (!isSectionHidden(section))
        paintSection(&painter, {sectionPosition(section), 0, sectionSize(section), height()}, section);
  }

  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    painter->fillRect(rect, palette().color(QPalette::Mid));
    // The face leaves out the last pixel at the right and at the bottom, where the darker fill
    // remains as a dividing line.
    const QRect face = rect.adjusted(0, 0, -1, -1);
    painter->fillRect(face, palette().color(QPalette::Midlight));
    painter->setPen(palette().color(QPalette::Active, QPalette::Text));
    painter->setFont(font());
    RichText::FromLines(TitleOf(section)).Paint(*painter, face, Qt::AlignHCenter);
  }

  QSize sectionSizeFromContents(int section) const override {
    const QStringList lines = TitleOf(section).split('\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fontMetrics().horizontalAdvance(line));
    // A title of two lines in a 12 pixel font gets 2 * (12 + 2) + 8 = 36 pixels of height.
    return {width + 2, static_cast<int>(lines.size()) * (QFontInfo(font()).pixelSize() + 2) + RowPadding};
  }

 private:
  QString TitleOf(int section) const { return model()->headerData(section, Qt::Horizontal).toString(); }

  Grid& grid_;
  int pressedAt_ = 0;
};

Grid::Grid(const char* name, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), cells_(new GridModel(this)) {
  setObjectName(name);
  // This has to be in place before `SetColumns`, which raises the widths to the hints of this
  // title row.
  setHorizontalHeader(new TitleRow(*this));
  setModel(cells_);
  setItemDelegate(new GridDelegate(*cells_, this));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(QFontInfo(font()).pixelSize() + RowPadding);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  setSelectionMode(SingleSelection);
  setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
  setTabKeyNavigation(false);
  SetColumns(std::move(columns));

  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::ColumnsMoved);
  // The model removes its rows all at once, so no merge can belong to a row that remains.
  connect(cells_, &GridModel::rowsRemoved, this, &Grid::clearSpans);
}

void Grid::SetColumns(std::vector<GridColumn> columns) {
  // Judged first, because `columns` is moved from below.
  const bool editable = std::ranges::any_of(columns, &GridColumn::editable);
  setSelectionBehavior(editable ? SelectItems : SelectRows);
  cells_->SetColumns(std::move(columns));
  for (int column = 0; column < cells_->columnCount(); ++column) SetColumnWidth(column, cells_->Column(column).width);
}

void Grid::SetColumnWidth(int column, int width) {
  // Unhiding comes before the width is set: the size hint of a hidden section is 0 and would not
  // make room for the title.
  setColumnHidden(column, width == 0);
  if (width > 0) setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
}

void Grid::WidenColumnsToTexts() {
  for (int column = 0; column < cells_->columnCount(); ++column)
    if (!isColumnHidden(column)) setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
}

void Grid::StretchColumn(int column) { horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch); }

void Grid::MergeDown(int row, int column, int rowCount) {
  // A count of 1 or less merges nothing, so a group with a single row can be passed as it is.
  if (rowCount > 1) setSpan(row, column, rowCount, 1);
}

int Grid::FullHeight() const {
  const int titles = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
  return titles + verticalHeader()->length() + 2 * frameWidth();
}

int Grid::FrozenWidth() const {
  int width = 0;
  // A hidden column has a width of 0 and adds nothing. Frozen columns of 70 and 40 cover 110
  // pixels.
  for (int column = 0; column < frozenCount_; ++column) width += columnWidth(column);
  return horizontalOffset() > 0 ? width : 0;
}

QModelIndex Grid::indexAt(const QPoint& point) const {
  // The base class adds the scroll offset in its lookup; taking it off beforehand finds the column
  // that is painted there.
  return QTableView::indexAt(point.x() < FrozenWidth() ? point - QPoint(horizontalOffset(), 0) : point);
}

QRect Grid::visualRect(const QModelIndex& index) const {
  return QTableView::visualRect(index).translated(index.column() < frozenCount_ ? horizontalOffset() : 0, 0);
}

QRegion Grid::visualRegionForSelection(const QItemSelection& selection) const {
  // The base region covers the scrolled places only. Adding the frozen strip repaints its copies
  // when the selection changes.
  return QTableView::visualRegionForSelection(selection) + QRect(0, 0, FrozenWidth(), viewport()->height());
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QScrollBar& sideways = *horizontalScrollBar();
  const int before = sideways.value();
  QTableView::scrollTo(index, hint);
  // A frozen column is in view anyway, so only the vertical part of the scrolling is kept. Any
  // other cell may end up beneath the strip: with 110 pixels frozen and its left edge at 80, the
  // bar goes back by 30.
  if (index.column() < frozenCount_)
    sideways.setValue(before);
  else if (const int covered = FrozenWidth() - visualRect(index).left(); covered > 0 && frozenCount_ > 0)
    sideways.setValue(sideways.value() - covered);
}

void Grid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (FrozenWidth() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const auto rules = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
  QPainter painter(viewport());
  // `rowAt` gives -1 when there is no row at the top, hence the lower bound of 0.
  for (int row = std::max(rowAt(0), 0); row < cells_->rowCount() && rowViewportPosition(row) < height(); ++row) {
    for (int column = 0; column < frozenCount_; ++column) {
      if (isColumnHidden(column)) continue;
      // Of a merged cell this is the top one.
      const QModelIndex cell = QTableView::indexAt({columnViewportPosition(column), rowViewportPosition(row)});
      // The cell was looked up at its scrolled place through the base class; `visualRect` moves it
      // into the frozen strip.
      option.rect = visualRect(cell);
      option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(cell));
      // The fill reaches one pixel further than the cell, which leaves a grid line at the right
      // and bottom once the inside is painted over.
      painter.fillRect(option.rect.adjusted(0, 0, 1, 1), QColor(rules));
      // The delegate paints no ground for a plain, unselected cell, so without this the scrolled
      // text beneath would show through.
      painter.fillRect(option.rect, palette().base());
      itemDelegate()->paint(&painter, option, cell);
    }
  }
  painter.fillRect(FrozenWidth() - 1, 0, 1, verticalHeader()->length() - verticalOffset(), palette().dark());
}

void Grid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dx == 0) return;
  if (frozenCount_ > 0) {
    // The base class may shift pixels already painted, which would drag the frozen copies along,
    // so everything is painted anew.
    viewport()->update();
    horizontalHeader()->viewport()->update();
  }
  Q_EMIT ColumnsMoved();
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QModelIndex edited = currentIndex();
  const auto* box = qobject_cast<QLineEdit*>(editor);
  // The delegate hands in the text before the editor closes. If the model holds a different text
  // now, the validator refused it, and the current cell stays.
  const bool stored = box && box->text() == edited.data().toString();
  QTableView::closeEditor(editor, hint);
  const QModelIndex below = edited.siblingAtRow(edited.row() + 1);
  if (hint == QAbstractItemDelegate::SubmitModelCache && stored && below.isValid()) setCurrentIndex(below);
}

}  // namespace sorvane
