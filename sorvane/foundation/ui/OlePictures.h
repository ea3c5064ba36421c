#pragma once

#include <QImage>

namespace sorvane {

// A picture read from a file: bitmap, JPEG, GIF, icon or cursor. The kind is told by the first bytes, never by the
// file's name, and no other decoder gets to see a file from outside. Anything else, metafiles included, and any
// damaged file leave the picture empty (`isNull`).
class TOleBITMAP : public QImage {
 public:
  TOleBITMAP() = default;
  explicit TOleBITMAP(const QString& path);

  void LoadFromStream(QIODevice& stream);
};

}  // namespace sorvane
