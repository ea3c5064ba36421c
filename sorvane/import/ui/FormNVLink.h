#pragma once

#include "sorvane/import/ui/FormDataLink.h"

namespace sorvane {

// The import window of regional racing. With a control that is too old for code changes, choosing them offers the
// newest control's installer.
class TfrmNVLink : public TfrmDataLink {
  Q_OBJECT

 public:
  TfrmNVLink(DataImport& regional, const Services& services, QWidget* parent);

 Q_SIGNALS:
  // The user is about to install the control, and has been told that the program ends. The window has closed.
  void EndRequested();

 private:
  void rgrShoriKubunClick();
};

}  // namespace sorvane
