#pragma once

#include <functional>
#include <memory>

#include <QDateTime>

#include "platform/DataLink.h"

namespace sorvanservice {

inline constexpr int ExitDone = 33;
inline constexpr int ExitNoControl = 999;

// Makes the JV-Link control; gives null or throws when it cannot.
using CreateControl = std::function<std::unique_ptr<platform::DataLink>()>;

// The whole run, which gives the exit code. On a Saturday it has the control download the week before `now` into the
// control's own store, where Sorvane's next import finds it. No failure of a download is reported anywhere.
[[nodiscard]] int RunPreload(const CreateControl& createControl, const QDateTime& now);

}  // namespace sorvanservice
