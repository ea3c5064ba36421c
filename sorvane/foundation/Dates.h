#pragma once

#include <optional>

#include <QDateTime>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// Dates and times as people read them, whatever the system's regional settings.
QString ShortDateText(QDate date);              // 2023/09/08
QString LongDateText(QDate date);               // 2023年9月8日
QString DateTimeText(const QDateTime& moment);  // 2023/09/08 9:05:00
QString WeekdayName(QDate date);                // 金

// Dates and times as records, keys and file names spell them.
Sjis DateKey(QDate date);                    // 20230908
QString TimeStamp(const QDateTime& moment);  // 20230908090500
// The date that eight digits spell; invalid for anything else.
QDate DateOfKey(SjisView yyyymmdd);

bool IsValidDate(int year, int month, int day);

// The first day of a range whose parts may be left out as 0; no year before 1986. Nothing when there is no such day.
std::optional<QDate> DateFromOrMin(int year, int month, int day);
// The last day of such a range; without a year, the end of 2099.
std::optional<QDate> DateToOrMax(int year, int month, int day);

// The racing day that a bet placed at `moment` counts for: from 18:00 on, the next day.
QDate KaisaiDateOf(const QDateTime& moment);

}  // namespace sorvane
