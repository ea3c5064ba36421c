#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class Monitor;
struct Services;

// Regional changes of jockeys' and trainers' codes, gathered so that one pass over the runner files gives what one
// pass for each change, in their order, would give, each change meeting the runners made up to its creation date.
//
// The changes must meet each runner once: a code that was given up and handed out anew would else be changed twice.
// So from the first rewritten runner until the run that fetched the changes saves its time stamp, the setting
// CodeChangeUndoFlg is on and Temp/CodeChanges.dat keeps the codes that each rewritten runner had. A run that did not
// get that far, killed, failed or with races still to come, is taken back whole and applied again when fetched again.
//
// A change that is stored already, with the same old code, was applied when it first came, and is never added again:
// the links send changes more than once, and a chain such as 1 to 5, 2 to 1 would else move runners on each time. So
// the file also keeps every change that the run stores, with the record that it replaced, and taking the run back
// takes them out of the store too, so that they apply when fetched again.
class CodeChanges {
 public:
  CodeChanges();
  ~CodeChanges();

  // Adds the change that a CD record states, before the record is stored; `stored` is the record of the same day, kind
  // and new code that is stored now, or empty. Owners' codes are not changed in runner records. Throws FileError.
  void Add(const Services& services, SjisView record, SjisView stored);

  // Rewrites the stored runners and forgets the changes. `monitor` keeps the window alive but cannot stop it.
  // Throws FileError.
  void Apply(const Services& services, Monitor& monitor);

  // Adds the changes that came since the last call to the order in which changes first came, in one safe append, before
  // the store is flushed: a change that reached its day file but not the order was stored by a run that did not end,
  // and the next start takes it back through the undo file. A line whose change was taken back, or came again, is
  // passed over by the reader. Throws FileError.
  void KeepOrder(const Services& services);

  // Gathers the stored changes, in the order in which each first came, for the runners that come after them: a set-up
  // or a fetch of races again brings the runners with the codes from before their changes. Only the day files are
  // listed here; each is read when a runner first needs it, that is, when one was made up to its date.
  void LoadStored(const Services& services);
  // The runner as the gathered changes leave it, each meeting it if it was made up to the change's creation date, as
  // it would have if it had come before them; nothing when they change none of its codes. Throws FileError, and then
  // has read no more than before.
  std::optional<Sjis> Rewritten(SjisView runner);

  // Saves the settings, with the run's time stamp in them, so that the changes stay. Throws FileError.
  static void Keep(const Services& services);
  // Puts back the codes of the runners that an unfinished run rewrote; quick when there are none. Throws FileError.
  static void Undo(const Services& services);

 private:
  // For every code that a change has named: the stored codes that now read as it.
  using Holders = std::map<Sjis, std::vector<Sjis>, std::less<>>;
  class UndoFile;

  // Takes the change into the day of its creation date, as the last of that day.
  void Hold(SjisView record);
  // Holds the stored changes of the days from `made` on that are not held yet, each day's in their order.
  void ReadFrom(SjisView made);

  std::unique_ptr<UndoFile> undo_;
  Sjis orderLines_;  // those of the changes added since the last KeepOrder
  // The changes of one creation date. They meet only runners made up to that date: a later runner carries the new
  // codes already, and one of them may be a code that another held before, which a set-up's runners show.
  struct DayOfChanges {
    Holders jockeys;
    Holders trainers;
  };

  std::map<Sjis, DayOfChanges, std::less<>> days_;
  struct Rewrites;
  std::unique_ptr<Rewrites> rewrites_;  // made from days_ when Rewritten needs them
  // Of the stored changes: the order file, the day files not read yet by their date, and each change's first place
  // in the order, once a day file has changes.
  QString orderPath_;
  std::vector<std::pair<QString, QString>> unread_;
  std::optional<std::map<Sjis, std::size_t, std::less<>>> places_;
};

}  // namespace sorvane
