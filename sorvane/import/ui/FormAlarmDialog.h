// The two general question dialogs: two lines of text over two or three buttons.
#pragma once

#include <initializer_list>
#include <vector>

#include <QDialog>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace sorvane {

enum class AlarmAnswer { Cancel = QDialog::Rejected, Ok = QDialog::Accepted, Retry };

// What both dialogs share.
class AlarmDialog : public QDialog {
 public:
  struct ButtonPlace {
    int left;
    int width;
  };

  // The dialog's width and the place of each button, from left to right. Both grow where a text needs more room.
  void SetLayout(int width, std::initializer_list<ButtonPlace> places);
  // Shows the dialog and waits. Closing it counts as Cancel.
  [[nodiscard]] AlarmAnswer Ask();

 protected:
  AlarmDialog(QWidget* parent, const char* name, std::initializer_list<AlarmAnswer> answers);

  void ShowTexts(const QString& caption, const QString& line1, const QString& line2, const QStringList& buttonTexts);

 private:
  QLabel* lblMsg1_;
  QLabel* lblMsg2_;
  QHBoxLayout* buttonRow_;
  std::vector<QPushButton*> buttons_;
};

class TfrmAlarmDialog : public AlarmDialog {
 public:
  explicit TfrmAlarmDialog(QWidget* parent);

  using AlarmDialog::SetLayout;
  // The standard layout, which a new dialog has.
  void SetLayout();
  void SetTexts(const QString& caption, const QString& line1, const QString& line2, const QString& ok,
                const QString& cancel);
};

class TfrmAlarmDialog3Button : public AlarmDialog {
 public:
  explicit TfrmAlarmDialog3Button(QWidget* parent);

  void SetTexts(const QString& caption, const QString& line1, const QString& line2, const QString& ok,
                const QString& retry, const QString& cancel);
};

}  // namespace sorvane
