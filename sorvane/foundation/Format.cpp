#include "sorvane/foundation/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/jString.h"

namespace sorvane {
namespace {

// What stands between "%" and the letter, and the letter.
struct Directive {
  bool leftAligned = false;
  bool plusSign = false;
  bool zeroFilled = false;
  int width = 0;
  int precision = -1;
  char letter = 0;
};

bool Take(std::string_view& pattern, char wanted) {
  if (!pattern.starts_with(wanted)) return false;
  pattern.remove_prefix(1);
  return true;
}

int TakeNumber(std::string_view& pattern) {
  int number = 0;
  pattern.remove_prefix(std::from_chars(pattern.data(), pattern.data() + pattern.size(), number).ptr - pattern.data());
  return number;
}

Directive TakeDirective(std::string_view& pattern) {
  Directive directive;
  directive.leftAligned = Take(pattern, '-');
  directive.plusSign = Take(pattern, '+');
  directive.zeroFilled = Take(pattern, '0');
  directive.width = TakeNumber(pattern);
  if (Take(pattern, '.')) directive.precision = TakeNumber(pattern);
  if (pattern.empty()) throw std::invalid_argument("書式が途中で終わっています");
  directive.letter = pattern.front();
  pattern.remove_prefix(1);
  return directive;
}

Sjis FromUtf8(std::string_view text) {
  if (std::ranges::none_of(text, [](char byte) { return byte & 0x80; })) return Sjis(SjisView(text));
  return Sjis::FromText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// In fixed notation: with the given number of decimals or, without one, the fewest that tell the value apart.
std::string FixedDigits(double value, auto... decimals) {
  char buffer[400];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals...).ptr};
}

bool IsAllZero(std::string_view digits) { return digits.find_first_not_of("-0.,") == std::string_view::npos; }

// At most `size` bytes of `text`, and only whole characters.
SjisView CutTo(SjisView text, int size) {
  if (size < 0 || text.size() <= size) return text;
  int end = 0;
  for (int next = 0; next <= size; next += IsSJISLeadByte(text.data()[next]) ? 2 : 1) end = next;
  return text.Left(end);
}

Sjis ConvertText(const Directive& directive, const FormatArgument& argument) {
  if (const auto* bytes = std::get_if<SjisView>(&argument.value)) return Sjis(CutTo(*bytes, directive.precision));
  if (const auto* text = std::get_if<QString>(&argument.value)) {
    return Sjis(CutTo(Sjis::FromText(*text), directive.precision));
  }
  throw std::invalid_argument("書式と引数の型が一致しません");
}

Sjis ConvertNumber(const Directive& directive, const FormatArgument& argument) {
  const auto* integer = std::get_if<std::int64_t>(&argument.value);
  const auto* real = std::get_if<double>(&argument.value);
  std::string text;
  if (directive.letter == 'd' && integer) {
    text = Sjis::FromNumber(*integer, directive.precision).Bytes();
  } else if (directive.letter == 'f' && (integer || real)) {
    text = FixedDigits(real ? *real : static_cast<double>(*integer), directive.precision < 0 ? 2 : directive.precision);
    if (text.starts_with('-') && IsAllZero(text)) text.erase(0, 1);
  } else {
    throw std::invalid_argument("書式と引数の型が一致しません");
  }
  if (directive.plusSign && !text.starts_with('-')) text.insert(0, 1, '+');
  if (directive.zeroFilled && std::ssize(text) < directive.width) {
    text.insert(text.find_first_not_of("+-"), directive.width - text.size(), '0');
  }
  return Sjis::FromBytes(std::move(text));
}

void InsertThousandsSeparators(std::string& digits) {
  const int first = digits.starts_with('-') ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, 1, ',');
}

// The digits of `magnitude` times 10 to the power of `decimals`, a half rounded up.
std::string ScaledDigits(double magnitude, std::size_t decimals) {
  std::string digits = FixedDigits(magnitude);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  digits.resize(point + decimals + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) digits.insert(0, 1, '1');
  return digits;
}

}  // namespace

Sjis FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  Sjis text;
  const FormatArgument* argument = arguments.begin();
  while (true) {
    const std::string_view literal = pattern.substr(0, pattern.find('%'));
    text += FromUtf8(literal);
    pattern.remove_prefix(literal.size());
    if (!Take(pattern, '%') || pattern.empty()) return text;
    if (Take(pattern, '%')) {
      text += '%';
      continue;
    }
    if (argument == arguments.end()) throw std::invalid_argument("書式の引数が足りません");
    const Directive directive = TakeDirective(pattern);
    const Sjis value = (directive.letter == 's' ? ConvertText : ConvertNumber)(directive, *argument++);
    const Sjis blanks(directive.width - value.size(), ' ');
    (text += directive.leftAligned ? value : blanks) += directive.leftAligned ? blanks : value;
  }
}

QString FormatThousands(std::int64_t number) {
  std::string digits = std::to_string(number);
  InsertThousandsSeparators(digits);
  return QString::fromStdString(digits);
}

QString FormatFloat(std::string_view pattern, double value) {
  if (!std::isfinite(value)) return {};
  const std::string_view wholePattern = pattern.substr(0, pattern.find('.'));
  const std::size_t decimals = std::ranges::count(pattern.substr(wholePattern.size()), '0');
  const std::size_t leastDigits = std::ranges::count(wholePattern, '0');

  const std::string digits = ScaledDigits(std::abs(value), decimals);
  std::string text = digits.substr(0, digits.size() - decimals);
  text.erase(0, text.find_first_not_of('0'));
  if (text.size() < leastDigits) text.insert(0, leastDigits - text.size(), '0');
  if (wholePattern.find(',') != std::string_view::npos) InsertThousandsSeparators(text);
  if (decimals > 0) text.append(1, '.').append(digits, digits.size() - decimals);
  if (value < 0 && !IsAllZero(text)) text.insert(0, 1, '-');
  return QString::fromStdString(text);
}

QString FormatFloatText(std::string_view pattern, QStringView text) {
  const std::optional<double> value = ParseReal(text);
  return value ? FormatFloat(pattern, *value) : QString();
}

QString FormatTruncated(int digits, double value) {
  return QString::fromStdString(FixedDigits(value, digits + 1)).chopped(1);
}

// The compilers that keep type names mangled offer to undo it; the others give the name as written.
QString ExceptionClassName(const std::exception& error) {
  const char* name = typeid(error).name();
#if __has_include(<cxxabi.h>)
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  if (status == 0 && plain) return QString::fromUtf8(plain.get());
#endif
  return QString::fromUtf8(name);
}

}  // namespace sorvane
