#pragma once

#include <array>
#include <memory>

#include "sorvane/foundation/RecordKind.h"

namespace sorvane {

// A stored record, read without copying: a view that keeps its bytes in reach for as long as it lives. Empty, and
// false, when there is no such record.
//
// Hold it for a step of work, not in a member: it pins a piece of its file in the address space, it shows later
// overwrites, and on Windows the file cannot be sorted meanwhile. Copy it into a Sjis to keep it.
class Record : public SjisView {
 public:
  Record() = default;
  Record(SjisView bytes, std::shared_ptr<const void> owner) : SjisView(bytes), owner_(std::move(owner)) {}

  explicit operator bool() const { return !empty(); }

 private:
  std::shared_ptr<const void> owner_;
};

// A copy of one index line: the key, the file group and the record number. It stays good for reading its record
// whatever happens to the store meanwhile.
class IndexLine {
 public:
  // `text` is the line without its end.
  IndexLine(RecordKind kind, SjisView text) : kind_(kind), size_(text.size()) {
    std::copy_n(text.data(), size_, text_.data());
  }

  RecordKind Kind() const { return kind_; }
  SjisView Text() const { return SjisView({text_.data(), static_cast<std::size_t>(size_)}); }
  // A field of RaceLine, SDLine or SELine.
  SjisView operator[](Field field) const { return Text()[field]; }

 private:
  RecordKind kind_;
  int size_;
  std::array<char, 35> text_;
};

}  // namespace sorvane
