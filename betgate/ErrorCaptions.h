#pragma once

#include <QString>

namespace betgate {

// Explains a result code, whose seven digits name the screen (2), the step (2) and the reason (3). Empty for 0.
QString GetIpatErrorCaption(int code);

// The reason that asks the user to check with IPAT what has been bought.
QString UnknownOutcomeText();

}  // namespace betgate
