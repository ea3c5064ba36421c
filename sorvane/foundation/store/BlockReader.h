#pragma once

#include <QFile>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class RecordFile;

// Reads a record file by position, a block at a time. For a pass over a whole file that is several times faster than
// a mapping, where each page costs a fault. Failures are thrown as FileError.
class BlockReader {
 public:
  // `file` has nothing buffered.
  explicit BlockReader(const RecordFile& file);

  // Record `number`, good until the next call. When it is not in the block, the one that begins with it is loaded.
  SjisView At(int number) {
    if (!Holds(number)) Load(number, std::min(number + capacity_, count_));
    return block_[{(number - first_) * length_ + 1, length_}];
  }

 private:
  bool Holds(int number) const { return number >= first_ && number < end_; }
  // Makes the records from `first` up to, but without, `end` the block.
  void Load(int first, int end);

  QFile file_;
  const int length_;
  const int count_;
  const int capacity_;
  Sjis block_;
  int first_ = 0;
  int end_ = 0;
};

}  // namespace sorvane
