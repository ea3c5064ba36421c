#pragma once

#include "sorvane/import/ui/FormDataLink.h"

namespace sorvane {

// The import window of central racing.
class TfrmJVLink : public TfrmDataLink {
 public:
  TfrmJVLink(DataImport& central, const Services& services, QWidget* parent)
      : TfrmDataLink(central, services, parent) {}
};

}  // namespace sorvane
