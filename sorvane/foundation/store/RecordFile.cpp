/*
 * Serves fixed-length records by number, from mapped windows of the file for what is written and
 * from a memory buffer for what is not. Record numbers run straight on from the one into the
 * other, so `written_` alone decides which side answers. Append fills the buffer and WriteOut
 * moves it behind the last whole record, after which those records are read through windows. A
 * window is mapped on first use and again once it has grown, and entering it in the shared
 * AddressSpace may empty the window that was mapped first, in this file or another.
 */
#include "sorvane/foundation/store/RecordFile.h"

#include <bit>

#include <QFileInfo>

#include "platform/Disk.h"
#include "sorvane/foundation/Files.h"

namespace sorvane {
namespace {

// Writes of megabytes gain nothing: they proved slower, as did overwriting those records later.
constexpr std::size_t BufferBytes = 128 << 10;

}  // namespace

// The limit counts whole windows: 640 MB at 4 MB each allow 160. Resetting the oldest slot sets
// its count to 0, so the next access through WindowOf maps it again.
void AddressSpace::Take(Share share) {
  if (std::ssize(shares_) >= limit_ / RecordFile::WindowBytes) {
    const Share oldest = shares_.front();
    oldest.file->windows_[static_cast<std::size_t>(oldest.window)] = {};
    shares_.pop_front();
  }
  shares_.push_back(share);
}

void AddressSpace::GiveBack(const RecordFile* file) {
  std::erase_if(shares_, [file](const Share& share) { return share.file == file; });
}

// The window size is rounded down to a power of two so that a shift and a mask find a record. At
// 100 bytes, 4194304 / 100 = 41943 records become 32768, a shift of 15 and a mask of 32767. A file
// that does not exist yet has size 0 and so no records.
RecordFile::RecordFile(const QString& path, int length, AddressSpace& space)
    : path_(path),
      length_(length),
      space_(space),
      windowShift_(std::countr_zero(std::bit_floor(static_cast<unsigned>(WindowBytes / length)))),
      windowMask_((1 << windowShift_) - 1),
      writer_(path) {
  const std::int64_t size = QFileInfo(path).size();
  SetWritten(static_cast<int>(size / length));
  trailingBytes_ = static_cast<int>(size % length);
}

RecordFile::~RecordFile() { space_.GiveBack(this); }

// The result outlives later operations, unlike that of Peek: a buffered record is copied, and a
// mapped one shares ownership of its mapping, which then survives the loss of its window.
Record RecordFile::Read(int number) {
  if (number >= written_) {
    const auto copy = std::make_shared<const Sjis>(Peek(number));
    return {*copy, copy};
  }
  const Window& window = WindowOf(number);
  return {At(window.bytes, number & windowMask_), window.mapping};
}

bool RecordFile::MapAll() {
  const int perWindow = windowMask_ + 1;
  const auto mapped = [&](int first) { return windows_[static_cast<std::size_t>(first >> windowShift_)].count; };
  // Asking for the last record of each window also remaps one that was mapped when it held fewer.
  for (int first = 0; first < written_; first += perWindow) WindowOf(std::min(first + perWindow, written_) - 1);
  // A window that went to make room for a later one is not mapped again.
  for (int first = 0; first < written_; first += perWindow) {
    if (mapped(first) < std::min(perWindow, written_ - first)) return false;
  }
  return true;
}

void RecordFile::Append(SjisView record) {
  buffer_.append(record.Bytes());
  ++buffered_;
  if (buffer_.size() >= BufferBytes) WriteOut();
}

void RecordFile::Overwrite(int number, SjisView record) {
  if (number < written_) return WriteAt(number, record.Bytes());
  std::ranges::copy(record.Bytes(), buffer_.data() + OffsetOf(number - written_));
}

// When the write throws, the buffer and both counts are unchanged, so a later call writes the same
// records to the same place.
void RecordFile::WriteOut() {
  WriteAt(written_, buffer_);
  SetWritten(Count());
  buffer_.clear();
  buffered_ = 0;
}

void RecordFile::WriteThrough(SjisView records) {
  // Whole records only, so that `written_` stays exact: 100-byte records go in pieces of 1311, or
  // 131100 bytes.
  const int piece = (static_cast<int>(BufferBytes) / length_ + 1) * length_;
  for (; !records.empty(); records = records.Drop(piece)) {
    WriteAt(written_, records.Left(piece).Bytes());
    SetWritten(written_ + records.Left(piece).size() / length_);
  }
  platform::StartFlushing(writer_);
}

void RecordFile::DropTrailingBytes() {
  if (!Writer().resize(OffsetOf(written_))) throw FileError(writer_);
  trailingBytes_ = 0;
}

// Each window has a QFile of its own: on Windows one QFile cannot map what the file has gained since its first
// mapping. The mapping outlasts close().
void RecordFile::Map(int window) {
  const int first = window << windowShift_;
  const int count = std::min(windowMask_ + 1, written_ - first);
  auto file = std::make_shared<QFile>(path_);
  if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw FileError(*file);
  if (file->size() < OffsetOf(first + count)) throw FileError(path_, "ファイルが途中で切れています");
  const uchar* bytes = file->map(OffsetOf(first), OffsetOf(count));
  if (!bytes) throw FileError(*file);
  file->close();

  Window& slot = windows_[static_cast<std::size_t>(window)];
  // A window mapped again because it grew still has its share; a second one would count it twice.
  if (!slot.mapping) space_.Take({this, window});
  slot = {std::move(file), reinterpret_cast<const char*>(bytes), count};
}

void RecordFile::SetWritten(int count) {
  written_ = count;
  windows_.resize(static_cast<std::size_t>(count >> windowShift_) + 1);
}

QFile& RecordFile::Writer() {
  if (!writer_.isOpen()) {
    EnsureFolder(QFileInfo(path_).path());
    // ReadWrite keeps the existing records, where WriteOnly alone would truncate the file.
    if (!writer_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw FileError(writer_);
  }
  return writer_;
}

void RecordFile::WriteAt(int number, std::string_view bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  if (!Writer().seek(OffsetOf(number)) || writer_.write(bytes.data(), size) != size) throw FileError(writer_);
}

}  // namespace sorvane
