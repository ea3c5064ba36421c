#pragma once

#include <vector>

#include <QColor>
#include <QString>

class QPainter;
class QRect;

namespace sorvane {

// How a piece of text departs from the font and the colour of its cell.
struct TextStyle {
  int pixelSize = 0;  // 0 keeps the cell's size
  bool bold = false;
  QColor color = {};  // an invalid colour keeps the cell's
};

// A stretch of a line, in pixels from the cell's left margin. Texts in equal slots line up from row to row.
struct TextSlot {
  int left = 0;
  int width = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// Lines of styled text for a grid cell. The styles travel beside the text and never inside it, so a name from a
// record needs no escaping: whatever it holds is shown as it stands.
class RichText {
 public:
  // Adds `text` behind the line's earlier pieces; together they follow the cell's alignment.
  RichText& Add(const QString& text, const TextStyle& style = {});
  // Puts `text` into a slot of the line.
  RichText& Put(const TextSlot& slot, const QString& text, const TextStyle& style = {});
  RichText& NewLine();

  // The bare text: pieces in slots are set apart by a blank, lines by "\n".
  QString PlainText() const;

  // Draws with the painter's font and pen, centred vertically. A text that is too wide for its place is set in
  // narrower letters, as a racing paper does, instead of being cut off.
  void Paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const;

  // One line for each part of `text` between "\n" or "\r".
  static RichText FromLines(const QString& text, const TextStyle& style = {});

 private:
  struct Piece {
    QString text;
    TextStyle style;
    TextSlot slot;  // of width 0 for a piece that flows
  };
  using Line = std::vector<Piece>;

  static void PaintLine(QPainter& painter, const Line& line, const QRect& rect, int baseline, Qt::Alignment alignment);

  std::vector<Line> lines_{1};
};

}  // namespace sorvane
