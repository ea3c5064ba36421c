/*
 * Checks how IniFile reads, changes and saves settings, down to the exact bytes on disk. Store
 * puts raw bytes in place, an IniFile loads them when it is constructed, and Stored shows what
 * Save wrote. The cases cover lenient reading, text encodings, damaged lines and the refusal to
 * overwrite a file that could not be loaded.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/CodePage.h"
#include "platform/IniFile.h"

namespace platform {
namespace {

using testing::HasSubstr;

class IniFileTest : public testing::Test {
 protected:
  void Store(const std::string& bytes) const {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(bytes));
  }

  // A file that cannot be opened looks the same as an empty one here.
  std::string Stored() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
  }

  // It must stay declared before path_, whose initializer uses it.
  QTemporaryDir folder_;
  QString path_ = folder_.filePath("設定.ini");
};

TEST_F(IniFileTest, WritesShiftJisLinesThatReadBack) {
  IniFile ini(path_);
  EXPECT_EQ(ini.LoadState(), IniFile::State::Missing);
  // The line break has to turn into two blanks. Written as it stands, it would start a second line
  // and so a key of its own.
  ini.WriteString("System", "Area", "中央\r\nInjected=1");
  ini.WriteString("System", "Empty", "");
  ini.WriteInteger("System", "Width", -5);
  ini.WriteBool("System", "On", true);
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(Stored(), "[System]\r\nArea=\x92\x86\x89\x9B  Injected=1\r\nEmpty=\r\nWidth=-5\r\nOn=1\r\n");
  // A key with an empty value counts as present, so the fallback is not used.
  EXPECT_EQ(IniFile(path_).ReadString("System", "Empty", "fallback"), "");
}

TEST_F(IniFileTest, ReadsAsWindowsDoes) {
  // Names match in any case and the first of two equal keys wins, so WIDTH gives 0x1F, which is
  // 31, and not 2. A leading zero does not mean octal: 010 is 10. Trailing letters or a number too
  // large for an int give the default, and -3 is true because it is not zero.
  Store("[system]\n  width = 0x1F \nWidth=2\nBad=12x\nHuge=99999999999\nFlag=-3\nZero=010\nText=a;b=c");
  const IniFile ini(path_);
  EXPECT_EQ(ini.LoadState(), IniFile::State::Loaded);
  EXPECT_EQ(ini.ReadInteger("System", "WIDTH", 7), 31);
  EXPECT_EQ(ini.ReadInteger("System", "Zero", 7), 10);
  for (const char* key : {"Bad", "Huge", "Missing"}) EXPECT_EQ(ini.ReadInteger("System", key, 7), 7) << key;
  EXPECT_TRUE(ini.ReadBool("System", "Flag", false));
  EXPECT_EQ(ini.Read("System", "Text"), "a;b=c");
  EXPECT_EQ(ini.Read("Other", "Text"), std::nullopt);
}

TEST_F(IniFileTest, KeepsForeignKeysAndComments) {
  // The second byte of ゾ is ']'.
  const std::string foreign = WideToCodePage(ShiftJis, u"; 覚え書き\r\n[ゾーン]\r\n表=ソ～\r\n");
  Store("[System]\r\nA=1\r\nA=2\r\nB=2\r\n" + foreign);
  IniFile ini(path_);
  ini.WriteInteger("System", "A", 3);
  ASSERT_TRUE(ini.Save());
  // Writing A replaces its first line and drops the duplicate, while B keeps its place.
  EXPECT_THAT(Stored(), testing::StartsWith("[System]\r\nA=3\r\nB=2\r\n"));
  EXPECT_THAT(Stored(), HasSubstr(foreign));
}

TEST_F(IniFileTest, SalvagesTheSoundLinesOfADamagedFile) {
  // The zero bytes stand directly before Second and must not become part of its name. Third ends
  // in half a character, so its value is no number and the default comes back.
  Store("[A]\r\nFirst=1\r\nrubbish\r\n=\r\n" + std::string(100, '\0') + "Second=2\r\n[B\r\n[C]\r\nThird=3\x88");
  const IniFile ini(path_);
  EXPECT_EQ(ini.LoadState(), IniFile::State::Damaged);
  EXPECT_EQ(ini.ReadInteger("A", "First", 0), 1);
  EXPECT_EQ(ini.ReadInteger("A", "Second", 0), 2);
  EXPECT_EQ(ini.ReadInteger("C", "Third", 0), 0);
}

TEST_F(IniFileTest, ReadsWhatAnEditorSavedAsUnicode) {
  Store("\xEF\xBB\xBF[A]\r\nArea=地方\r\n");
  EXPECT_EQ(IniFile(path_).Read("A", "Area"), "地方");
}

// What Linux editors write; it is saved as Shift-JIS again.
TEST_F(IniFileTest, ReadsUtf8WithoutAByteOrderMarkAndSavesShiftJis) {
  Store("[A]\r\nArea=中央・地方\r\nName=ｿﾙｳﾞｧｰﾝ\r\n");
  IniFile ini(path_);
  EXPECT_EQ(ini.LoadState(), IniFile::State::Loaded);
  EXPECT_EQ(ini.Read("A", "Area"), "中央・地方");
  EXPECT_EQ(ini.Read("A", "Name"), "ｿﾙｳﾞｧｰﾝ");
  ASSERT_TRUE(ini.Save());
  // The kana have to survive the change of encoding too: the Shift-JIS bytes written here must not
  // be taken for UTF-8 on the next load.
  EXPECT_EQ(Stored(), WideToCodePage(ShiftJis, u"[A]\r\nArea=中央・地方\r\nName=ｿﾙｳﾞｧｰﾝ\r\n"));
  EXPECT_EQ(IniFile(path_).Read("A", "Name"), "ｿﾙｳﾞｧｰﾝ");
}

TEST_F(IniFileTest, NamesTheLinesWhoseBytesFormNoCharacter) {
  Store(WideToCodePage(ShiftJis, u"[A]\r\nArea=地方\r\n") + "Bad=\x85\x40\xFF\r\nGood=1\r\n");
  const IniFile ini(path_);
  EXPECT_EQ(ini.LoadState(), IniFile::State::Damaged);
  // Lines count from 1: the section, Area, then Bad.
  EXPECT_EQ(ini.UnreadableLines(), QList<int>{3});
  EXPECT_EQ(ini.Read("A", "Area"), "地方");
  EXPECT_EQ(ini.ReadInteger("A", "Good", 0), 1);
}

TEST_F(IniFileTest, DoesNotSaveOverAFileThatItCouldNotRead) {
  // A folder in the file's place exists but cannot be read, which differs from Missing. Once it is
  // removed a save could succeed, yet the object must still refuse, because it never knew the
  // content.
  ASSERT_TRUE(QDir().mkdir(path_));
  IniFile ini(path_);
  EXPECT_EQ(ini.LoadState(), IniFile::State::Unreadable);
  ASSERT_TRUE(QDir().rmdir(path_));
  EXPECT_FALSE(ini.Save());

  IniFile homeless(folder_.filePath("missing/a.ini"));
  EXPECT_FALSE(homeless.Save());
  EXPECT_FALSE(homeless.ErrorText().isEmpty());
}

}  // namespace
}  // namespace platform
