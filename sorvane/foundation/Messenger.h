#pragma once

#include <QString>

namespace sorvane {

// A notice has no icon and bears the program's name.
enum class MessageKind { Information, Warning, Error, Confirmation, Notice };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// How logic, which knows no widgets, puts a message box before the user.
class Messenger {
 public:
  virtual ~Messenger() = default;

  // Shows `text` and waits for the answer.
  virtual Answer Show(MessageKind kind, const QString& text, Buttons buttons) = 0;

  void Inform(const QString& text) { Show(MessageKind::Information, text, Buttons::Ok); }
  void Warn(const QString& text) { Show(MessageKind::Warning, text, Buttons::Ok); }
  void Error(const QString& text) { Show(MessageKind::Error, text, Buttons::Ok); }
};

}  // namespace sorvane
