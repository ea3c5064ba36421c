#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QFile>

#include "platform/Disk.h"
#include "sorvane/foundation/Record.h"

namespace sorvane {

class RecordFile;

// Shares the address space out among the mapped windows of all record files: when it runs short, the window that was
// mapped first is let go. It outlives the files.
class AddressSpace {
 public:
  // What a 32-bit program can spare; a 64-bit one never reaches its limit.
  static constexpr std::int64_t DefaultLimit = sizeof(void*) < 8 ? std::int64_t{640} << 20 : std::int64_t{1} << 38;

  explicit AddressSpace(std::int64_t limit = DefaultLimit) : limit_(limit) {}

 private:
  friend class RecordFile;

  struct Share {
    RecordFile* file;
    int window;
  };

  void Take(Share share);
  void GiveBack(const RecordFile* file);

  const std::int64_t limit_;
  std::deque<Share> shares_;
};

// A file of records or index lines of one length, read through mapped windows and appended to through a buffer. A
// piece behind the last whole record is never read, and is written over by the next append. Failures are thrown as
// FileError; destruction drops what is still buffered.
class RecordFile {
 public:
  // The file need not exist before it is written.
  RecordFile(const QString& path, int length, AddressSpace& space);
  ~RecordFile();

  const QString& Path() const { return path_; }
  int Length() const { return length_; }
  AddressSpace& Space() const { return space_; }
  // The number of records, the buffered ones included.
  int Count() const { return written_ + buffered_; }
  // The size of the piece behind the last whole record.
  int TrailingBytes() const { return trailingBytes_; }
  bool HasBuffered() const { return buffered_ > 0; }

  // Record `number`, which is below Count(). Good only until the next operation on any record file.
  SjisView Peek(int number) {
    if (number >= written_) return At(buffer_.data(), number - written_);
    return At(WindowOf(number).bytes, number & windowMask_);
  }
  Record Read(int number);
  // Maps every written record, and tells whether they all stay mapped. Until a record file maps more, Peek then
  // changes nothing, and several threads may call it at once.
  bool MapAll();

  void Append(SjisView record);
  void Overwrite(int number, SjisView record);
  // Hands the buffer to the system; the file exists afterwards.
  void WriteOut();
  // Sends what was written so far on its way to the disk.
  void StartWriting() {
    if (writer_.isOpen()) platform::StartFlushing(writer_);
  }
  // Appends many records at once, past the empty buffer, and sends them on their way to the disk.
  void WriteThrough(SjisView records);
  void DropTrailingBytes();

 private:
  friend class AddressSpace;

  static constexpr int WindowBytes = 4 << 20;

  struct Window {
    std::shared_ptr<const void> mapping;
    const char* bytes = nullptr;
    int count = 0;
  };

  SjisView At(const char* bytes, int number) const {
    const auto length = static_cast<std::size_t>(length_);
    return SjisView({bytes + static_cast<std::size_t>(number) * length, length});
  }
  const Window& WindowOf(int number) {
    const Window& window = windows_[static_cast<std::size_t>(number >> windowShift_)];
    if ((number & windowMask_) >= window.count) Map(number >> windowShift_);
    return window;
  }
  std::int64_t OffsetOf(int number) const { return std::int64_t{number} * length_; }
  void Map(int window);
  void SetWritten(int count);
  QFile& Writer();
  void WriteAt(int number, std::string_view bytes);

  const QString path_;
  const int length_;
  AddressSpace& space_;
  // A window holds a power of two of whole records.
  const int windowShift_;
  const int windowMask_;
  std::vector<Window> windows_;
  int written_ = 0;
  int trailingBytes_ = 0;
  QFile writer_;
  std::string buffer_;
  int buffered_ = 0;
};

}  // namespace sorvane
