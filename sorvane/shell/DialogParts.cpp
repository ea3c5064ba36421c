/*
 * Builds the confirm and cancel buttons of a dialog and sends the user back to a refused input.
 */
#include "sorvane/shell/DialogParts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"

namespace sorvane {

QLayout* ConfirmRow(QDialog& dialog, const char* name, const QString& caption, std::function<void()> confirm) {
  auto* button = Named<QPushButton>(name, caption, &dialog);
  auto* btnCancel = Named<QPushButton>("btnCancel", "キャンセル", &dialog);
  button->setDefault(true);
  // The dialog stays open unless `confirm` closes it, so that a refused input can be corrected.
  QObject::connect(button, &QPushButton::clicked, &dialog, std::move(confirm));
  QObject::connect(btnCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return RowOf({Stretch, button, btnCancel});
}

void RefuseInput(QLineEdit& box, const QString& warning) {
  box.setFocus();
  // With the old text selected, the next typing replaces it.
  box.selectAll();
  ShowWarning(box.window(), warning);
}

}  // namespace sorvane
