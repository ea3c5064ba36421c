/*
 * Paints a cell in layers and turns clicks, keys and typed text into calls of the model's
 * `setData`. `paint` takes text and look straight from the `GridModel` and draws the ground first,
 * then at most one kind of content. For edits the delegate changes nothing itself: the check state
 * and the text go to the model under different roles, and the model decides whether to take them.
 */
#include "sorvane/foundation/ui/GridDelegate.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "sorvane/foundation/ui/GridModel.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

constexpr int BoxSize = 14;
constexpr int EdgeWidth = 2;
constexpr int MaxDigits = 9;
// Out of 255, so the tint covers about 14 percent of the base colour.
constexpr int SelectionAlpha = 36;

void PaintCheckBox(QPainter& painter, const QStyleOptionViewItem& option, bool checked, bool locked) {
  const QColor accent = option.palette.color(QPalette::Highlight);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(locked ? 0.25 : 1);
  // In a cell of 40 by 20 at the origin the centre is (19, 9), so the drawing starts at (13, 3).
  // The outline then runs from 13.5 to 26.5 across and from 3.5 to 16.5 down, which is the exact
  // middle.
  painter.translate(option.rect.center() - QPoint(BoxSize / 2 - 1, BoxSize / 2 - 1));
  const bool focused = option.state & QStyle::State_HasFocus;
  painter.setPen(QPen(checked || focused ? accent : option.palette.color(QPalette::Dark), focused ? 2 : 1));
  painter.setBrush(checked ? accent : Qt::white);
  // The half pixel puts a line of width 1 on the middle of the pixels; on whole coordinates
  // antialiasing would smear it over two.
  painter.drawRoundedRect(QRectF(0.5, 0.5, BoxSize - 1, BoxSize - 1), 2, 2);
  if (!checked) return;
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({{3.5, 7.5}, {6, 10}, {10.5, 4}}));
}

void PaintPicture(QPainter& painter, const QRect& cell, const QImage& picture) {
  // A cell of 80 by 40 leaves room for 78 by 38. A picture of 156 by 38 shrinks to 78 by 19, while
  // one of 30 by 30 keeps its size, as pictures are not enlarged.
  const QSize room = cell.size() - QSize(2, 2);
  const bool fits = picture.width() <= room.width() && picture.height() <= room.height();
  QRect target({}, fits ? picture.size() : picture.size().scaled(room, Qt::KeepAspectRatio));
  target.moveCenter(cell.center());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, picture);
}

// The selection is a tint that leaves the text its colours, and a cell with a colour of its own alone.
void PaintGround(QPainter& painter, const QStyleOptionViewItem& option, const CellLook& look) {
  if (look.background.isValid()) {
    painter.fillRect(option.rect, look.background);
  } else if (option.state & QStyle::State_Selected) {
    QColor tint = option.palette.color(QPalette::Highlight);
    tint.setAlpha(SelectionAlpha);
    // The tint is translucent, so the base colour goes beneath it to give the same result whatever
    // was painted there before.
    painter.fillRect(option.rect, option.palette.base());
    painter.fillRect(option.rect, tint);
  }
  if (look.rightEdge.isValid())
    painter.fillRect(option.rect.adjusted(option.rect.width() - EdgeWidth, 0, 0, 0), look.rightEdge);
}

bool FlipsBox(const QEvent& event, const QRect& cell) {
  if (event.type() == QEvent::KeyPress) return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Space;
  // A click brings both a press and a release. Acting on both would flip the box back at once.
  if (event.type() != QEvent::MouseButtonRelease) return false;
  const auto& click = static_cast<const QMouseEvent&>(event);
  return click.button() == Qt::LeftButton && cell.contains(click.position().toPoint());
}

}  // namespace

GridDelegate::GridDelegate(const GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CellLook& look = model_.Look(index.row(), index.column());
  const QString& text = model_.Text(index.row(), index.column());
  const Qt::Alignment alignment = model_.Column(index.column()).alignment;
  // Centred text keeps clear of the edge by itself, so it gets nearly the full width of a narrow
  // column.
  const int margin = alignment & Qt::AlignHCenter ? 1 : Margin;
  const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);

  painter->save();
  // Text or pictures too large for the cell would otherwise run into its neighbours. The saved
  // painter state lifts the clip again at the end.
  painter->setClipRect(option.rect, Qt::IntersectClip);
  QFont font = option.font;
  if (model_.Column(index.column()).bold) font.setBold(true);
  painter->setFont(font);
  // The active palette group is named outright, so the text does not change colour when the window
  // loses the focus.
  painter->setPen(look.foreground.isValid() ? look.foreground : option.palette.color(QPalette::Active, QPalette::Text));
  PaintGround(*painter, option, look);
  // The order is a precedence: a cell with a check box shows neither picture nor text, and rich
  // text hides the plain text.
  if (look.checked)
    PaintCheckBox(*painter, option, *look.checked, look.locked);
  else if (!look.picture.isNull())
    PaintPicture(*painter, option.rect, look.picture);
  else if (look.rich)
    look.rich->Paint(*painter, textRect, alignment);
  else if (!text.isEmpty())
    RichText::FromLines(text).Paint(*painter, textRect, alignment);
  painter->restore();
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QStringList lines = QString(model_.Text(index.row(), index.column())).replace('\r', '\n').split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, option.fontMetrics.horizontalAdvance(line));
  const int lineHeight = QFontInfo(option.font).pixelSize() + 2;
  return {width + 2 * Margin + 1, static_cast<int>(lines.size()) * lineHeight + 2 * Margin};
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* editor = new TRightEdit("edtCell", MaxDigits, TRightEdit::Digits, parent);
  editor->setFrame(false);
  return editor;
}

// A validator that shows a message takes the focus from the editor, which would hand in its text a second time.
void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (storing_) return;
  // The flag is put back on every way out, even when the validator throws.
  const QScopedValueRollback storing(storing_, true);
  model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
  // The model withholds the checkable flag from locked cells and from those without a box, so
  // their events go on to the view.
  if (!(index.flags() & Qt::ItemIsUserCheckable) || !FlipsBox(*event, option.rect)) return false;
  const bool checked = model_.IsChecked(index.row(), index.column());
  return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace sorvane
