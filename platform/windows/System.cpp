#include "platform/System.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <wininet.h>

#include <QFileInfo>

namespace platform {

QString ProgramFolder() {
  constexpr DWORD LongestPath = 32768;
  std::wstring path(LongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), LongestPath));
  return QFileInfo(QString::fromStdWString(path)).absolutePath();
}

bool HasAdministratorRights(const QString&) { return IsUserAnAdmin(); }

bool RightsAreAdministrators() { return true; }

bool HasNetworkConnection() {
  DWORD kind = 0;
  return InternetGetConnectedState(&kind, 0);
}

bool IsConnectionRefused(long systemError) { return systemError == WSAECONNREFUSED; }

// libcurl leaves the check of a certificate to Windows, and Wine accepts any. Given a file, libcurl checks for itself.
QString SystemCaFile() {
  const bool isWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return isWine ? R"(\\?\unix\etc\ssl\certs\ca-certificates.crt)" : QString();
}

// A thread that its host put into another kind of apartment stays there, and is not ours to take out of it.
ComScope::ComScope() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComScope::~ComScope() {
  if (entered_) CoUninitialize();
}

}  // namespace platform
