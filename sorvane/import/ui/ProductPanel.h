#pragma once

#include <QWidget>

class QLabel;

namespace sorvane {

// The product picture with its labels, as the splash and the version window show it.
class ProductPanel : public QWidget {
 public:
  explicit ProductPanel(QWidget* parent = nullptr);

  void SetTexts(const QString& userName, const QString& edition, const QString& version);
  // A text that is too long for the line loses its end.
  void SetStatusText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* lblUserName_;
  QLabel* lblEdition_;
  QLabel* lblVersion_;
  QLabel* lblStatus_;
};

}  // namespace sorvane
