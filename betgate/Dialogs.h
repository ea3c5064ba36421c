#pragma once

#include <QString>

namespace betgate {

class Confirmation;

// What the library shows to the user. Every operation returns when its window has gone.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void ShowError(const QString& text) = 0;
  virtual void ShowNotice(const QString& text) = 0;

  // True for Yes.
  virtual bool Ask(const QString& question) = 0;

  // Shows the confirmation window; true when the bets are to be executed. An automatic one agrees by itself.
  virtual bool Confirm(const Confirmation& confirmation, bool automatic) = 0;
};

}  // namespace betgate
