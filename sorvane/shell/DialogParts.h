// What the shell's small dialogs have in common.
#pragma once

#include <functional>

class QDialog;
class QLayout;
class QLineEdit;
class QString;

namespace sorvane {

// The row at a dialog's foot: the default button, which calls `confirm`, and "キャンセル".
QLayout* ConfirmRow(QDialog& dialog, const char* name, const QString& caption, std::function<void()> confirm);

// Warns, and leaves the user in the box that needs mending.
void RefuseInput(QLineEdit& box, const QString& warning);

}  // namespace sorvane
