#pragma once

#include <span>

#include <QString>

namespace betgate {

// A row of a table that gives codes their texts.
struct CodeText {
  int code;
  const char* text;
};

inline QString LookUp(std::span<const CodeText> table, int code, const QString& fallback) {
  for (const CodeText& row : table) {
    if (row.code == code) return row.text;
  }
  return fallback;
}

}  // namespace betgate
