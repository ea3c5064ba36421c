/*
 * Fills one reused buffer with a run of fixed-length records; At calls Load only for a record
 * outside that run.
 */
#include "sorvane/foundation/store/BlockReader.h"

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/store/RecordFile.h"

namespace sorvane {
namespace {

// Small enough to stay in the processor's cache.
constexpr int BlockBytes = 256 << 10;

}  // namespace

// capacity_ needs length_ and count_, and block_ needs capacity_, so their declarations must keep
// this order.
BlockReader::BlockReader(const RecordFile& file)
    : file_(file.Path()),
      length_(file.Length()),
      count_(file.Count()),
      capacity_(std::min(BlockBytes / length_ + 1, count_)),
      block_(capacity_ * length_, '\0') {}

void BlockReader::Load(int first, int end) {
  if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw FileError(file_);
  const qint64 size = qint64{end - first} * length_;
  // Positions are 64-bit, and a short read counts as a failure.
  if (!file_.seek(qint64{first} * length_) || file_.read(block_.data(), size) != size) throw FileError(file_);
  first_ = first;
  end_ = end;
}

}  // namespace sorvane
