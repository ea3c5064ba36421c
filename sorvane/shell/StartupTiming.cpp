/*
 * Adds up the time spent in each start-up step and reports it with the total since construction.
 * One step is timed at a time: StartTiming picks the slot that StopTiming adds to.
 */
#include "sorvane/shell/StartupTiming.h"

#include "platform/Clock.h"
#include "sorvane/foundation/Format.h"

namespace sorvane {
namespace {

// Must keep the order of the Slot enum, which indexes it.
constexpr std::array<const char*, StartupTiming::SlotCount> SlotLabels{
    "開催ファイル取得　：", "有効性チェック　　：", "中央地方データ読込：", "中央競馬データ取得：",
    "地方競馬データ取得：", "基準タイムＤＬ　　：", "各種ファイル読込　："};

// Drops the fraction of a second: 125900 gives 02:05.
QString MinutesAndSeconds(qint64 milliseconds) {
  return Format("%.2d:%.2d", milliseconds / 60000, milliseconds / 1000 % 60);
}

}  // namespace

StartupTiming::StartupTiming(const platform::Clock& clock) : clock_(clock), startTime_(clock.Now()) {}

void StartupTiming::StartTiming(Slot slot) {
  slot_ = slot;
  slotStart_ = clock_.Now();
}

// Adding rather than assigning lets a slot be timed in several stretches.
void StartupTiming::StopTiming() { milliseconds_[slot_] += slotStart_.msecsTo(clock_.Now()); }

Sjis StartupTiming::Report() const {
  const qint64 total = startTime_.msecsTo(clock_.Now());
  Sjis report = FormatSjis("トータル処理時間 = %s.%.3d\r\n\r\n", MinutesAndSeconds(total), total % 1000);
  for (int slot = 0; slot < SlotCount; ++slot) {
    report += FormatSjis("%s%s\r\n", SlotLabels[slot], MinutesAndSeconds(milliseconds_[slot]));
  }
  return report;
}

}  // namespace sorvane
