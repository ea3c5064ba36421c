// The pictures that the stand-in controls hand out, as the bytes of their files.
#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

// A BMP file of the silks that words such as 赤，白一本輪，袖青 describe; plain grey ones when they name no colour.
QByteArray SilksPicture(const QString& words);

// A GIF file of a course, with the stretch that a race of that distance covers and its start and finish.
QByteArray CoursePicture(int distance, int trackCode);

}  // namespace standin
