#pragma once

#include <windows.h>

#include <memory>

#include <QString>

// What the Windows side of this folder shares.
namespace platform {

// The text as the wide system calls take it; valid as long as `text` is.
inline const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace platform
