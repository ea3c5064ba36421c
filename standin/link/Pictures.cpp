/*
 * Draws two kinds of picture pixel by pixel and returns each as the complete bytes of a file,
 * without an image library. SilksPicture asks ClothAt and InPattern what lies at a pixel of a 48
 * by 48 square and writes a BMP. CoursePicture asks CourseInkAt for a palette index at each pixel
 * of a 240 by 120 field and wraps the indices in a GIF. Both build their headers with
 * AppendLittleEndian, and no state is kept between calls.
 */
#include "standin/link/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <QStringList>

namespace standin {
namespace {

using Colour = std::uint32_t;  // 0xRRGGBB

// Only the low `size` bytes of a value survive, lowest first. With size 3 the colour 0x2040D0
// becomes D0 40 20, the blue-green-red order of a BMP pixel; with size 1 a shifted colour is cut
// down to one channel.
void AppendLittleEndian(QByteArray& bytes, int size, std::initializer_list<std::uint32_t> values) {
  for (const std::uint32_t value : values) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  }
}

// Silks

constexpr int SilksSize = 48;  // a multiple of 4, so rows need no padding
constexpr Colour White = 0xFFFFFF;
constexpr Colour Outline = 0x404040;

// The order of the table decides, not that of the words: a text that names two colours gets the
// one listed first.
Colour ColourNamedIn(const QString& words, Colour fallback) {
  static constexpr std::pair<const char*, Colour> Colours[]{
      {"白", White},    {"黒", 0x202020}, {"赤", 0xE02020}, {"青", 0x2040D0}, {"黄", 0xF8E020},   {"緑", 0x109040},
      {"桃", 0xF890C0}, {"紫", 0x8030B0}, {"茶", 0x905020}, {"鼠", 0x989898}, {"水色", 0x80D0F8}, {"海老", 0x801830}};
  for (const auto& [name, colour] : Colours) {
    if (words.contains(name)) return colour;
  }
  return fallback;
}

// x counts from the middle of the picture, y from its top.
bool InPattern(const QString& words, int x, int y) {
  if (words.contains("一本輪")) return y >= 22 && y < 30;
  if (words.contains("二本輪")) return (y >= 17 && y < 22) || (y >= 28 && y < 33);
  // Has to be tested before the plain 襷, which this word contains.
  if (words.contains("十字襷")) return std::abs(std::abs(y - 25) - std::abs(x) * 3 / 2) < 4;
  if (words.contains("襷")) return std::abs(y - 25 + x * 3 / 2) < 5;
  if (words.contains("縦縞")) return (x + 26) / 4 % 2 == 0;
  if (words.contains("元禄")) return ((x + 24) / 6 + y / 6) % 2 == 0;
  return std::abs(y - 20 - std::abs(x)) < 4;
}

enum class Cloth { None, Body, Sleeve };

// The body reaches 11 pixels to either side, with a notch for the neck: it starts at y = 9 for x =
// 0 and at y = 6 from |x| = 3 on. A sleeve falls by one pixel a column at its top and by five at
// its bottom, so |x| = 12 covers y 7 to 17.
Cloth ClothAt(int x, int y) {
  const int out = std::abs(x);
  if (out <= 11) return y >= 6 + std::max(0, 3 - out) && y <= 44 ? Cloth::Body : Cloth::None;
  const int drop = y - 6 - (out - 11);
  return out <= 21 && drop >= 0 && y <= 12 + (out - 11) * 5 && y <= 38 ? Cloth::Sleeve : Cloth::None;
}

// Course

constexpr int CourseWidth = 240;
constexpr int CourseHeight = 120;
constexpr double Straight = 110;
constexpr double Radius = 46;
constexpr double Lap = 2 * Straight + 2 * std::numbers::pi * Radius;
constexpr double MetresPerLap = 2000;

// The values go into the GIF as palette indices, so their order has to match Inks.
enum Ink : char { Paper, Infield, Idle, Turf, Sand, Start, Finish, InkCount = 8 };
constexpr std::array<Colour, InkCount> Inks{White, 0xE6F2DC, 0xD4D4D4, 0x3C9A46, 0xB98A52, 0x2040D0, 0xE02020};

// x and y count from the middle of the picture. The race runs clockwise to a finish on the lower straight.
Ink CourseInkAt(double x, double y, int distance, Ink surface) {
  // Zero along the straights, so that one formula gives the distance from the centre line there
  // and in the bends.
  const double beyond = std::max(std::abs(x) - Straight / 2, 0.0);
  const double offTrack = std::hypot(beyond, y) - Radius;
  if (std::abs(offTrack) > 6.9) return offTrack < 0 ? Infield : Paper;

  // How far the point lies before the left end of the lower straight.
  const double bend = Radius * std::atan2(beyond, y);
  const double halfLap = Straight + std::numbers::pi * Radius;
  double before = y > 0 ? x + Straight / 2 : halfLap + Straight / 2 - x;
  if (beyond > 0) before = x > 0 ? Straight + bend : Lap - bend;

  // The finish lies 20 pixels before the end of the straight, at x = -35. The added lap keeps fmod
  // from a negative argument.
  const double toRun = std::fmod(before - 20 + Lap, Lap);
  const double length = distance * Lap / MetresPerLap;
  if (toRun < 3) return Finish;
  // A start more than a lap away wraps: 2400 m are 1.2 laps, so it stands 0.2 laps before the
  // finish while the whole track takes the surface colour.
  if (std::abs(toRun - std::fmod(length, Lap)) < 1.5) return Start;
  return toRun < length ? surface : Idle;
}

// Codes of eight bits, with the table cleared before it could outgrow them: valid LZW without any compressing.
void AppendGifPixels(QByteArray& gif, const QByteArray& pixels) {
  constexpr char MinimumCodeSize = 7;
  constexpr char Clear = '\x80';
  constexpr char End = '\x81';
  // New table entries begin at 130, after Clear and End. The 120 codes of a run add 119 of them,
  // up to 248, so codes stay eight bits wide and each fills one byte.
  constexpr int Run = 120;
  gif += MinimumCodeSize;
  for (qsizetype at = 0; at < pixels.size(); at += Run) {
    const QByteArray block = Clear + pixels.mid(at, Run);
    gif += static_cast<char>(block.size()) + block;
  }
  gif.append('\1').append(End).append('\0');
}

}  // namespace

