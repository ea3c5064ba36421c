/*
 * Looks up lines in a sorted file of fixed-width lines while changes to it wait in two sets in
 * memory. Lookups find their first line by binary search, then walk the file and the inserted
 * lines as one ordered sequence without the removed ones. WritePending sends the same walk into a
 * new file, which replaces the old one, and empties the sets.
 */
#include "sorvane/foundation/store/IndexFile.h"

#include <ranges>

#include "sorvane/foundation/store/DiskBatch.h"

namespace sorvane {
namespace {

constexpr int RecordNumberDigits = 8;
constexpr std::size_t RecentBoundCount = 1 << 16;

}  // namespace

// Positions count from 1, so End() is also the offset just behind a field: a key of 10 and a group
// of 4 put the number at 15 and CR LF at offset 22. Each field needs the one declared before it.
LineLayout::LineLayout(RecordKind kind)
    : format(FormatOf(kind)),
      key{1, KeyLength(format.indexKey)},
      group{key.End() + 1, format.group.length},
      number{group.End() + 1, RecordNumberDigits} {}

Sjis LineLayout::LineOf(SjisView record, SjisView fileGroup, int recordNo) const {
  Sjis line(Width(), ' ');
  char* end = line.data();
  for (const Field field : format.indexKey) end = std::ranges::copy(record[field].Bytes(), end).out;
  line.Put(group, fileGroup);
  line.PutNumber(number, recordNo);
  std::ranges::copy(CrLf.Bytes(), line.data() + number.End());
  return line;
}

bool LineLayout::Describes(SjisView line, SjisView record) const {
  for (const Field field : format.indexKey) {
    if (!line.StartsWith(record[field])) return false;
    line = line.Drop(field.length);
  }
  return true;
}

IndexFile::IndexFile(RecordKind kind, const QString& path, AddressSpace& space)
    : kind_(kind),
      layout_(kind),
      file_(std::make_unique<RecordFile>(path, layout_.Width(), space)),
      recentBounds_(RecentBoundCount) {}

// The same races, horses and ancestors are asked for again and again, so the last answer for each hash is tried first.
int IndexFile::LowerBound(SjisView prefix) {
  const auto isBelow = [&](int number) { return file_->Peek(number) < prefix; };
  const int count = file_->Count();
  int& bound = recentBounds_[SjisHash()(prefix) % RecentBoundCount];
  // The remembered bound is a guess, since other prefixes share its slot and the file may have
  // been replaced. The range is tested first, so no line past the end is read.
  const bool holds = bound <= count && (bound == count || !isBelow(bound)) && (bound == 0 || isBelow(bound - 1));
  if (!holds) {
    const auto numbers = std::views::iota(0, count);
    bound = static_cast<int>(std::ranges::partition_point(numbers, isBelow) - numbers.begin());
  }
  return bound;
}

template <class Visit>
void IndexFile::VisitFrom(SjisView prefix, Visit visit) {
  auto pending = inserted_.lower_bound(prefix);
  for (int number = LowerBound(prefix); number < file_->Count(); ++number) {
    const SjisView line = file_->Peek(number);
    for (; pending != inserted_.end() && pending->View() < line; ++pending) {
      if (!visit(pending->View())) return;
    }
    // A line that was removed and then inserted again is skipped here and shown once, from the
    // inserted set.
    if (!removed_.contains(line) && !visit(line)) return;
  }
  for (; pending != inserted_.end(); ++pending) {
    if (!visit(pending->View())) return;
  }
}

// A runner whose horse number changed can lie anywhere within its race, so all that shares the key's head is looked at.
std::optional<IndexLine> IndexFile::Find(SjisView key) {
  const Field umaban = layout_.format.umabanInIndexKey;
  const SjisView head = umaban.length > 0 ? key.Left(umaban.Offset()) : key;
  const int tailOffset = head.size() + umaban.length;
  std::optional<IndexLine> found;
  VisitFrom(head, [&](SjisView line) {
    if (!line.StartsWith(head)) return false;
    if (line.Drop(tailOffset).StartsWith(key.Drop(tailOffset))) found = CopyOf(line);
    return !found;
  });
  return found;
}

std::vector<IndexLine> IndexFile::List(SjisView first, SjisView last) {
  constexpr std::size_t UsualCount = 24;
  std::vector<IndexLine> lines;
  lines.reserve(UsualCount);
  VisitFrom(first, [&](SjisView line) {
    // Only the length of `last` is compared: up to 2020, a line that begins with 2020 stays in and
    // one with 2021 ends the walk.
    if (line.Left(last.size()) > last) return false;
    lines.push_back(CopyOf(line));
    return true;
  });
  return lines;
}

void IndexFile::Insert(SjisView line) { inserted_.emplace(line); }

void IndexFile::Remove(SjisView line) {
  // A line that still waits to be inserted is simply forgotten; any other is taken to be in the
  // file and hidden.
  if (inserted_.erase(Sjis(line)) == 0) removed_.emplace(line);
}

bool IndexFile::WritePending() {
  const QString path = file_->Path();
  AddressSpace& space = file_->Space();
  bool inOrder = true;
  RemoveFile(NextVersionOf(path));
  {
    RecordFile next(NextVersionOf(path), layout_.Width(), space);
    Sjis previous;
    VisitFrom({}, [&](SjisView line) {
      // The comparison is strict, so a repeated line counts as out of order too.
      inOrder = inOrder && previous < line;
      previous = line;
      next.Append(line);
      return true;
    });
    next.WriteOut();
  }
  // The old file is let go before it is replaced. If replacing it throws, file_ stays empty and
  // this object cannot be used further.
  file_.reset();
  ReplaceByNextVersion(path);
  file_ = std::make_unique<RecordFile>(path, layout_.Width(), space);
  inserted_.clear();
  removed_.clear();
  return inOrder;
}

}  // namespace sorvane
