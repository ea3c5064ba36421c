/*
 * Reads and writes registry texts for the current user and reads those of installed products, with
 * ReadText telling an absent key or value, an empty text, from a failed read, nullopt.
 */
#include "platform/UserValues.h"

#include "platform/windows/Win32.h"

namespace platform {
namespace {

constexpr char UserKey[] = R"(Software\SORVANE)";
constexpr char UninstallKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\)";

std::optional<QString> ReadText(HKEY root, const QString& key, const QString& name, REGSAM view = 0) {
  HKEY opened = nullptr;
  LSTATUS status = RegOpenKeyExW(root, Wide(key), 0, KEY_QUERY_VALUE | view, &opened);
  std::wstring text;
  if (status == ERROR_SUCCESS) {
    DWORD size = 0;
    // The first call only asks for the size in bytes, end mark included; the second fills the
    // buffer.
    status = RegGetValueW(opened, nullptr, Wide(name), RRF_RT_REG_SZ, nullptr, nullptr, &size);
    text.resize(size / sizeof(wchar_t) + 1);
    if (status == ERROR_SUCCESS) {
      status = RegGetValueW(opened, nullptr, Wide(name), RRF_RT_REG_SZ, nullptr, text.data(), &size);
    }
    RegCloseKey(opened);
  }
  if (status == ERROR_FILE_NOT_FOUND) return QString();
  if (status != ERROR_SUCCESS) return std::nullopt;
  return QString::fromWCharArray(text.c_str());
}

}  // namespace

std::optional<QString> ReadUserValue(const QString& name) { return ReadText(HKEY_CURRENT_USER, UserKey, name); }

bool WriteUserValue(const QString& name, const QString& text) {
  // The registry counts bytes and wants the end mark too: a text of 3 characters takes (3 + 1) * 2
  // = 8.
  const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(HKEY_CURRENT_USER, Wide(UserKey), Wide(name), REG_SZ, Wide(text), size) == ERROR_SUCCESS;
}

QString ReadUninstallValue(const QString& productCode, const QString& name) {
  // Without a code the path would be the Uninstall key itself.
  if (productCode.isEmpty()) return {};
  // 32-bit and 64-bit installers write to different halves of the registry.
  for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    const std::optional<QString> text = ReadText(HKEY_LOCAL_MACHINE, UninstallKey + productCode, name, view);
    if (text && !text->isEmpty()) return *text;
  }
  return {};
}

}  // namespace platform
