/*
 * Builds a page's address from a fixed table and the host in the settings, then hands it to the
 * desktop's browser. An empty address or a failed launch is shown as a warning.
 */
#include "sorvane/shell/WebPages.h"

#include <QDesktopServices>
#include <QUrl>

#include "sorvane/foundation/Settings.h"
#include "sorvane/foundation/ui/MessageBox.h"

namespace sorvane {
namespace {

struct PageAddress {
  const char* key;
  // A pointer to the member, so the table stays constant while the host is read from the settings
  // at each call.
  QString Settings::*host;
  const char* scheme;
  const char* path;
};

// In the order of WebPage.
constexpr PageAddress Addresses[] = {
    {"MakerHost", &Settings::MakerHost, "http", "/"},
    {"BlogHost", &Settings::BlogHost, "http", "/sorvane/"},
    {"IpatHost", &Settings::IpatHost, "https", "/"},
    {"CentralServiceHost", &Settings::CentralServiceHost, "https", "/dlb/index.html"},
    {"RegionalProviderHost", &Settings::RegionalProviderHost, "https", "/NAR-VAN/UmaConn/UmaConn.msi"},
    {"MemberHost", &Settings::MemberHost, "https", "/members/chihou/"},
};

}  // namespace

void OpenWebPage(QWidget* parent, const Settings& settings, WebPage page) {
  // The enum value is the row number, so a new page needs its row at the same place in the table.
  const auto& [key, host, scheme, path] = Addresses[static_cast<int>(page)];
  const QString address = WebAddress(settings.*host, path, scheme);
  if (address.isEmpty()) {
    ShowWarning(
        parent,
        QString("ページのホスト名が設定されていません。\r\nsorvane.ini の [Hosts] %1 を設定してください。").arg(key));
  } else if (!QDesktopServices::openUrl(QUrl(address))) {
    ShowWarning(parent, "ブラウザを起動できませんでした。\r\n" + address);
  }
}

}  // namespace sorvane
