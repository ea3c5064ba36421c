#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "sorvane/foundation/Field.h"

namespace sorvane {

// Shift-JIS (code page 932) bytes that somebody else owns: a record, a field, a line of a file. Sizes and positions
// count bytes, and order is by unsigned bytes. Nothing converts to or from it silently but an ASCII literal.
class SjisView {
 public:
  constexpr SjisView() = default;
  constexpr explicit SjisView(std::string_view bytes) : bytes_(bytes) {}
  template <std::size_t Size>
  consteval SjisView(const char (&ascii)[Size]) : bytes_(ascii, Size - 1) {
    for (const char byte : bytes_) {
      if (byte & 0x80) throw "a literal that is not ASCII needs Sjis::FromText";
    }
  }

  constexpr std::string_view Bytes() const { return bytes_; }
  constexpr const char* data() const { return bytes_.data(); }
  constexpr int size() const { return static_cast<int>(bytes_.size()); }
  constexpr bool empty() const { return bytes_.empty(); }

  // The bytes of `field`: fewer, or none, where the text ends before it does.
  constexpr SjisView operator[](Field field) const {
    const int from = std::clamp(field.Offset(), 0, size());
    return SjisView({data() + from, static_cast<std::size_t>(std::clamp(field.length, 0, size() - from))});
  }
  // The first byte of `field`, or 0 where the text is too short.
  constexpr char Byte(Field field) const { return (*this)[field].empty() ? '\0' : *(*this)[field].data(); }
  constexpr SjisView Left(int count) const { return (*this)[{1, count}]; }
  // Everything behind the first `count` bytes.
  constexpr SjisView Drop(int count) const { return (*this)[{count + 1, size()}]; }
  constexpr bool StartsWith(SjisView head) const { return bytes_.starts_with(head.bytes_); }
  // Without half-width blanks and control bytes at either end. JTrim also takes full-width blanks.
  SjisView Trimmed() const;

  // The whole text as an integer: optional leading blanks and a sign, then decimal digits, or hexadecimal ones behind
  // "$" or "0x". Nothing when it is not a number or does not fit.
  std::optional<std::int64_t> ParseInt() const;
  std::int64_t ToInt64(std::int64_t fallback = 0) const { return ParseInt().value_or(fallback); }
  int ToInt(int fallback = 0) const;
  // The whole text, blanks around it aside, as a finite decimal real.
  std::optional<double> ParseReal() const;
  double ToReal(double fallback = 0) const { return ParseReal().value_or(fallback); }

  // The text for people.
  QString ToText() const;

 private:
  int ToIntByFullRule(int fallback) const;

  std::string_view bytes_;
};

constexpr bool operator==(SjisView a, SjisView b) { return a.Bytes() == b.Bytes(); }
constexpr std::strong_ordering operator<=>(SjisView a, SjisView b) { return a.Bytes() <=> b.Bytes(); }

// Nearly every numeric field is a short run of digits, so that case is inline.
inline int SjisView::ToInt(int fallback) const {
  if (empty() || size() > 9) return ToIntByFullRule(fallback);
  int value = 0;
  for (const char byte : bytes_) {
    if (byte < '0' || byte > '9') return ToIntByFullRule(fallback);
    value = value * 10 + (byte - '0');
  }
  return value;
}

inline constexpr SjisView CrLf = "\r\n";

// Shift-JIS bytes of our own. Up to 15 of them, such as any key, need no allocation.
class Sjis {
 public:
  Sjis() = default;
  explicit Sjis(SjisView text) : bytes_(text.Bytes()) {}
  Sjis(int size, char fill) : bytes_(static_cast<std::size_t>(std::max(size, 0)), fill) {}
  static Sjis FromBytes(std::string bytes);
  static Sjis FromText(QStringView text);
  static Sjis FromText(const char* utf8) { return FromText(QString(utf8)); }
  // `number` in decimal, with leading zeros up to `digits` digits.
  static Sjis FromNumber(std::int64_t number, int digits = 1);

  SjisView View() const { return SjisView(bytes_); }
  operator SjisView() const { return View(); }
  std::string_view Bytes() const { return bytes_; }
  const char* data() const { return bytes_.data(); }
  char* data() { return bytes_.data(); }
  int size() const { return static_cast<int>(bytes_.size()); }
  bool empty() const { return bytes_.empty(); }
  SjisView operator[](Field field) const { return View()[field]; }
  int ToInt(int fallback = 0) const { return View().ToInt(fallback); }
  QString ToText() const { return View().ToText(); }

  Sjis& operator=(SjisView text) {
    bytes_.assign(text.Bytes());
    return *this;
  }
  Sjis& operator+=(SjisView text) {
    bytes_.append(text.Bytes());
    return *this;
  }
  Sjis& operator+=(char byte) {
    bytes_.push_back(byte);
    return *this;
  }
  void clear() { bytes_.clear(); }

  // Overwrites `field` with `text`, cut or filled with blanks to the field's length. A text that is too short for the
  // field grows by blanks first.
  void Put(Field field, SjisView text);
  // Overwrites `field` with `number` and leading zeros. Throws std::out_of_range when it needs more digits.
  void PutNumber(Field field, std::int64_t number);

 private:
  std::string bytes_;
};

inline Sjis operator+(Sjis head, SjisView tail) { return std::move(head += tail); }
inline Sjis operator+(SjisView head, SjisView tail) { return Sjis(head) + tail; }

// For unordered containers keyed by Sjis that are searched with views; pair it with std::equal_to<>.
struct SjisHash {
  using is_transparent = void;
  std::size_t operator()(SjisView text) const { return std::hash<std::string_view>()(text.Bytes()); }
};

}  // namespace sorvane
