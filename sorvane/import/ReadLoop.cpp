/*
 * Pulls deliveries from an open control one at a time and passes each record to the tables until
 * the data ends, a stop is asked for, or an error comes. The delivery code steers the loop:
 * positive for a record, EndOfFile and EndOfData for the boundaries, the rest for errors. The
 * record count of the current file also marks a file's start, so both ways of leaving a file must
 * reset it.
 */
#include "sorvane/import/ReadLoop.h"

#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/import/ClassTables.h"
#include "sorvane/import/ImportMonitor.h"

namespace sorvane {

// The date is read from fixed places: year at 4, month at 8, day at 10. A month of 99 drops the
// day as well, so "RAVM20249999" gives "RA (2024年)".
QString DateCaption(const QString& fileName) {
  const QString month = fileName.mid(8, 2);
  const QString day = fileName.mid(10, 2);
  QString date = fileName.mid(4, 4) + "年";
  if (month != "99") date += month + "月";
  if (month != "99" && day != "99") date += day + "日";
  return fileName.left(2) + " (" + date + ")";
}

int ReadLoop::ReadData() {
  monitor_.AddLogLine("> 読込処理開始");
  totalKilobytes_ = control_.TotalReadFilesize();
  monitor_.SetBar(ImportMonitor::Bar::Read, 0, totalKilobytes_);
  monitor_.SetTotalCount(0);
  monitor_.SetReadingCount(0);

  while (!monitor_.ShouldStop()) {
    const platform::DataLink::Delivery delivery = control_.Gets();
    if (delivery.code > 0) {
      // Only Failure ends the read; skipped and ignored records let it go on.
      if (TakeRecord(delivery) == Result::Failure) return CodeOf(Result::Failure);
    } else if (delivery.code == platform::LinkCode::EndOfFile) {
      EndFile();
    } else if (delivery.code == platform::LinkCode::EndOfData) {
      monitor_.SetBar(ImportMonitor::Bar::Read, 1, 1);
      monitor_.AddLogLine("> 読込処理終了");
      return 0;
    } else {
      monitor_.AddLogLine("> " + DateCaption(delivery.fileName) + " エラー" + QString::number(delivery.code));
      return delivery.code;
    }
  }
  monitor_.AddLogLine("> 読込処理 キャンセル");
  return CodeOf(Result::Cancelled);
}

Result ReadLoop::TakeRecord(const platform::DataLink::Delivery& delivery) {
  // The record ends at the first NUL; without one the whole buffer is taken.
  const SjisView record(delivery.record.substr(0, delivery.record.find('\0')));
  if (recordsOfFile_ == 0) {
    fileName_ = delivery.fileName;
    monitor_.SetDetailText(fileName_);
    monitor_.SetReadingCount(0);
  }
  if (const SjisView type = record[RecordHead::Type]; !takes_(type)) {
    monitor_.AddLogLine("> " + fileName_ + " (" + type.ToText() + ") スキップ");
    control_.Skip();
    // The count goes back to zero here, so the next record is treated as the first of a new file.
    PassFile();
    return Result::Skip;
  }

  monitor_.SetReadingCount(++recordsOfFile_);
  const Result result = tables_.ReflectRecord(record);
  if (result == Result::Ignored) ++refused_;
  if (result == Result::Failure)
    monitor_.AddLogLine("> " + DateCaption(fileName_) + " " + QString::number(recordsOfFile_) + "件目でエラー");
  return result;
}

void ReadLoop::EndFile() {
  recordsDone_ += recordsOfFile_;
  monitor_.SetTotalCount(recordsDone_);
  monitor_.AddLogLine("> " + fileName_ + " " + QString::number(recordsOfFile_) + "件");
  PassFile();
}

void ReadLoop::PassFile() {
  // The sum is kept in bytes and divided only for display, so that rounding does not add up over
  // many files.
  bytesDone_ += control_.CurrentReadFilesize();
  monitor_.SetBar(ImportMonitor::Bar::Read, static_cast<int>(bytesDone_ / 1000), totalKilobytes_);
  recordsOfFile_ = 0;
}

}  // namespace sorvane
