/*
 * Spells colours for markup and joins hosts and paths into web addresses.
 */
#include "sorvane/foundation/Settings.h"

namespace sorvane {

QString ColorToHtmlText(ColorValue color) {
  // The low byte is red, so 0x0099FF becomes #FF9900.
  return QString::asprintf("#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString WebAddress(const QString& host, const QString& path, const QString& scheme) {
  if (host.isEmpty()) return {};
  const QString base = host.contains("://") ? host : scheme + "://" + host;
  return (base.endsWith('/') ? base.chopped(1) : base) + path;
}

}  // namespace sorvane
