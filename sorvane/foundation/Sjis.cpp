/*
 * Reads numbers and text from Shift-JIS bytes and lays them into fixed-width record fields.
 * Parsing shortens a view step by step, past blanks, sign and base prefix, until only digits may
 * be left. Writing fills a field to its exact width, so its neighbours keep their places.
 */
#include "sorvane/foundation/Sjis.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/CodePage.h"

namespace sorvane {
namespace {

// Shortens the caller's view only on a match, so alternatives can be tried in turn.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a sign off the front of `text` and answers -1 or 1.
int TakeSign(std::string_view& text) { return TakePrefix(text, "+") || !TakePrefix(text, "-") ? 1 : -1; }

template <typename Number, typename Option>
std::optional<Number> ParseUnsigned(std::string_view text, Option option) {
  // The sign is already taken, but from_chars would accept another minus; this turns "--5" away.
  if (text.empty() || text.front() == '-') return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, option);
  // Digits must reach the end: "12a" gives nothing, not 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

SjisView SjisView::Trimmed() const {
  // Without the cast, lead bytes from 0x80 up could be negative and be trimmed as blanks.
  const auto isBlank = [](char byte) { return static_cast<unsigned char>(byte) <= ' '; };
  std::string_view text = bytes_;
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return SjisView(text);
}

std::optional<std::int64_t> SjisView::ParseInt() const {
  // For blanks alone the search gives npos, which min turns into a valid, empty substr. Trailing
  // blanks stay and make the parse fail.
  std::string_view text = bytes_.substr(std::min(bytes_.find_first_not_of(' '), bytes_.size()));
  if (text.empty()) return std::nullopt;
  const int sign = TakeSign(text);
  // The sign precedes the prefix: "-$1F" gives -31.
  const bool hexadecimal = TakePrefix(text, "$") || TakePrefix(text, "0x") || TakePrefix(text, "0X");
  const auto value = ParseUnsigned<std::int64_t>(text, hexadecimal ? 16 : 10);
  return value ? std::optional(sign * *value) : std::nullopt;
}

int SjisView::ToIntByFullRule(int fallback) const {
  const auto value = ParseInt();
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::optional<double> SjisView::ParseReal() const {
  std::string_view text = Trimmed().Bytes();
  const int sign = TakeSign(text);
  const auto value = ParseUnsigned<double>(text, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? std::optional(sign * *value) : std::nullopt;
}

QString SjisView::ToText() const { return platform::CodePageToWide(platform::ShiftJis, bytes_); }

Sjis Sjis::FromBytes(std::string bytes) {
  Sjis text;
  text.bytes_ = std::move(bytes);
  return text;
}

Sjis Sjis::FromText(QStringView text) { return FromBytes(platform::WideToCodePage(platform::ShiftJis, text)); }

// `digits` leaves out the sign: -5 with 3 digits gives "-005".
Sjis Sjis::FromNumber(std::int64_t number, int digits) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  const int zeros = digits + sign - static_cast<int>(text.size());
  if (zeros > 0) text.insert(sign, zeros, '0');
  return FromBytes(std::move(text));
}

void Sjis::Put(Field field, SjisView text) {
  const std::string_view bytes = text.Left(field.length).Bytes();
  // Growing fills any gap before the field with blanks.
  if (size() < field.End()) bytes_.resize(field.End(), ' ');
  char* const target = data() + field.Offset();
  std::char_traits<char>::move(target, bytes.data(), bytes.size());
  std::fill(target + bytes.size(), target + field.length, ' ');
}

void Sjis::PutNumber(Field field, std::int64_t number) {
  // A minus takes one place of the field: -5 in three bytes is "-05".
  const Sjis digits = FromNumber(number, number < 0 ? field.length - 1 : field.length);
  // Put would cut 1000 to "100" in three bytes, so this check must come first.
  if (digits.size() > field.length) throw std::out_of_range("数値が桁数を超えています");
  Put(field, digits);
}

}  // namespace sorvane
