#pragma once

namespace sorvane {

// Gives the running QApplication the program's look, whatever the desktop's theme and language: a Japanese font,
// Japanese texts on the standard buttons and dialogs, and the Fusion style in light colours. Call it once, before
// the first window is made.
void ApplyApplicationLook();

}  // namespace sorvane
