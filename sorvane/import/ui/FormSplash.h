#pragma once

#include <QWidget>

#include "sorvane/import/ImportMonitor.h"

class QTimer;

namespace sorvane {

class ProductPanel;

// The start-up splash. Make it with `new`: it frees itself after closing, so keep it in a QPointer.
class TfrmSplash : public QWidget, public ImportMonitor {
  Q_OBJECT

 public:
  TfrmSplash();

  // Sets the labels, shows the splash in the middle of the screen and starts its minimum display time.
  void ShowSplash(const QString& userName, const QString& edition, const QString& version);
  // Closes the splash now, or else when its minimum display time is over.
  void SetStartUpDone();

  // Both also handle pending events, so that the splash stays painted.
  void SetStatusText(const QString& text) override;
  bool ShouldStop() override;
  bool HasStatusLine() const override { return true; }

 Q_SIGNALS:
  // The splash has closed: time to enable the main window.
  void Closed();

 protected:
  bool event(QEvent* event) override;

 private:
  void timSplashTimer();
  void TryClose();

  ProductPanel* panel_;
  QTimer* timSplash_;
  EventPump pump_;
  bool minimumTimeOver_ = false;
  bool startUpDone_ = false;
};

}  // namespace sorvane
