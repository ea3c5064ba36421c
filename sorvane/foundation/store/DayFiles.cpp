/*
 * Keeps at most one day in memory, either as a file open for appending or as a map of its records
 * by key. Find, Remove and Merge work on the map through ImageOf, while Append writes to the file.
 * Switching the day or the way of working goes through CloseDay, which writes out what is pending,
 * so changes reach the disk only then or on Close.
 */
#include "sorvane/foundation/store/DayFiles.h"

#include <utility>

#include <QFileInfo>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/store/Rbtree.h"
#include "sorvane/foundation/store/StoreContext.h"

namespace sorvane {

Record DayFiles::Find(SjisView date, SjisView key) {
  const Image& image = ImageOf(date);
  const auto found = image.find(key);
  return found == image.end() ? Record() : found->second;
}

void DayFiles::Append(SjisView record, LinkKind link) {
  const SjisView date = record[format_.group];
  if (!appending_ || date != date_) {
    // Not Close, which would also forget the folder listings that the next days of the run need.
    CloseDay();
    context_.refuge.AddSortFileName({kind_, Sjis(date)}, link);
    appending_ = context_.OpenDataFile(kind_, AppendingPathOf(date));
    // Set last: if the opening throws, appending_ is empty and the next Append tries again.
    date_ = date;
  }
  appending_->Append(record);
}

void DayFiles::Remove(SjisView date, SjisView key) {
  Image& image = ImageOf(date);
  const auto stored = image.find(key);
  if (stored == image.end()) return;
  image.erase(stored);
  imageChanged_ = true;
}

MergeOutcome DayFiles::Merge(SjisView record, const ReplaceRule& replaces) {
  Image& image = ImageOf(record[format_.group]);
  Sjis key = KeyOf(record, format_.key);
  const auto stored = image.find(key);
  if (stored != image.end() && !replaces(stored->second, record)) return MergeOutcome::Kept;
  // The image outlives the caller's bytes, so it gets a copy of its own.
  const auto copy = std::make_shared<const Sjis>(record);
  imageChanged_ = true;
  const bool inserted = image.insert_or_assign(std::move(key), Record(*copy, copy)).second;
  return inserted ? MergeOutcome::Inserted : MergeOutcome::Replaced;
}

void DayFiles::Close() {
  namesByFolder_.clear();
  CloseDay();
}

void DayFiles::CloseDay() {
  // Both are moved out before writing, so the day is let go of even when the writing throws.
  const std::unique_ptr<RecordFile> appending = std::move(appending_);
  const std::optional<Image> image = std::exchange(image_, std::nullopt);
  try {
    if (appending) {
      appending->WriteOut();
      context_.unflushed.AddWritten(appending->Path());
    } else if (std::exchange(imageChanged_, false) && image) {
      Sjis bytes;
      // The map runs in key order, so the rewritten file is sorted and has one record for each
      // key.
      for (const auto& [key, record] : *image) bytes += record;
      RewriteFile(PathOf(date_), bytes);
    }
  } catch (...) {
    context_.lostRecordsOf = PathOf(date_);
    throw;
  }
}

void DayFiles::SortFile(SjisView date, Monitor& monitor, DiskBatch& batch) {
  // Pending records must be in the file before it is sorted.
  Close();
  const std::unique_ptr<RecordFile> file = context_.OpenDataFile(kind_, PathOf(date));
  const bool sorted = SortFileWithTree(DataTree(kind_, context_.refuge.LinkOf({kind_, Sjis(date)})), *file, monitor);
  sorted ? batch.AddReplacement(file->Path()) : batch.StartWriting(file->Path());
}

QString DayFiles::PathOf(SjisView date) const { return FindFile(DatPath(context_.programFolder, kind_, date)); }

QString DayFiles::AppendingPathOf(SjisView date) {
  QString path = DatPath(context_.programFolder, kind_, date);
  if (QFileInfo::exists(path)) return path;
  const qsizetype slash = path.lastIndexOf('/');
  const QString folder = path.left(slash);
  auto listed = namesByFolder_.find(folder);
  if (listed == namesByFolder_.end()) {
    std::map<QString, QString> names;
    for (const QString& name : ListFiles(folder)) names.try_emplace(name.toLower(), name);
    listed = namesByFolder_.emplace(folder, std::move(names)).first;
  }
  const QString name = path.mid(slash + 1);
  // A name that is not listed is entered as spelled here, so later lookups get the same file; a
  // listed one keeps its spelling in the folder.
  return folder + '/' + listed->second.try_emplace(name.toLower(), name).first->second;
}

DayFiles::Image& DayFiles::ImageOf(SjisView date) {
  if (!image_ || date != date_) {
    Close();
    image_ = ReadImage(PathOf(date), context_.refuge.LinkOf({kind_, Sjis(date)}));
    date_ = date;
  }
  return *image_;
}

// Repeated keys are settled as the sort settles them, so a file that still waits for it reads as it will afterwards.
DayFiles::Image DayFiles::ReadImage(const QString& path, LinkKind link) const {
  Image image;
  // A day without a file is an empty image, not an error.
  if (!QFile::exists(path)) return image;
  const auto bytes = std::make_shared<const Sjis>(ReadFile(path));
  for (SjisView rest = *bytes; !rest.empty();) {
    const std::size_t end = rest.Bytes().find('\n');
    const Record line(end == std::string_view::npos ? rest : rest.Left(static_cast<int>(end) + 1), bytes);
    // Moves on before the length check, so that a skipped line can't be read again.
    rest = rest.Drop(line.size());
    // The line break counts towards the length, so a last line cut short is skipped too.
    if (line.size() != format_.length) {
      context_.Report(QString("長さの不正な行（%1バイト）を読み飛ばしました").arg(line.size()), path);
      continue;
    }
    const auto [stored, inserted] = image.try_emplace(KeyOf(line, format_.key), line);
    if (!inserted && Replaces(link, kind_, stored->second, line)) stored->second = line;
  }
  return image;
}

}  // namespace sorvane
