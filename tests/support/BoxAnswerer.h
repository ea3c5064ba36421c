#pragma once

#include <functional>

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>

namespace sorvane {

// While it lives, it plays the user at every modal window that opens. Message boxes are read into `shown`, their line
// breaks as "\n", and answered with `answers`, then with OK or Yes. Any other dialog goes to `onDialog`, if that is
// set.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer();

  QStringList shown;
  QList<QMessageBox::StandardButton> answers;
  std::function<void(QDialog&)> onDialog;
  // Called with each message box while it is up, before it is answered.
  std::function<void(QMessageBox&)> onBox;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Answer(QDialog& dialog);
};

}  // namespace sorvane
