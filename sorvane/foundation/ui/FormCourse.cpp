/*
 * Fills a borderless picture window and places it beside a thumbnail; `SetPicture` comes before
 * `ShowBeside`, which works from the window's current size.
 */
#include "sorvane/foundation/ui/FormCourse.h"

#include <algorithm>

#include <QScreen>

#include "sorvane/foundation/ui/Controls.h"

namespace sorvane {

TfrmCourse::TfrmCourse(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::WindowTransparentForInput), imgCourse_(Named<QLabel>("imgCourse", this)) {
  setObjectName("frmCourse");
  setWindowTitle("当該コース図");
  setPalette(QPalette(Qt::black));
  imgCourse_->move(1, 1);
  resize(258, 202);
}

void TfrmCourse::SetPicture(const QImage& picture) {
  imgCourse_->setPixmap(QPixmap::fromImage(picture));
  imgCourse_->resize(picture.size());
  resize(picture.size() + QSize(2, 2));
}

void TfrmCourse::ShowBeside(const QWidget& thumbnail) {
  const QRect desktop = thumbnail.screen()->availableGeometry();
  const QPoint corner = thumbnail.mapToGlobal(QPoint(-width(), 0));
  // For a thumbnail at x 100 and a window 258 wide the corner is -158, so a desktop that begins at
  // 0 puts the window at 0.
  move(std::max(corner.x(), desktop.left()), std::min(corner.y(), desktop.bottom() - height()));
  show();
}

}  // namespace sorvane
