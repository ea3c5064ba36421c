#pragma once

#include <memory>
#include <optional>

#include <QAnyStringView>
#include <QList>
#include <QString>

namespace platform {

// A Windows profile file: Shift-JIS, CR LF, sections and keys in any letter case, the first of two equal keys
// holding. It is read once, changed in memory and written by Save; keys and comments that nobody touched are kept.
class IniFile {
 public:
  enum class State {
    Loaded,
    Missing,     // no keys; Save creates the file
    Damaged,     // some lines made no sense and were left out; the others are there
    Unreadable,  // no keys; Save fails, so as not to wipe out what the file holds
  };

  explicit IniFile(QString path);
  ~IniFile();

  State LoadState() const { return state_; }
  // The numbers, from 1, of the lines that held bytes of no character and were read in part.
  const QList<int>& UnreadableLines() const { return unreadableLines_; }

  // The value without the blanks around it; nothing when the key is missing.
  std::optional<QString> Read(QAnyStringView section, QAnyStringView key) const;

  // These give `fallback` when the key is missing or its value is of another form. An integer is decimal, or
  // hexadecimal after "0x"; a flag is on for any integer but 0.
  QString ReadString(QAnyStringView section, QAnyStringView key, const QString& fallback = {}) const;
  int ReadInteger(QAnyStringView section, QAnyStringView key, int fallback) const;
  bool ReadBool(QAnyStringView section, QAnyStringView key, bool fallback) const;

  // A value is one line: control characters in it become blanks.
  void WriteString(QAnyStringView section, QAnyStringView key, const QString& value);
  void WriteInteger(QAnyStringView section, QAnyStringView key, qint64 value);
  void WriteBool(QAnyStringView section, QAnyStringView key, bool value);

  // Replaces the file in one step. On failure the old file stays.
  [[nodiscard]] bool Save();

  // Why the file was unreadable or the last Save failed.
  const QString& ErrorText() const { return errorText_; }

 private:
  class Keys;

  QString path_;
  std::unique_ptr<Keys> keys_;
  State state_ = State::Loaded;
  QString errorText_;
  QList<int> unreadableLines_;
};

}  // namespace platform
