#pragma once

#include <QWidget>

#include "sorvane/foundation/Services.h"

namespace sorvane {

struct WindowSize;

// A window that stays open beside the main window, which owns it. It opens centred on its owner, writes its opening
// and "終了" to the day log under its caption, and deletes itself when closed.
class ChildWindow : public QWidget {
  Q_OBJECT

 protected:
  // `owner` is the main window or any control in it; `openingLine` is the day log's text, "生成" or "起動".
  ChildWindow(const Services& services, QWidget* owner, const char* name, const QString& caption,
              const QString& openingLine);

  // Writes a day-log line tagged with the caption.
  void Log(const QString& text) const;

  // Takes the size that `setting` holds (0 keeps the present one, so call it after `resize`)
  // and opens maximised when the child window closed last was. Closing stores both back, before `FormClose`.
  void RememberSize(WindowSize& setting);

  // The window's own work on closing, such as storing its conditions and saving the settings.
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  const Services services_;

 private:
  void StoreSize();

  WindowSize* storedSize_ = nullptr;
  bool closed_ = false;
};

// The open window of this kind that belongs to the main window of `control`, or null. There is one of each at most.
template <class Window>
Window* FindOpenWindow(const QWidget& control) {
  for (Window* window : control.window()->findChildren<Window*>())
    if (!window->isHidden()) return window;
  return nullptr;
}

// Shows `window` in front of the others, also when it was minimised.
void BringToFront(QWidget& window);

}  // namespace sorvane
