#pragma once

#include "sorvane/betting/ClassTohyoKaime.h"

class QWidget;

// The two calls that Sorvane makes into betgate. Both use the active account, and `mainWindow` owns the library's
// windows.
namespace sorvane {

class TConfig;

// Places central bet lines, back to back, once the user has confirmed them in the library's window.
_TohyoKekkaWork IpatBetBridge(const TConfig& config, QWidget& mainWindow, SjisView lines);

// The instant deposit. Gives -900 when there is no account and the user enters none, else the library's value, which
// means nothing.
int SokuPatNyukinBridge(TConfig& config, QWidget& mainWindow);

}  // namespace sorvane
