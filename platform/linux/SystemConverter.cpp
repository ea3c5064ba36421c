/*
 * Converts text between a named character set and UTF-16 through iconv. A converter holds two
 * handles, one for each direction, and keeps the UTF-16 side in the machine's own byte order, so
 * that the units can be copied straight into a QString. Opening one always succeeds: a name that
 * iconv doesn't know shows only when a conversion returns nullopt.
 */
#include "platform/SystemConverter.h"

#include <iconv.h>

#include <bit>
#include <cstring>

namespace platform {
namespace {

// Naming the byte order keeps iconv from putting a byte order mark in front of the text.
constexpr const char* Utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One direction of a conversion.
class Iconv {
 public:
  Iconv(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  ~Iconv() {
    if (IsOpen()) iconv_close(handle_);
  }

  std::optional<std::string> Convert(std::string_view input) {
    if (!IsOpen()) return std::nullopt;
    // ISO-2022-JP grows most: it may put a three-byte escape before each character and after the last.
    std::string output(input.size() * 3 + 3, '\0');
    // One kana is 2 bytes of UTF-16, which gives room for 9; it needs at most 3 + 2 + 3 = 8.
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    size_t inLeft = input.size();
    size_t outLeft = output.size();
    const bool converted = iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    // Without input, iconv writes the closing escape and returns to its initial state. This runs
    // after a failure too, so that the next conversion doesn't start in a leftover state.
    iconv(handle_, nullptr, nullptr, &out, &outLeft);
    if (!converted) return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
  }

 private:
  // iconv_open reports failure as -1, not as null.
  bool IsOpen() const { return reinterpret_cast<intptr_t>(handle_) != -1; }

  iconv_t handle_;
};

class IconvConverter final : public SystemConverter {
 public:
  explicit IconvConverter(const char* name) : toWide_(name, Utf16), fromWide_(Utf16, name) {}

  std::optional<QString> ToWide(std::string_view bytes) override {
    const std::optional<std::string> units = toWide_.Convert(bytes);
    if (!units) return std::nullopt;
    QString text(static_cast<qsizetype>(units->size() / sizeof(QChar)), Qt::Uninitialized);
    std::memcpy(static_cast<void*>(text.data()), units->data(), units->size());
    return text;
  }

  std::optional<std::string> FromWide(QStringView text) override {
    return fromWide_.Convert({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(QChar)});
  }

 private:
  Iconv toWide_;
  Iconv fromWide_;
};

}  // namespace

std::unique_ptr<SystemConverter> SystemConverter::Open(const TSkCharsetList::Entry& charset) {
  return std::make_unique<IconvConverter>(charset.name);
}

}  // namespace platform
