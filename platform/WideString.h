#pragma once

#include <QStringView>

// The wide system strings that cross betgate's interface: a pointer to UTF-16 units, with their 32-bit length in
// bytes in front and a zero behind. On Windows they are OLE automation strings; on Linux each is one malloc block.
// A null pointer is an empty string.
namespace platform {

// A new string, which the caller owns. Throws std::bad_alloc.
[[nodiscard]] char16_t* AllocWideString(QStringView text);

void FreeWideString(char16_t* string);

// The string's units, valid as long as the string is.
QStringView ViewWideString(const char16_t* string);

}  // namespace platform
