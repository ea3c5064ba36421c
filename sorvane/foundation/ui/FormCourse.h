#pragma once

#include <QWidget>

class QLabel;

namespace sorvane {

// The borderless window that shows a course picture at full size while the pointer rests on its thumbnail.
class TfrmCourse : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmCourse(QWidget* owner);

  // Also sizes the window: the picture and a black line around it.
  void SetPicture(const QImage& picture);
  // Shows the window to the left of `thumbnail`, or as near to that as the screen allows. It takes no focus.
  void ShowBeside(const QWidget& thumbnail);

 private:
  QLabel* imgCourse_;
};

}  // namespace sorvane
