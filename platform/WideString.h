// The wide system strings that cross betgate's interface: a pointer to UTF-16 units, with their 32-bit length in
// bytes in front and a zero behind. On Windows they are OLE automation strings; on Linux each is one malloc block.
// A null pointer is an empty string. This header is C99 as well as C++, since betgate's hosts include it.
#pragma once

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
typedef char16_t WideUnit;
#else
typedef uint16_t WideUnit;
#endif

// WideStringMake(units, length) gives a new string, or null when memory is short; WideStringFree(string) frees it.
#ifdef _WIN32
// Declared here because <windows.h> would take names such as MessageBox from everyone who includes this.
#ifdef __cplusplus
extern "C" {
#endif
__declspec(dllimport) wchar_t* __stdcall SysAllocStringLen(const wchar_t*, unsigned int);
__declspec(dllimport) void __stdcall SysFreeString(wchar_t*);
#ifdef __cplusplus
}
#endif

static inline WideUnit* WideStringMake(const WideUnit* units, uint32_t length) {
  return (WideUnit*)SysAllocStringLen((const wchar_t*)units, length);
}

static inline void WideStringFree(WideUnit* string) { SysFreeString((wchar_t*)string); }
#else
static inline WideUnit* WideStringMake(const WideUnit* units, uint32_t length) {
  if (length > INT32_MAX / sizeof(WideUnit)) return NULL;  // NOLINT(modernize-use-nullptr): C99 has none
  const uint32_t byteCount = (uint32_t)(length * sizeof(WideUnit));
  uint32_t* block = (uint32_t*)calloc(1, sizeof byteCount + byteCount + sizeof(WideUnit));
  if (!block) return NULL;  // NOLINT(modernize-use-nullptr)
  block[0] = byteCount;
  if (units) memcpy(block + 1, units, byteCount);
  return (WideUnit*)(block + 1);
}

static inline void WideStringFree(WideUnit* string) {
  if (string) free((uint32_t*)string - 1);
}
#endif

// The number of units, without the zero.
static inline uint32_t WideStringLength(const WideUnit* string) {
  return string ? (uint32_t)(((const uint32_t*)string)[-1] / sizeof(WideUnit)) : 0;
}
