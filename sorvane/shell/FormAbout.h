#pragma once

#include <QDialog>

namespace sorvane {

class TErrorLog;

// The version window.
class TfrmAbout : public QDialog {
 public:
  TfrmAbout(TErrorLog& log, QWidget* owner);
};

}  // namespace sorvane
