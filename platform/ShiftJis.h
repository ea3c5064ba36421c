#pragma once

#include <string_view>

// The shape of Shift-JIS (code page 932) bytes, for the converter and for whatever counts or cuts such texts.
namespace platform {

// The bytes that begin a two-byte character.
constexpr bool IsSJISLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The bytes that may end one.
constexpr bool IsSJISTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// The code of a character of one or two bytes: the byte itself, or lead * 256 + trail. 0 for no bytes.
constexpr int CodeOfBytes(std::string_view character) {
  int code = 0;
  for (const char byte : character) code = code << 8 | static_cast<unsigned char>(byte);
  return code;
}

}  // namespace platform
