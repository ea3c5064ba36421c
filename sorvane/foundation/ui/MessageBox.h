#pragma once

#include "sorvane/foundation/Messenger.h"

class QWidget;

namespace sorvane {

// Every message box of the program: shows `text` as it is, never as markup, over `parent` or else the active window,
// and waits for the answer. Closing the box counts as its most cautious button.
Answer ShowMessage(QWidget* parent, MessageKind kind, const QString& text, Buttons buttons = Buttons::Ok);

inline void ShowInformation(QWidget* parent, const QString& text) {
  ShowMessage(parent, MessageKind::Information, text);
}
inline void ShowWarning(QWidget* parent, const QString& text) { ShowMessage(parent, MessageKind::Warning, text); }
inline void ShowError(QWidget* parent, const QString& text) { ShowMessage(parent, MessageKind::Error, text); }

// Asks, and tells whether the answer was OK or Yes.
[[nodiscard]] bool Confirm(QWidget* parent, const QString& text, Buttons buttons = Buttons::OkCancel);

// For a control that refuses, with a message, to be left: gives it the focus back once the event that was taking it
// away is over. A button that this event pressed never sees its release, and is let go without a click.
void RefuseLeaving(QWidget& control);

// Shows logic's messages through ShowMessage.
class BoxMessenger : public Messenger {
 public:
  Answer Show(MessageKind kind, const QString& text, Buttons buttons) override {
    return ShowMessage(nullptr, kind, text, buttons);
  }
};

// Shows the hourglass while it lives. Message boxes still get the arrow.
class WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor();
};

}  // namespace sorvane
