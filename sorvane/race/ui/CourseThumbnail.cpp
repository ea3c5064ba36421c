/*
 * Shows a scaled copy of a picture inside a fixed frame and hands the unscaled picture to a second
 * window. That window stands beside the label while the pointer is over it.
 */
#include "sorvane/race/ui/CourseThumbnail.h"

#include <QEvent>

#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/FormCourse.h"
#include "sorvane/foundation/ui/OlePictures.h"

namespace sorvane {

CourseThumbnail::CourseThumbnail(QSize size, QWidget* parent) : QLabel(parent), frmCourse_(new TfrmCourse(this)) {
  setObjectName("imgCourse");
  setFixedSize(size);
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  KeepRoomWhenHidden(*this);
  hide();
}

void CourseThumbnail::Load(const QString& path) {
  const TOleBITMAP picture(path);
  if (picture.isNull()) return hide();
  // The room is bounded by the picture's own size, so a small picture is not blown up to fill the
  // frame.
  const QSize room = contentsRect().size().boundedTo(picture.size());
  QImage thumbnail = picture.scaled(room * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  thumbnail.setDevicePixelRatio(devicePixelRatioF());
  setPixmap(QPixmap::fromImage(thumbnail));
  frmCourse_->SetPicture(picture);
  show();
}

bool CourseThumbnail::event(QEvent* event) {
  if (event->type() == QEvent::Enter) frmCourse_->ShowBeside(*this);
  // A label hidden under the pointer must take the window along, so Hide closes it just as Leave
  // does.
  if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) frmCourse_->hide();
  return QLabel::event(event);
}

}  // namespace sorvane
