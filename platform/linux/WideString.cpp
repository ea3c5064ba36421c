/*
 * Keeps a UTF-16 string in one malloc block: a 32-bit count of bytes, the units, then a zero.
 * Callers hold a pointer to the first unit, from which freeing and viewing step back four bytes,
 * so both accept only null or a pointer made here.
 */
#include "platform/WideString.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

using ByteCount = std::uint32_t;

char16_t* AllocWideString(QStringView text) {
  const auto byteCount = static_cast<ByteCount>(text.size() * sizeof(char16_t));
  // "ab" has a count of 4 and takes 4 + 4 + 2 = 10 bytes.
  auto* block = static_cast<char*>(std::malloc(sizeof byteCount + byteCount + sizeof(char16_t)));
  if (!block) throw std::bad_alloc();
  std::memcpy(block, &byteCount, sizeof byteCount);
  auto* units = reinterpret_cast<char16_t*>(block + sizeof byteCount);
  *std::copy_n(text.utf16(), byteCount / sizeof(char16_t), units) = 0;
  return units;
}

void FreeWideString(char16_t* string) {
  if (string) std::free(reinterpret_cast<char*>(string) - sizeof(ByteCount));
}

QStringView ViewWideString(const char16_t* string) {
  if (!string) return {};
  ByteCount byteCount = 0;
  std::memcpy(&byteCount, reinterpret_cast<const char*>(string) - sizeof byteCount, sizeof byteCount);
  // The length comes from the count, not from the closing zero, so zeros inside the text survive.
  return {string, static_cast<qsizetype>(byteCount / sizeof(char16_t))};
}

}  // namespace platform
