#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>
#include <QStringList>

#include "sorvane/foundation/ui/RichText.h"

namespace sorvane {

struct GridColumn {
  QString title;   // "\n" or "\r" breaks it into lines; always centred
  int width = 64;  // 0 hides the column
  Qt::Alignment alignment = Qt::AlignHCenter;
  bool editable = false;  // the user may type a whole number into its cells
  bool bold = false;
};

// What a cell shows besides or instead of its plain text.
struct CellLook {
  std::optional<RichText> rich;
  std::optional<bool> checked;  // set when the cell is a check box
  bool locked = false;          // the user cannot change the cell
  QImage picture;
  QColor background;
  QColor foreground;
  QColor rightEdge;  // of a 2-pixel line on the cell's right edge
};

// The cells of a grid. Rows count from 0 and do not include the titles. A plain cell costs no more than its text,
// so a list may hold a hundred thousand rows. Texts are shown as they stand and are never read as markup.
class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Replaces the columns and drops every row.
  void SetColumns(std::vector<GridColumn> columns);
  const GridColumn& Column(int column) const { return columns_.at(column); }
  void SetTitle(int column, const QString& title);

  // Replaces all rows by `count` empty ones.
  void ResetRows(int count = 0);
  // Replaces all rows by these texts. Columns that a row does not reach stay empty.
  void SetRows(const std::vector<QStringList>& rows);
  // The texts of a row, asked for when the row is first shown or looked at.
  using RowTexts = std::function<QStringList(int row)>;
  // Replaces all rows by `count` rows whose texts `texts` gives, each once, when they are first needed: a long list
  // costs little more than the rows that are seen. `texts` must give the same while the rows stand.
  void SetRows(int count, RowTexts texts);
  void AppendRow(const QStringList& texts);

  // The cell's text; of a rich cell the bare text.
  const QString& Text(int row, int column) const { return CellAt(row, column).text; }
  void SetText(int row, int column, const QString& text);
  void SetRichText(int row, int column, RichText text);

  // Makes the cell a check box, if it is none yet, and sets it. Sends no `CheckBoxClicked`.
  void SetChecked(int row, int column, bool checked);
  bool IsChecked(int row, int column) const { return Look(row, column).checked.value_or(false); }
  // A locked cell is not changed by clicks or typing.
  void SetLocked(int row, int column, bool locked);
  // With `true` a click on a box only asks for the change: the box keeps what it shows until its owner sets it, so
  // that the grid never draws a guess of its own while the owner's rules decide, or while a refusal's message is up.
  void SetBoxesKeptByOwner(bool kept) { boxesKeptByOwner_ = kept; }

  // The picture is centred, and made smaller when the cell needs it.
  void SetPicture(int row, int column, const QImage& picture);
  // An invalid colour keeps the grid's own.
  void SetColors(int row, int column, const QColor& background, const QColor& foreground = {});
  void SetRightEdge(int row, int column, const QColor& color);
  const CellLook& Look(int row, int column) const;

  // Is asked before a typed text is stored; the cell keeps its text when it answers false.
  using Validator = std::function<bool(int row, int column, const QString& text)>;
  void SetValidator(Validator validator) { validator_ = std::move(validator); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The user's changes come in here: `Qt::CheckStateRole` for a click on a box, `Qt::EditRole` for a typed text.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 Q_SIGNALS:
  // The user changed a box; it already holds `checked`, unless its owner keeps the boxes.
  void CheckBoxClicked(int row, int column, bool checked);
  // The user typed another text into the cell; it is already stored.
  void CellEdited(int row, int column);

 private:
  struct Cell {
    QString text;
    std::unique_ptr<CellLook> look;
  };
  using Row = std::vector<Cell>;

  const Cell& CellAt(int row, int column) const { return RowAt(row).at(column); }
  // The row, its cells made first if they are still to be asked for.
  Row& RowAt(int row) const;
  Row MakeRow(const QStringList& texts) const;
  void RemoveRows();
  void ChangeLook(int row, int column, const std::function<void(CellLook&)>& change);

  std::vector<GridColumn> columns_;
  mutable std::vector<Row> rows_;  // a row without cells has them still to come from `rowTexts_`
  RowTexts rowTexts_;
  Validator validator_;
  bool boxesKeptByOwner_ = false;
};

}  // namespace sorvane
