/*
 * Collects styled pieces line by line and paints them into a cell. Add, Put and NewLine work on
 * the last line; Paint settles the height and place of the lines, and PaintLine then sets the
 * pieces of each one, either in a running flow or in slots of their own. Measuring and drawing
 * both take their font from FontOf, so the widths that decide scale and position match what is
 * drawn.
 */
#include "sorvane/foundation/ui/RichText.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace sorvane {
namespace {

constexpr int LineGap = 2;
// Above the first line and below the last together.
constexpr int LeastMargins = 4;
// Narrower letters than this cannot be read; a longer text ends in an ellipsis.
constexpr double NarrowestScale = 0.55;
// The part of a Japanese letter's square that lies above the baseline.
constexpr double AscentShare = 0.88;

QFont FontOf(QFont font, const TextStyle& style) {
  if (style.pixelSize > 0) font.setPixelSize(style.pixelSize);
  if (style.bold) font.setBold(true);
  return font;
}

double WidthOf(const QPainter& painter, const QString& text, const TextStyle& style) {
  return QFontMetricsF(FontOf(painter.font(), style)).horizontalAdvance(text);
}

// A text 200 wide in a room of 150 gets 0.75; one 400 wide would need 0.375 and gets 0.55, so it
// still does not fit and DrawText has to shorten it.
double ScaleToFit(double width, double room) { return width > room ? std::max(room / width, NarrowestScale) : 1.0; }

double AlignedLeft(double left, double room, double width, Qt::Alignment alignment) {
  // A text wider than its room has no spare and starts at the left whatever the alignment. Whole
  // pixels are kept otherwise: 61.5 centred in 100 leaves 38.5, and the text moves by 19.
  const double spare = std::max(room - width, 0.0);
  if (alignment & Qt::AlignRight) return left + std::floor(spare);
  if (alignment & Qt::AlignHCenter) return left + std::floor(spare / 2);
  return left;
}

void DrawText(QPainter& painter, const QString& text, const TextStyle& style, QPointF origin, double scale,
              double room) {
  painter.save();
  painter.setFont(FontOf(painter.font(), style));
  if (style.color.isValid()) painter.setPen(style.color);
  painter.translate(origin);
  painter.scale(scale, 1);
  // Above the lower limit the text fits by its scale, and eliding could cut it for a rounding
  // error. The room is divided by the scale because elidedText measures unscaled letters: 150
  // pixels at 0.55 hold about 272.
  const bool mayOverflow = scale <= NarrowestScale;
  painter.drawText(QPointF(),
                   mayOverflow ? QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, room / scale) : text);
  painter.restore();
}

}  // namespace

RichText& RichText::Add(const QString& text, const TextStyle& style) { return Put({}, text, style); }

RichText& RichText::Put(const TextSlot& slot, const QString& text, const TextStyle& style) {
  lines_.back().push_back({text, style, slot});
  return *this;
}

RichText& RichText::NewLine() {
  lines_.emplace_back();
  return *this;
}

RichText RichText::FromLines(const QString& text, const TextStyle& style) {
  RichText rich;
  // NewLine comes before each Add below, so the line that a new RichText starts with would stay as
  // a blank one on top.
  rich.lines_.clear();
  for (const QString& line : QString(text).replace('\r', '\n').split('\n')) rich.NewLine().Add(line, style);
  return rich;
}

QString RichText::PlainText() const {
  QStringList texts;
  for (const Line& line : lines_) {
    QString text;
    for (const Piece& piece : line) {
      // Empty slots leave no double blank: slots holding "1", "" and "A" give "1 A".
      if (piece.slot.width > 0 && !text.isEmpty() && !piece.text.isEmpty()) text += ' ';
      text += piece.text;
    }
    texts << text;
  }
  return texts.join('\n');
}

void RichText::Paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const {
  // QFontInfo gives a size in pixels even for a font set in points, whose own pixelSize() is -1.
  const int cellSize = QFontInfo(painter.font()).pixelSize();
  const auto sizeOf = [cellSize](const Line& line) {
    int size = line.empty() ? cellSize : 0;
    for (const Piece& piece : line) size = std::max(size, piece.style.pixelSize ? piece.style.pixelSize : cellSize);
    return size;
  };
  int letters = 0;
  for (const Line& line : lines_) letters += sizeOf(line);

  // The gaps between the lines give way before the margins and the letters do.
  const int gaps = static_cast<int>(lines_.size()) - 1;
  // Two lines of 12 in a height of 40 get the full gap of 2 and start 7 below the top; in a height
  // of 29 the gap is 1, and in 24 it is 0.
  const int gap = gaps > 0 ? std::clamp((rect.height() - LeastMargins - letters) / gaps, 0, LineGap) : 0;
  int top = rect.top() + std::max((rect.height() - letters - gap * gaps) / 2, 0);
  for (const Line& line : lines_) {
    const int size = sizeOf(line);
    // A first line at the very top is drawn even if it is too tall; a later one is left out unless
    // it fits whole. QRect's bottom() is the last row inside, hence the 1.
    if (top > rect.top() && top + size > rect.bottom() + 1) break;
    PaintLine(painter, line, rect, top + qRound(size * AscentShare), alignment);
    top += size + gap;
  }
}

void RichText::PaintLine(QPainter& painter, const Line& line, const QRect& rect, int baseline,
                         Qt::Alignment alignment) {
  // The flowing pieces share one scale, so their total width must be known before the first is
  // drawn. Pieces of 75 and 50 in a cell of 100 get 0.8, and the second starts at 60. Pieces in
  // slots neither count here nor move the flow.
  double flowWidth = 0;
  for (const Piece& piece : line)
    if (piece.slot.width == 0) flowWidth += WidthOf(painter, piece.text, piece.style);
  const double flowScale = ScaleToFit(flowWidth, rect.width());
  double flowLeft = AlignedLeft(rect.left(), rect.width(), flowWidth, alignment);

  for (const auto& [text, style, slot] : line) {
    if (text.isEmpty()) continue;
    const double width = WidthOf(painter, text, style);
    if (slot.width > 0) {
      const double left = AlignedLeft(rect.left() + slot.left, slot.width, width, slot.alignment);
      DrawText(painter, text, style, QPointF(left, baseline), ScaleToFit(width, slot.width), slot.width);
    } else {
      DrawText(painter, text, style, QPointF(flowLeft, baseline), flowScale, rect.right() + 1 - flowLeft);
      flowLeft += width * flowScale;
    }
  }
}

}  // namespace sorvane
