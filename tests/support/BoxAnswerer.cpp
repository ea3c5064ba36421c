/*
 * Watches the whole application for modal dialogs being shown and answers each from the event
 * loop. It needs a `QApplication` before it is built.
 */
#include "tests/support/BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace sorvane {

BoxAnswerer::BoxAnswerer() { qApp->installEventFilter(this); }

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  if (const QPointer<QDialog> dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
    // Answering waits until the show event is over. By then the dialog may be closed or deleted,
    // which the `QPointer` and the visibility check catch.
    QTimer::singleShot(0, this, [this, dialog] {
      if (dialog && dialog->isVisible()) Answer(*dialog);
    });
  }
  return false;
}

void BoxAnswerer::Answer(QDialog& dialog) {
  auto* const box = qobject_cast<QMessageBox*>(&dialog);
  if (!box) {
    if (onDialog) onDialog(dialog);
    return;
  }
  shown.append(box->text());
  if (onBox) onBox(*box);
  const auto agreeing = box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
  // A queued answer whose button the box lacks falls back to its first button.
  QAbstractButton* const button = box->button(answers.isEmpty() ? agreeing : answers.takeFirst());
  (button ? button : box->buttons().first())->click();
}

}  // namespace sorvane
