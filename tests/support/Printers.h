#pragma once

#include <ostream>

#include <QDate>
#include <QString>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Sjis.h"

// How a failed expectation shows our values.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(QDate date, std::ostream* out) { PrintTo(date.toString(Qt::ISODate), out); }

namespace sorvane {

inline void PrintTo(SjisView text, std::ostream* out) { ::PrintTo(text.ToText(), out); }
inline void PrintTo(const Sjis& text, std::ostream* out) { ::PrintTo(text.ToText(), out); }
inline void PrintTo(Result result, std::ostream* out) { *out << CodeOf(result); }

// Lets an expectation name Shift-JIS bytes by a literal.
template <std::size_t Size>
bool operator==(SjisView bytes, const char (&utf8)[Size]) {
  return bytes == Sjis::FromText(utf8).View();
}

}  // namespace sorvane
