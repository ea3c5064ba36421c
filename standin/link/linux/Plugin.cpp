#include "standin/link/StandInLink.h"

// The entry that platform::CreateDataLink looks for.
extern "C" Q_DECL_EXPORT platform::DataLink* SorvaneCreateDataLink(const char* identifier, const char* folder) {
  return new standin::StandInLink(identifier, folder);
}
