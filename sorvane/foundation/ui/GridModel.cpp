/*
 * Keeps the cells of a grid as texts, each with an optional look for colours, pictures and boxes.
 * Rows are given either as texts or as a count with a function that supplies them; in the second
 * case a row stays empty until `RowAt` first needs it. Changes by the program go through the
 * setters, which tell the view. Changes by the user enter through `setData`, which checks the
 * flags and the validator before it uses the same setters.
 */
#include "sorvane/foundation/ui/GridModel.h"

#include <algorithm>

namespace sorvane {

void GridModel::SetColumns(std::vector<GridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  // A row has as many cells as there were columns when it was made, so rows cannot outlive a
  // change of columns.
  rows_.clear();
  rowTexts_ = nullptr;
  endResetModel();
}

void GridModel::SetTitle(int column, const QString& title) {
  columns_.at(column).title = title;
  Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

// Each empty list becomes a row of blank cells.
void GridModel::ResetRows(int count) { SetRows(std::vector<QStringList>(count)); }

// Rows are removed and inserted rather than reset, so that the view keeps its column widths and sideways scrolling.
void GridModel::SetRows(const std::vector<QStringList>& rows) {
  RemoveRows();
  // The last row number is inclusive: five rows are announced as 0 to 4, and none would come out
  // as 0 to -1.
  if (rows.empty()) return;
  beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
  for (const QStringList& texts : rows) rows_.push_back(MakeRow(texts));
  endInsertRows();
}

void GridModel::SetRows(int count, RowTexts texts) {
  RemoveRows();
  if (count <= 0) return;
  beginInsertRows({}, 0, count - 1);
  // The supplier is stored after `RemoveRows`, which clears it, and before `endInsertRows`, when
  // the view may already ask for texts.
  rowTexts_ = std::move(texts);
  rows_.resize(static_cast<std::size_t>(count));
  endInsertRows();
}

void GridModel::RemoveRows() {
  if (!rows_.empty()) {
    beginRemoveRows({}, 0, rowCount() - 1);
    rows_.clear();
    endRemoveRows();
  }
  rowTexts_ = nullptr;
}

GridModel::Row& GridModel::RowAt(int row) const {
  Row& cells = rows_.at(row);
  // An empty row marks one that is not made yet. Once filled it is kept, so later changes to its
  // cells are not overwritten by the supplier.
  if (cells.empty() && rowTexts_) cells = MakeRow(rowTexts_(row));
  return cells;
}

void GridModel::AppendRow(const QStringList& texts) {
  beginInsertRows({}, rowCount(), rowCount());
  // Rows still waiting for their texts are made now, because the supplier is dropped next and they
  // would stay empty. After a `SetRows` with 1000 rows, the first append therefore builds all of
  // them.
  for (int row = 0; row < rowCount(); ++row) RowAt(row);
  rowTexts_ = nullptr;
  rows_.push_back(MakeRow(texts));
  endInsertRows();
}

GridModel::Row GridModel::MakeRow(const QStringList& texts) const {
  Row row(columns_.size());
  // `value` gives an empty text past the end of the list: two texts for three columns leave the
  // third blank, and surplus texts are ignored.
  for (int column = 0; column < columnCount(); ++column) row[column].text = texts.value(column);
  return row;
}

void GridModel::SetText(int row, int column, const QString& text) {
  Cell& cell = RowAt(row).at(column);
  cell.text = text;
  // The delegate prefers rich text to plain, so an old one would hide the new text.
  if (cell.look) cell.look->rich.reset();
  Q_EMIT dataChanged(index(row, column), index(row, column));
}

void GridModel::SetRichText(int row, int column, RichText text) {
  // The plain form is taken before `text` is moved away. It is what `data` returns for the cell,
  // and `ChangeLook` sends the one signal for both changes.
  RowAt(row).at(column).text = text.PlainText();
  ChangeLook(row, column, [&](CellLook& look) { look.rich = std::move(text); });
}

void GridModel::SetChecked(int row, int column, bool checked) {
  ChangeLook(row, column, [&](CellLook& look) { look.checked = checked; });
}

void GridModel::SetLocked(int row, int column, bool locked) {
  ChangeLook(row, column, [&](CellLook& look) { look.locked = locked; });
}

void GridModel::SetPicture(int row, int column, const QImage& picture) {
  ChangeLook(row, column, [&](CellLook& look) { look.picture = picture; });
}

void GridModel::SetColors(int row, int column, const QColor& background, const QColor& foreground) {
  ChangeLook(row, column, [&](CellLook& look) {
    look.background = background;
    look.foreground = foreground;
  });
}

void GridModel::SetRightEdge(int row, int column, const QColor& color) {
  ChangeLook(row, column, [&](CellLook& look) { look.rightEdge = color; });
}

const CellLook& GridModel::Look(int row, int column) const {
  // Cells without a look of their own share this one, so callers always get a valid reference.
  static const CellLook plain;
  const Cell& cell = CellAt(row, column);
  return cell.look ? *cell.look : plain;
}

void GridModel::ChangeLook(int row, int column, const std::function<void(CellLook&)>& change) {
  Cell& cell = RowAt(row).at(column);
  // A look is created at the first change, which keeps plain cells small in long lists.
  if (!cell.look) cell.look = std::make_unique<CellLook>();
  change(*cell.look);
  Q_EMIT dataChanged(index(row, column), index(row, column));
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // Cells of a table have no children, so any valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Both roles give the same text; `Grid::closeEditor` compares the typed text with it.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return Text(index.row(), index.column());
  if (const auto checked = Look(index.row(), index.column()).checked; checked && role == Qt::CheckStateRole)
    return *checked ? Qt::Checked : Qt::Unchecked;
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount()) return {};
  // The title row splits its titles at line feeds only.
  return QString(Column(section).title).replace('\r', '\n');
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const CellLook& look = Look(index.row(), index.column());
  // The lock comes first and rules out both ticking and typing. A box comes next, so a cell that
  // has one takes no typed text even in an editable column.
  if (look.locked) return shown;
  if (look.checked) return shown | Qt::ItemIsUserCheckable;
  return Column(index.column()).editable ? shown | Qt::ItemIsEditable : shown;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const int row = index.row();
  const int column = index.column();
  if (role == Qt::CheckStateRole && flags(index) & Qt::ItemIsUserCheckable) {
    const bool checked = value.toInt() == Qt::Checked;
    // When the owner keeps the boxes, the click is only reported, and the box stays as it is until
    // `SetChecked` is called.
    if (!boxesKeptByOwner_) SetChecked(row, column, checked);
    Q_EMIT CheckBoxClicked(row, column, checked);
    return true;
  }
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const QString text = value.toString();
  // Unchanged text counts as stored but reaches neither the validator nor the listeners of
  // `CellEdited`.
  if (text == Text(row, column)) return true;
  // A refusal returns before anything is stored, so the cell keeps its former text.
  if (validator_ && !validator_(row, column, text)) return false;
  SetText(row, column, text);
  Q_EMIT CellEdited(row, column);
  return true;
}

}  // namespace sorvane
