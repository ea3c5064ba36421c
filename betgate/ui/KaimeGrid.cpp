#include "betgate/ui/KaimeGrid.h"

#include <span>

#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "betgate/Confirmation.h"
#include "betgate/IpatCodes.h"

namespace betgate {
namespace {

constexpr QMargins CellMargins(2, 3, 4, 2);
constexpr int NumberColumn = 0;

enum class Content { Number, Status, Jo, Race, Kaime, Kingaku };

struct Column {
  Content content;
  const char* title;
  int width;  // at least; 0 hides the column
  Qt::AlignmentFlag alignment;
};

constexpr Column NormalColumns[] = {
    {Content::Number, "No.", 36, Qt::AlignRight},   {Content::Status, "ｽﾃｰﾀｽ", 0, Qt::AlignHCenter},
    {Content::Jo, "場名", 40, Qt::AlignHCenter},    {Content::Race, "ﾚｰｽ", 32, Qt::AlignHCenter},
    {Content::Kaime, "買い目", 272, Qt::AlignLeft}, {Content::Kingaku, "金額", 64, Qt::AlignRight},
};

constexpr Column Win5Columns[] = {
    {Content::Number, "No.", 36, Qt::AlignRight},
    {Content::Status, "ｽﾃｰﾀｽ", 0, Qt::AlignHCenter},
    {Content::Kaime, "買い目", 318, Qt::AlignLeft},
    {Content::Kingaku, "金額", 64, Qt::AlignRight},
};

QString CellText(const Confirmation::Row& row, int number, Content content) {
  switch (content) {
    case Content::Number: return QString::number(number);
    case Content::Status: return GetStatusCaption(row.status);
    case Content::Jo: return row.joName;
    case Content::Race: return QString::number(row.raceNo);
    case Content::Kaime: return row.kaime;
    case Content::Kingaku: return FormatYen(row.kingaku);
  }
  return {};
}

QStandardItemModel* MakeModel(const Confirmation& confirmation, std::span<const Column> columns, QObject* parent) {
  auto* model = new QStandardItemModel(parent);
  QStringList titles;
  for (const Column& column : columns) titles << column.title;
  model->setHorizontalHeaderLabels(titles);

  for (const Confirmation::Row& row : confirmation.Rows()) {
    QList<QStandardItem*> cells;
    for (const Column& column : columns) {
      cells << new QStandardItem(CellText(row, model->rowCount() + 1, column.content));
      cells.last()->setTextAlignment(column.alignment | Qt::AlignVCenter);
    }
    model->appendRow(cells);
  }
  return model;
}

class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->fillRect(option.rect, index.column() == NumberColumn ? option.palette.button() : option.palette.base());
    painter->setFont(option.font);
    painter->setPen(option.palette.windowText().color());
    painter->drawText(option.rect - CellMargins, FlagsOf(index), TextOf(index));
  }

  // The view gives a rectangle when it asks how high a cell is in its column, and none when it asks how wide.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect room = option.rect.isValid() ? option.rect - CellMargins : QRect(0, 0, QWIDGETSIZE_MAX, 0);
    return option.fontMetrics.boundingRect(room, FlagsOf(index), TextOf(index)).size().grownBy(CellMargins);
  }

 private:
  static bool Wraps(const QModelIndex& index) { return index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft; }

  static int FlagsOf(const QModelIndex& index) {
    return index.data(Qt::TextAlignmentRole).toInt() | (Wraps(index) ? Qt::TextWordWrap : Qt::TextSingleLine);
  }

  // A line may break behind a separator, but never inside a horse number.
  static QString TextOf(const QModelIndex& index) {
    QString text = index.data().toString();
    for (const QString separator : {",", "-", ">"}) text.replace(separator, separator + u'\u200B');
    return text;
  }
};

}  // namespace

QString FormatYen(qint64 yen) { return QLocale(QLocale::Japanese).toString(yen); }

KaimeGrid::KaimeGrid(const Confirmation& confirmation, QWidget* parent) : QTableView(parent) {
  const std::span<const Column> columns =
      confirmation.Mode() == TohyoMode::Win5 ? std::span<const Column>(Win5Columns) : NormalColumns;
  setModel(MakeModel(confirmation, columns, this));
  setItemDelegate(new CellDelegate(this));
  setSelectionMode(NoSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  for (int i = 0; i < std::ssize(columns); ++i) {
    resizeColumnToContents(i);
    setColumnWidth(i, std::max(columnWidth(i), columns[i].width));
    setColumnHidden(i, columns[i].width == 0);
    if (columns[i].content == Content::Kaime) horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
  }
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &QTableView::resizeRowsToContents);
}

}  // namespace betgate
