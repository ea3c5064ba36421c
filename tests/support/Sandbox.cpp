/*
 * Notes the text and calls `onShow` before it takes an answer, so the callback can still queue
 * one.
 */
#include "tests/support/Sandbox.h"

namespace sorvane {

Answer RecordingMessenger::Show(MessageKind, const QString& text, Buttons buttons) {
  shown.append(text);
  if (onShow) onShow(text);
  if (!answers.isEmpty()) return answers.takeFirst();
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

}  // namespace sorvane
