#include "sorvane/betting/ui/IpatBridge.h"

#include <memory>

#include <QCoreApplication>
#include <QWidget>

#include "betgate/betgate.h"
#include "sorvane/betting/ui/FormIpatNinshoCode.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ui/MessageBox.h"

namespace sorvane {
namespace {

using OwnedWideString = std::unique_ptr<WideUnit, decltype(&WideStringFree)>;

OwnedWideString ToWideString(const QString& text) {
  return {WideStringMake(QStringView(text).utf16(), static_cast<std::uint32_t>(text.size())), WideStringFree};
}

QString TakeWideString(WideUnit* string) {
  const OwnedWideString owned(string, WideStringFree);
  return QString::fromUtf16(string, WideStringLength(string));
}

// Calls an export that begins with the window and the four account codes, as all of ours do.
template <class Export, class... Arguments>
int CallWithAccount(Export function, const TConfig& config, QWidget& mainWindow, Arguments... arguments) {
  const int code = function(mainWindow.winId(), Sjis::FromText(config.IpatInetID).data(),
                            Sjis::FromText(config.IpatKanyushaNo).data(), Sjis::FromText(config.IpatAnshoNo).data(),
                            Sjis::FromText(config.IpatParsNo).data(), arguments...);
  QCoreApplication::processEvents();
  return code;
}

}  // namespace

_TohyoKekkaWork IpatBetBridge(const TConfig& config, QWidget& mainWindow, SjisView lines) {
  constexpr std::int32_t NotAutomatic = 0;
  std::int32_t purchase = 0, remainingCount = 0, remainingBets = 0, purchaseLimit = 0;
  WideUnit* lineResults = nullptr;
  const int code = CallWithAccount(IPATBet, config, mainWindow, ToWideString(lines.ToText()).get(), NotAutomatic,
                                   &purchase, &remainingCount, &remainingBets, &purchaseLimit, &lineResults);
  return {code, purchase, remainingCount, remainingBets, purchaseLimit, TakeWideString(lineResults)};
}

int SokuPatNyukinBridge(TConfig& config, QWidget& mainWindow) {
  if (!EnsureIpatAccount(config, &mainWindow)) return CodeOf(Result::Failure);
  const WaitCursor waiting;
  QCoreApplication::processEvents();
  config.CheckIpatAccountChanged();
  return CallWithAccount(IPATDLLSokuPatNyukin, config, mainWindow);
}

}  // namespace sorvane
