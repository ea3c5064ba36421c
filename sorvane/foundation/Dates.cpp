#include "sorvane/foundation/Dates.h"

namespace sorvane {
namespace {

std::optional<QDate> IfValid(QDate date) { return date.isValid() ? std::optional(date) : std::nullopt; }

}  // namespace

QString ShortDateText(QDate date) { return QString::asprintf("%04d/%02d/%02d", date.year(), date.month(), date.day()); }

QString LongDateText(QDate date) { return date.toString("yyyy'年'M'月'd'日'"); }

QString DateTimeText(const QDateTime& moment) { return moment.toString("yyyy/MM/dd H:mm:ss"); }

QString WeekdayName(QDate date) {
  return date.isValid() ? QString("月火水木金土日").mid(date.dayOfWeek() - 1, 1) : QString();
}

Sjis DateKey(QDate date) { return Sjis::FromNumber((date.year() * 100LL + date.month()) * 100 + date.day(), 8); }

QString TimeStamp(const QDateTime& moment) { return moment.toString("yyyyMMddHHmmss"); }

QDate DateOfKey(SjisView yyyymmdd) {
  if (yyyymmdd.size() != 8 || yyyymmdd.Bytes().find_first_not_of("0123456789") != std::string_view::npos) return {};
  const int number = yyyymmdd.ToInt();
  return {number / 10000, number / 100 % 100, number % 100};
}

bool IsValidDate(int year, int month, int day) { return year > 0 && QDate::isValid(year, month, day); }

std::optional<QDate> DateFromOrMin(int year, int month, int day) {
  if (year < 1986) return QDate(1986, 1, 1);
  if (month == 0) return IfValid({year, 1, 1});
  return IfValid({year, month, day == 0 ? 1 : day});
}

std::optional<QDate> DateToOrMax(int year, int month, int day) {
  if (year == 0) return QDate(2099, 12, 31);
  if (month == 0) return IfValid({year, 12, 31});
  return IfValid({year, month, day == 0 ? QDate(year, month, 1).daysInMonth() : day});
}

QDate KaisaiDateOf(const QDateTime& moment) { return moment.date().addDays(moment.time().hour() < 18 ? 0 : 1); }

}  // namespace sorvane
