#pragma once

#include <QStyledItemDelegate>

namespace sorvane {

class GridModel;

// Draws the cells of a `GridModel`, works its check boxes and supplies the editor for its numbers.
class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // The blank between a cell's edge and its text.
  static constexpr int Margin = 3;

  GridDelegate(const GridModel& model, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  // A click anywhere in the cell, or the space bar, flips its box.
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  const GridModel& model_;
  mutable bool storing_ = false;
};

}  // namespace sorvane
