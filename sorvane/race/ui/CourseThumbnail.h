#pragma once

#include <QLabel>

namespace sorvane {

class TfrmCourse;

// A small picture of the course. While the pointer rests on it, the course window shows it at full size.
class CourseThumbnail : public QLabel {
  Q_OBJECT

 public:
  explicit CourseThumbnail(QSize size, QWidget* parent = nullptr);

  // Shows the picture in that file. Without one the thumbnail hides, and keeps its place.
  void Load(const QString& path);

 protected:
  bool event(QEvent* event) override;

 private:
  TfrmCourse* frmCourse_;
};

}  // namespace sorvane
