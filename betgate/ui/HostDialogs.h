#pragma once

#include <cstdint>
#include <memory>

#include "betgate/Dialogs.h"

class QDialog;
class QWindow;

namespace betgate {

// The library's windows, over a window of the host. For a host without Qt it makes an application when the first
// window is needed, and ends it with the call.
//
// Where no window can be shown (no screen, a Qt application without widgets, another thread than the application's),
// boxes are left out, a question is answered No and an automatic confirmation agrees. A confirmation that needs the
// user throws.
class HostDialogs : public Dialogs {
 public:
  // `hostWindow` is a native window id, 0 for none.
  explicit HostDialogs(std::uintptr_t hostWindow);
  ~HostDialogs() override;

  void ShowError(const QString& text) override;
  void ShowNotice(const QString& text) override;
  bool Ask(const QString& question) override;
  bool Confirm(const Confirmation& confirmation, bool automatic) override;

 private:
  class OwnApplication;
  enum class Box { Error, Notice, Question };

  bool ShowBox(Box kind, const QString& text);
  bool CanShowWindows();
  void PutOverHost(QDialog& dialog);
  QWindow* HostWindow();

  std::uintptr_t hostWindow_;
  std::unique_ptr<OwnApplication> application_;
  std::unique_ptr<QWindow> foreignWindow_;
};

}  // namespace betgate
