#include "platform/SystemConverter.h"

#include "platform/windows/Win32.h"

namespace platform {
namespace {

// A character takes at most this many bytes, with the escapes of ISO-2022-JP on both sides.
constexpr int MaxBytesPerCharacter = 8;

// The system's own calls. They lack code page 51932 and serve 20932, the same characters, in its place.
class KernelConverter final : public SystemConverter {
 public:
  explicit KernelConverter(int codePage) : codePage_(codePage == EucJp ? 20932 : codePage) {}

  std::optional<QString> ToWide(std::string_view bytes) override {
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(bytes.size(), L'\0');
    int length = MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), size);
    if (length == 0 && GetLastError() == ERROR_INVALID_FLAGS) {  // the code pages with escapes can't be checked
      length = MultiByteToWideChar(codePage_, 0, bytes.data(), size, wide.data(), size);
    }
    if (length == 0) return std::nullopt;
    return QString::fromWCharArray(wide.data(), length);
  }

  std::optional<std::string> FromWide(QStringView text) override {
    std::string bytes(text.size() * MaxBytesPerCharacter, '\0');
    bytes.resize(WideCharToMultiByte(codePage_, 0, reinterpret_cast<const wchar_t*>(text.utf16()),
                                     static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size()),
                                     nullptr, nullptr));
    // The system puts a look-alike or '?' for what it can't write, which the way back shows.
    if (bytes.empty() || ToWide(bytes) != text.toString()) return std::nullopt;
    return bytes;
  }

 private:
  UINT codePage_;
};

// The optional multi-language library, which serves code pages that are not installed in the system.
class MLangConverter final : public SystemConverter {
 public:
  explicit MLangConverter(int codePage) : codePage_(codePage) {}
  MLangConverter(const MLangConverter&) = delete;
  MLangConverter& operator=(const MLangConverter&) = delete;
  ~MLangConverter() override { UnloadMLang(); }

  // False when the library, one of its entries or the code page is missing.
  bool LoadMLang() {
    DWORD errorMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &errorMode);
    library_ = LoadLibraryExW(L"mlang.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetThreadErrorMode(errorMode, nullptr);
    HRESULT(WINAPI * isAvailable)(DWORD, DWORD) = nullptr;
    return library_ && Bind(isAvailable, "IsConvertINetStringAvailable") &&
           Bind(toWide_, "ConvertINetMultiByteToUnicode") && Bind(fromWide_, "ConvertINetUnicodeToMultiByte") &&
           isAvailable(codePage_, Utf16) == S_OK;
  }

  std::optional<QString> ToWide(std::string_view bytes) override {
    int size = static_cast<int>(bytes.size());
    int length = size * 2 + 1;
    std::wstring wide(length, L'\0');
    if (toWide_(nullptr, codePage_, bytes.data(), &size, wide.data(), &length) != S_OK) return std::nullopt;
    return QString::fromWCharArray(wide.data(), length);
  }

  std::optional<std::string> FromWide(QStringView text) override {
    int length = static_cast<int>(text.size());
    int size = length * MaxBytesPerCharacter + 1;
    std::string bytes(size, '\0');
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    if (fromWide_(nullptr, codePage_, wide, &length, bytes.data(), &size) != S_OK) return std::nullopt;
    bytes.resize(size);
    return bytes;
  }

 private:
  static constexpr DWORD Utf16 = 1200;

  template <typename Entry>
  bool Bind(Entry*& entry, const char* name) const {
    entry = reinterpret_cast<Entry*>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
    return entry != nullptr;
  }

  void UnloadMLang() {
    if (library_) FreeLibrary(library_);
  }

  DWORD codePage_;
  HMODULE library_ = nullptr;
  HRESULT(WINAPI* toWide_)(DWORD*, DWORD, const char*, int*, wchar_t*, int*) = nullptr;
  HRESULT(WINAPI* fromWide_)(DWORD*, DWORD, const wchar_t*, int*, char*, int*) = nullptr;
};

}  // namespace

std::unique_ptr<SystemConverter> SystemConverter::Open(const TSkCharsetList::Entry& charset) {
  // The system comes first because it reports a bad byte, where MLang quietly puts a stand-in character.
  if (!IsValidCodePage(charset.codePage)) {
    auto mlang = std::make_unique<MLangConverter>(charset.codePage);
    if (mlang->LoadMLang()) return mlang;
  }
  return std::make_unique<KernelConverter>(charset.codePage);
}

}  // namespace platform
