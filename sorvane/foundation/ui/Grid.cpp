#include "sorvane/foundation/ui/Grid.h"

#include <algorithm>

#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>

#include "sorvane/foundation/ui/GridDelegate.h"

namespace sorvane {
namespace {

constexpr int RowPadding = 8;
constexpr int RowsJudgedForWidth = 200;

// Flat titles without the style's wide margins, which would not leave room for a letter in a narrow column.
class TitleRow : public QHeaderView {
 public:
  explicit TitleRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setMinimumSectionSize(1);
    setResizeContentsPrecision(RowsJudgedForWidth);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    painter->fillRect(rect, palette().color(QPalette::Mid));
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
    return {width + 2, static_cast<int>(lines.size()) * (QFontInfo(font()).pixelSize() + 2) + RowPadding};
  }

 private:
  QString TitleOf(int section) const { return model()->headerData(section, Qt::Horizontal).toString(); }
};

}  // namespace

Grid::Grid(const char* name, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), cells_(new GridModel(this)) {
  setObjectName(name);
  setHorizontalHeader(new TitleRow(this));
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

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grid::TitleClicked);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::ColumnsMoved);
  connect(cells_, &GridModel::rowsRemoved, this, &Grid::clearSpans);
}

void Grid::SetColumns(std::vector<GridColumn> columns) {
  const bool editable = std::ranges::any_of(columns, &GridColumn::editable);
  setSelectionBehavior(editable ? SelectItems : SelectRows);
  cells_->SetColumns(std::move(columns));
  for (int column = 0; column < cells_->columnCount(); ++column) SetColumnWidth(column, cells_->Column(column).width);
}

void Grid::SetColumnWidth(int column, int width) {
  setColumnHidden(column, width == 0);
  if (width > 0) setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
}

void Grid::WidenColumnsToTexts() {
  for (int column = 0; column < cells_->columnCount(); ++column)
    if (!isColumnHidden(column)) setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
}

void Grid::StretchColumn(int column) { horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch); }

void Grid::MergeDown(int row, int column, int rowCount) {
  if (rowCount > 1) setSpan(row, column, rowCount, 1);
}

int Grid::FullHeight() const {
  const int titles = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
  return titles + verticalHeader()->length() + 2 * frameWidth();
}

void Grid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dx != 0) Q_EMIT ColumnsMoved();
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QModelIndex edited = currentIndex();
  const auto* box = qobject_cast<QLineEdit*>(editor);
  const bool stored = box && box->text() == edited.data().toString();
  QTableView::closeEditor(editor, hint);
  const QModelIndex below = edited.siblingAtRow(edited.row() + 1);
  if (hint == QAbstractItemDelegate::SubmitModelCache && stored && below.isValid()) setCurrentIndex(below);
}

}  // namespace sorvane
