/*
 * Chooses a decoder by the first eight bytes of a stream and keeps what it reads as the image
 * itself; the constructor only opens the file and passes it on.
 */
#include "sorvane/foundation/ui/OlePictures.h"

#include <string_view>

#include <QFile>
#include <QImageReader>

namespace sorvane {
namespace {

using namespace std::string_view_literals;

constexpr int HeadSize = 8;

struct PictureKind {
  std::string_view head;
  const char* format;
};

// The sv literals keep their length, so a zero byte does not end a head early.
constexpr PictureKind Kinds[] = {
    {"BM"sv, "bmp"},
    {"\0\0\1\0"sv, "ico"},
    {"\0\0\2\0\1\0\x20\x20"sv, "cur"},
    {"\xFF\xD8\xFF\xE0"sv, "jpeg"},
    {"\xFF\xD8\xFF\xE1"sv, "jpeg"},
    {"GIF8"sv, "gif"},
};

}  // namespace

TOleBITMAP::TOleBITMAP(const QString& path) {
  QFile file(path);
  if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) LoadFromStream(file);
}

void TOleBITMAP::LoadFromStream(QIODevice& stream) {
  QImage picture;
  // Peeking leaves the bytes in the stream, so the decoder still starts at the first one.
  const std::string head = stream.peek(HeadSize).toStdString();
  for (const PictureKind& kind : Kinds) {
    if (head.size() < HeadSize || !head.starts_with(kind.head)) continue;
    QImageReader reader(&stream, kind.format);
    reader.setAutoDetectImageFormat(false);
    picture = reader.read();
  }
  // Runs also when nothing was read, so a failed load clears an earlier picture.
  swap(picture);
}

}  // namespace sorvane
