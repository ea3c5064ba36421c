#pragma once

#include <vector>

#include "sorvane/foundation/RecordKind.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/import/CodeChanges.h"
#include "sorvane/import/KettoRefuge.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

class ImportMonitor;

// Writes the records of one read of either link into the record store: appended as they come in a set-up, else merged
// by key. Failures make error entries; nothing is thrown.
class TTables {
 public:
  TTables(LinkKind link, const Services& services, ImportMonitor& monitor, bool setupMode);

  // Refused records get their error entries without a box: a real-time request runs behind a window that the user
  // is reading, and one bad flash record must not stop it with a modal box.
  void RefuseQuietly() { refusedBefore_ = true; }

  // Ok also for a record that is not kept. Ignored for a malformed one, which is refused. Failure when a file could
  // not be opened or written: the read must end, and its data be fetched again.
  Result ReflectRecord(SjisView record);

  // Ends the read. Only a `complete` one changes codes in the runner records: any other is fetched again, and a code
  // that was given up and handed out anew must not be changed twice. With `durable`, Ok means that all is safely on
  // disk; a set-up can leave that to its sort.
  Result Finish(bool complete, bool durable);

  // The flash records so far, without their CR LF.
  const std::vector<Sjis>& FlashLines() const { return flashLines_; }

 private:
  void Dispatch(SjisView type, SjisView record);
  void Store(RecordKind kind, SjisView record);
  void Merge(RecordKind kind, SjisView record);
  void ReflectSEText(SjisView record);
  void ReflectSKText(SjisView record);
  void ReflectNUText(SjisView record);
  void ReflectCDText(SjisView record);
  void ReflectSokuhoTC(SjisView record);
  void AddSokuhoLine(SjisView record);

  QString Operation(const QString& step) const;
  void LogFailure(SjisView record, const QString& message, bool showBox);
  QString OpeningFailure(SjisView record);

  const LinkKind link_;
  const Services services_;
  ImportMonitor& monitor_;
  const bool setupMode_;
  KettoRefuge refuge_;
  CodeChanges codeChanges_;
  std::optional<CodeChanges> storedChanges_;  // listed on the first runner, read as runners need
  std::vector<Sjis> flashLines_;
  bool onSecondCopy_ = false;  // a runner's SD copy is being written
  bool refusedBefore_ = false;
};

}  // namespace sorvane