QByteArray SilksPicture(const QString& words) {
  const QStringList parts = words.split(u'，');
  const Colour body = ColourNamedIn(parts.value(0), 0xD8D8D8);
  const Colour pattern = ColourNamedIn(parts.value(1), body);
  const Colour sleeves = ColourNamedIn(parts.value(2), body);
  const auto colourAt = [&](int x, int y) {
    const Cloth cloth = ClothAt(x, y);
    if (cloth == Cloth::Sleeve) return sleeves;
    if (cloth == Cloth::Body) return InPattern(parts.value(1), x, y) ? pattern : body;
    const std::array around{ClothAt(x - 1, y), ClothAt(x + 1, y), ClothAt(x, y - 1), ClothAt(x, y + 1)};
    return std::ranges::count(around, Cloth::None) < 4 ? Outline : White;
  };

  constexpr std::uint32_t HeaderSize = 54;
  constexpr std::uint32_t PixelSize = 3 * SilksSize * SilksSize;
  QByteArray bmp = "BM";
  AppendLittleEndian(bmp, 4, {HeaderSize + PixelSize, 0, HeaderSize, 40, SilksSize, SilksSize});
  AppendLittleEndian(bmp, 2, {1, 24});
  AppendLittleEndian(bmp, 4, {0, PixelSize, 0, 0, 0, 0});
  // A positive height in the header means that the rows are stored from the bottom up.
  for (int y = SilksSize - 1; y >= 0; --y) {
    for (int x = -SilksSize / 2; x < SilksSize / 2; ++x) AppendLittleEndian(bmp, 3, {colourAt(x, y)});
  }
  return bmp;
}

QByteArray CoursePicture(int distance, int trackCode) {
  const bool turf = trackCode <= 22 || (trackCode >= 51 && trackCode <= 59) || trackCode == 91;
  const bool leftHanded = (trackCode >= 11 && trackCode <= 16) || trackCode == 23 || trackCode > 90;
  QByteArray pixels;
  for (int y = -CourseHeight / 2; y < CourseHeight / 2; ++y) {
    for (int x = -CourseWidth / 2; x < CourseWidth / 2; ++x) {
      pixels += CourseInkAt(leftHanded ? -x : x, y, distance, turf ? Turf : Sand);
    }
  }

  QByteArray gif = "GIF87a";
  AppendLittleEndian(gif, 2, {CourseWidth, CourseHeight});
  AppendLittleEndian(gif, 1, {0xF2, 0, 0});  // a global table of eight colours follows
  for (const Colour ink : Inks) AppendLittleEndian(gif, 1, {ink >> 16, ink >> 8, ink});
  gif += ',';
  AppendLittleEndian(gif, 2, {0, 0, CourseWidth, CourseHeight});
  gif += '\0';
  AppendGifPixels(gif, pixels);
  return gif + ';';
}

}  // namespace standin
