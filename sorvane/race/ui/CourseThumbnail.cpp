#include "sorvane/race/ui/CourseThumbnail.h"

#include <QEvent>

#include "sorvane/foundation/ui/FormCourse.h"
#include "sorvane/foundation/ui/OlePictures.h"

namespace sorvane {

CourseThumbnail::CourseThumbnail(QSize size, QWidget* parent) : QLabel(parent), frmCourse_(new TfrmCourse(this)) {
  setObjectName("imgCourse");
  setFixedSize(size);
  setAlignment(Qt::AlignCenter);
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  hide();
}

void CourseThumbnail::Load(const QString& path) {
  const TOleBITMAP picture(path);
  if (picture.isNull()) return hide();
  QImage small = picture.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  small.setDevicePixelRatio(devicePixelRatioF());
  setPixmap(QPixmap::fromImage(small));
  frmCourse_->SetPicture(picture);
  show();
}

bool CourseThumbnail::event(QEvent* event) {
  if (event->type() == QEvent::Enter) frmCourse_->ShowBeside(*this);
  if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) frmCourse_->hide();
  return QLabel::event(event);
}

}  // namespace sorvane
