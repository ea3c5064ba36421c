/*
 * Paints the product picture itself and leaves the changing texts to child labels. paintEvent()
 * fills the top of the panel with a banner, and the layout's top margin keeps the labels below it;
 * both rest on BannerHeight, so they move together. SetTexts() and SetStatusText() touch only the
 * labels.
 */
#include "sorvane/import/ui/ProductPanel.h"

#include <QPainter>
#include <QVBoxLayout>

#include "sorvane/foundation/ui/Controls.h"

namespace sorvane {
namespace {

constexpr QSize PanelSize(360, 246);
constexpr int BannerHeight = 140;
constexpr int StatusWidth = 280;

void SetTextColor(QWidget& label, const QColor& color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  label.setPalette(palette);
}

// A family tree that branches to the right.
void DrawAncestors(QPainter& painter, QPointF horse, qreal spread, int generations) {
  painter.drawEllipse(horse, 1.5, 1.5);
  if (generations == 0) return;
  for (const qreal side : {-spread, spread}) {
    const QPointF parent = horse + QPointF(30, side);
    painter.drawLine(horse, parent);
    // Half the spread for each further generation keeps neighbouring branches from crossing.
    DrawAncestors(painter, parent, spread / 2, generations - 1);
  }
}

}  // namespace

ProductPanel::ProductPanel(QWidget* parent)
    : QWidget(parent),
      lblUserName_(PlainLabel("lblUserName")),
      lblEdition_(PlainLabel("lblEdition")),
      lblVersion_(PlainLabel("lblVersion")),
      lblStatus_(PlainLabel("lblStatus")) {
  QLabel* notice = PlainLabel("lblNotice", "データベースに新しい項目を追加中です。しばらくお待ち下さい。");
  notice->setWordWrap(true);
  SetFont(*notice, 11);
  SetTextColor(*notice, Qt::red);
  SetFont(*lblVersion_, 14, QFont::Bold);
  SetTextColor(*lblVersion_, Qt::red);
  lblStatus_->setMinimumWidth(StatusWidth);  // and the panel's whole width for a longer status

  auto* column = new QVBoxLayout(this);
  // The top margin is the banner and 8 pixels of air.
  column->setContentsMargins(10, BannerHeight + 8, 10, 8);
  column->addLayout(RowOf({lblUserName_, Stretch, lblEdition_, lblVersion_}));
  column->addStretch();
  column->addWidget(notice);
  column->addWidget(lblStatus_);
  setMinimumSize(PanelSize);
}

void ProductPanel::SetTexts(const QString& userName, const QString& edition, const QString& version) {
  lblUserName_->setText(userName);
  lblEdition_->setText(edition);
  lblVersion_->setText(version);
}

void ProductPanel::SetStatusText(const QString& text) { lblStatus_->setText(text); }

void ProductPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRect banner(0, 0, width(), BannerHeight);
  QLinearGradient turf(banner.topLeft(), banner.bottomRight());
  turf.setStops({{0, QColor(0x0B, 0x3D, 0x2E)}, {1, QColor(0x2A, 0x80, 0x55)}});
  painter.fillRect(banner, turf);
  painter.setPen(Qt::darkGray);
  // An outline drawn with a pen reaches one pixel past its rectangle at the right and bottom.
  // Without the adjustment those two sides would fall outside the panel.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  // Switched on only after the frame, whose straight lines stay sharp without it.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(255, 255, 255, 80));
  // Five steps of 30 end 15 pixels from the right edge. The offsets 32, 16, 8, 4 and 2 add up to
  // 62, which fits the 70 pixels above and below the middle of the banner.
  DrawAncestors(painter, QPointF(width() - 165, BannerHeight / 2.0), 32, 5);

  QFont title = font();
  title.setPixelSize(26);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(banner.adjusted(20, 0, 0, 0), Qt::AlignVCenter, "血統ソルヴァーン X");
}

}  // namespace sorvane
