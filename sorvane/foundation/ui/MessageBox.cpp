#include "sorvane/foundation/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/EndRequest.h"

namespace sorvane {
namespace {

struct Look {
  QMessageBox::Icon icon;
  const char* title;
};

Look LookOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return {QMessageBox::Warning, "警告"};
    case MessageKind::Error: return {QMessageBox::Critical, "エラー"};
    case MessageKind::Confirmation: return {QMessageBox::Question, "確認"};
    case MessageKind::Notice: return {QMessageBox::NoIcon, "血統ソルヴァーン X"};
    default: return {QMessageBox::Information, "情報"};
  }
}

struct Choice {
  Answer answer;
  QMessageBox::StandardButton button;
  const char* caption;
};

constexpr Choice Ok{Answer::Ok, QMessageBox::Ok, "OK"};
constexpr Choice Cancel{Answer::Cancel, QMessageBox::Cancel, "キャンセル"};
constexpr Choice Yes{Answer::Yes, QMessageBox::Yes, "はい(&Y)"};
constexpr Choice No{Answer::No, QMessageBox::No, "いいえ(&N)"};

// The most cautious choice is the last.
std::vector<Choice> ChoicesOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel: return {Ok, Cancel};
    case Buttons::YesNo: return {Yes, No};
    case Buttons::YesNoCancel: return {Yes, No, Cancel};
    default: return {Ok};
  }
}

}  // namespace

Answer ShowMessage(QWidget* parent, MessageKind kind, const QString& text, Buttons buttons) {
  // While the program ends at the system's request nobody may be there to answer: each box is answered as by Esc.
  if (platform::EndRequested()) return ChoicesOf(buttons).back().answer;
  const Look look = LookOf(kind);
  // On the heap and watched, since the window that owns the box may go while the box waits (the splash goes at the
  // end of the start-up), and takes its children with it.
  const QPointer<QMessageBox> box =
      new QMessageBox(look.icon, look.title, QString(text).replace("\r\n", "\n").replace('\r', '\n'),
                      QMessageBox::NoButton, parent ? parent : QApplication::activeWindow());
  box->setTextFormat(Qt::PlainText);
  box->setEnabled(true);  // also over a window that a long job has disabled
  const std::vector<Choice> choices = ChoicesOf(buttons);
  for (const Choice& choice : choices) box->addButton(choice.button)->setText(choice.caption);
  box->setDefaultButton(choices.front().button);
  box->setEscapeButton(choices.back().button);

  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int pressed = box->exec();
  QApplication::restoreOverrideCursor();
  if (!box) return choices.back().answer;
  delete box.data();
  for (const Choice& choice : choices) {
    if (choice.button == pressed) return choice.answer;
  }
  return choices.back().answer;
}

bool Confirm(QWidget* parent, const QString& text, Buttons buttons) {
  const Answer answer = ShowMessage(parent, MessageKind::Confirmation, text, buttons);
  return answer == Answer::Ok || answer == Answer::Yes;
}

void RefuseLeaving(QWidget& control) {
  QTimer::singleShot(0, &control, [&control] {
    for (QAbstractButton* button : control.window()->findChildren<QAbstractButton*>()) button->setDown(false);
    control.setFocus();
  });
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace sorvane
