#include "platform/IniFile.h"

#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include "platform/CodePage.h"
#include "platform/SafeFile.h"

namespace platform {
namespace {

// No profile file comes near this; what is larger is something else.
constexpr qint64 MaxFileSize = 16 << 20;

std::string Utf8(QAnyStringView text) { return text.toString().toStdString(); }

QString FromShiftJis(QByteArrayView bytes) {
  return CodePageToWide(ShiftJis, {bytes.constData(), static_cast<size_t>(bytes.size())});
}

// An editor may have saved the file as Unicode, which its byte-order mark gives away, or as UTF-8 without one. Text
// in Japanese that is UTF-8 mostly forms Shift-JIS characters too, but Shift-JIS text next to never forms UTF-8 (its
// kana begin with 0x82 or 0x83, which UTF-8 never puts first), so valid UTF-8 is read as such. Else the file is
// Shift-JIS, and the numbers of its lines that hold bytes of no character go to `unreadable`.
QString Decode(const QByteArray& bytes, QList<int>& unreadable) {
  if (const auto encoding = QStringConverter::encodingForData(bytes)) return QStringDecoder(*encoding)(bytes);
  if (bytes.isValidUtf8()) return QString::fromUtf8(bytes);  // ASCII reads the same either way
  QString text = FromShiftJis(bytes);
  if (!text.contains(QChar::ReplacementCharacter)) return text;
  int number = 0;
  for (const QByteArray& line : bytes.split('\n')) {
    ++number;
    if (FromShiftJis(line).contains(QChar::ReplacementCharacter)) unreadable << number;
  }
  return text;
}

bool IsControl(QChar character) { return character < u' ' && character != u'\t'; }

bool IsSound(const QString& line) {
  if (line.isEmpty()) return true;
  if (std::ranges::any_of(line, IsControl)) return false;
  if (line.startsWith(u'[')) return line.contains(u']');
  return line.startsWith(u';') || line.startsWith(u'#') || line.indexOf(u'=') > 0;
}

// A crash can leave a run of zero bytes in a file; each is taken for a line that was lost.
QStringList SplitLines(QString text) {
  QStringList lines = text.replace(u'\r', u'\n').replace(QChar(0), QStringView(u"\n\0\n", 3).toString()).split(u'\n');
  for (QString& line : lines) {
    while (line.startsWith(u' ') || line.startsWith(u'\t')) line.remove(0, 1);
  }
  return lines;
}

std::optional<int> ParseInteger(const QString& text) {
  bool ok = false;
  const int value =
      text.startsWith("0x", Qt::CaseInsensitive) ? static_cast<int>(text.toUInt(&ok, 16)) : text.toInt(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

}  // namespace

// Held as UTF-8, because the second byte of a Shift-JIS character can look like ']' or a letter.
class IniFile::Keys : public CSimpleIniA {
 public:
  Keys() {
    SetMultiKey();
    SetSpaces(false);
  }
};

IniFile::IniFile(QString path) : path_(std::move(path)), keys_(std::make_unique<Keys>()) {
  QFile file(path_);
  if (!file.exists()) {
    state_ = State::Missing;
    return;
  }
  const bool opened = file.size() <= MaxFileSize && file.open(QIODevice::ReadOnly);
  const QByteArray bytes = opened ? file.readAll() : QByteArray();
  if (!opened || file.error() != QFileDevice::NoError) {
    state_ = State::Unreadable;
    errorText_ = file.size() > MaxFileSize ? "ファイルが大きすぎます" : file.errorString();
    return;
  }
  QStringList lines = SplitLines(Decode(bytes, unreadableLines_));
  if (lines.removeIf([](const QString& line) { return !IsSound(line); }) > 0 || !unreadableLines_.isEmpty())
    state_ = State::Damaged;
  keys_->LoadData(lines.join(u'\n').toStdString());
}

IniFile::~IniFile() = default;

std::optional<QString> IniFile::Read(QAnyStringView section, QAnyStringView key) const {
  const char* value = keys_->GetValue(Utf8(section).c_str(), Utf8(key).c_str());
  return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

QString IniFile::ReadString(QAnyStringView section, QAnyStringView key, const QString& fallback) const {
  return Read(section, key).value_or(fallback);
}

int IniFile::ReadInteger(QAnyStringView section, QAnyStringView key, int fallback) const {
  return ParseInteger(ReadString(section, key)).value_or(fallback);
}

bool IniFile::ReadBool(QAnyStringView section, QAnyStringView key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(QAnyStringView section, QAnyStringView key, const QString& value) {
  QString line = value;
  std::ranges::replace_if(line, IsControl, QChar(u' '));
  keys_->SetValue(Utf8(section).c_str(), Utf8(key).c_str(), Utf8(line).c_str(), nullptr, /*a_bForceReplace=*/true);
}

void IniFile::WriteInteger(QAnyStringView section, QAnyStringView key, qint64 value) {
  WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(QAnyStringView section, QAnyStringView key, bool value) {
  WriteInteger(section, key, value ? 1 : 0);
}

bool IniFile::Save() {
  if (state_ == State::Unreadable) return false;
  std::string utf8;
  keys_->Save(utf8);
  const QString text = QString::fromStdString(utf8).remove(u'\r').replace(u'\n', "\r\n");
  return ReplaceFile(path_, WideToCodePage(ShiftJis, text), &errorText_);
}

}  // namespace platform
