#include <gtest/gtest.h>

#include "betgate/ClassBetPara.h"
#include "betgate/ClassJson.h"
#include "betgate/ClassWin5Para.h"
#include "betgate/Confirmation.h"
#include "betgate/Encoders.h"
#include "betgate/Redactor.h"
#include "tests/betgate/BetLines.h"
#include "tests/support/Printers.h"

namespace betgate {
namespace {

QString Record(const TestBet& bet, int slot = 0) {
  QString record;
  EXPECT_EQ(ConvertBetPara(slot, bet.Line(), {2024, 9, 1}, record), Result::Ok);
  return record;
}

QString EntryReply(const QStringList& records) { return R"({"erc":"000","nb":[")" + records.join(R"(",")") + "\"]}"; }

TEST(Json, FlattensAReply) {
  TJson json;
  ASSERT_EQ(json.SetJson(R"({"erc":"000","x":{"erc":1,"nb":["no"]},"nb":["a","b"],"tot":123,"f":1.50,"nm":"馬"})"),
            Result::Ok);
  EXPECT_EQ(json.GetValue("erc"), "000");
  EXPECT_EQ(json.GetValue("tot"), "123");
  EXPECT_EQ(json.GetValue("f"), "1.50");
  EXPECT_EQ(json.GetValue("nm"), "馬");
  EXPECT_EQ(json.GetValue("absent"), "");
  EXPECT_EQ(json.KaimePara(), QStringList({"a", "b"}));
}

TEST(Json, KeepsNothingOfWhatIsNotOneSoundObject) {
  for (const char* text : {"", "[]", "1", R"({"erc":"000")", R"({"erc":"000"}{})", R"({"erc":"000","erc":"000"})",
                           R"({"erc":"000","nb":"a"})", R"({"erc":"000","gnb":{}})"}) {
    TJson json;
    EXPECT_NE(json.SetJson(text), Result::Ok) << text;
    EXPECT_FALSE(json.ReportsSuccess()) << text;
  }
}

TEST(BetPara, CountsAndNamesCombinations) {
  const struct {
    TestBet bet;
    int count;
    const char* caption;
  } cases[] = {
      {{3, '2', {{1, 2, 8}}}, 3, "1,2,8"},
      {{3, '3', {{4}, {}, {2, 4, 7}}}, 3, "4-2,4,7"},
      {{4, '3', {{4}, {}, {2, 4, 7}}}, 2, "4-2,4,7"},
      {{4, '1', {{1, 18}, {2, 3}}}, 4, "1,18-2,3"},
      {{5, '1', {{1, 2}, {1, 2}}}, 1, "1,2-1,2"},
      {{6, '3', {{5}, {}, {1, 2, 3}}, true}, 6, "5>1,2,3"},
      {{7, '2', {{1, 2, 3, 4}}}, 4, "1,2,3,4"},
      {{8, '2', {{1, 2, 3, 4}}}, 24, "1,2,3,4"},
      {{8, '3', {{7}, {}, {1, 2, 3}}}, 6, "7>1,2,3"},
      {{8, '3', {{7}, {}, {1, 2, 3}}, true}, 18, "7>1,2,3"},
      {{8, '1', {{1}, {2, 3}, {2, 3, 4}}}, 4, "1>2,3>2,3,4"},
      {{7, '6', {{7}, {2}, {1, 2, 5}}}, 2, "7-2-1,2,5"},
      {{4, '3', {{}, {}, {2}}}, 0, "-2"},
      {{1, '2', {{1, 2}}}, 0, "1,2"},
  };
  for (const auto& [bet, count, caption] : cases) {
    TBetPara para;
    ASSERT_EQ(para.SetBetPara(Record(bet)), Result::Ok);
    EXPECT_EQ(para.CountKaimeKensu(), count) << bet.type << ' ' << caption;
    EXPECT_EQ(para.GetFocusCaption(), caption);
  }
}

TEST(Confirmation, AddsUpTheAcceptedRecordsBeyond32Bits) {
  const Leg all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  const QString large = Record({8, '2', {all}, false, 65535}, 0);
  const QString unknownStatus = Record({}, 1).replace(0, 1, "3");
  const QString alsoAccepted = Record({}, 2).replace(0, 1, "4");

  Confirmation confirmation(TohyoMode::Normal);
  ASSERT_EQ(confirmation.SetKaime(EntryReply({large, unknownStatus, alsoAccepted}), 3), Result::Ok);
  EXPECT_EQ(confirmation.GokeiKingaku(), 4896LL * 6'553'500 + 100);
  EXPECT_EQ(confirmation.YukoKaime(), QStringList({large, alsoAccepted}));
  EXPECT_EQ(confirmation.AcceptedSlots(), QList<int>({0, 2}));
}

TEST(Confirmation, RefusesRecordsThatAreDamagedOrBelongToNoLine) {
  const QString record = Record({});
  for (const QString& reply :
       {EntryReply({record.chopped(1)}), EntryReply({QString(record).replace(12, 1, "G")}),
        EntryReply({QString(record).replace(24, 1, "-")}), EntryReply({Record({}, 2)}), EntryReply({record, record}),
        EntryReply({record}).replace("\"000\"", "\"001\""), QString(R"({"erc":"000","nb":[]})")}) {
    EXPECT_EQ(Confirmation(TohyoMode::Normal).SetKaime(reply, 2), Result::Failed) << reply.toStdString();
  }
  EXPECT_EQ(TWin5Para().SetBetPara(QString(34, u'1')), Result::Failed);
}

TEST(Redactor, HidesSecretsHoweverTheyAreSpelled) {
  Redactor redactor;
  for (const char* secret : {"ABCD1234", "3456", "a/b+"}) redactor.AddSecret(secret);
  EXPECT_EQ(redactor.Redact("id abcd123456."), "id **********.");
  EXPECT_EQ(redactor.Redact(R"(a/b+ a\/b+ a%2Fb%2B)"), "**** ***** ********");
  EXPECT_EQ(redactor.Redact(R"({"erm":"x\"y?","u" : "x\"y)"), R"({"erm":"****?","u" : "****)");
  EXPECT_EQ(redactor.Redact(R"({"u":987,"uh":"ok","ux":"no"})"), R"({"u":***,"uh":"**","ux":"no"})");
}

// A service may echo what it was sent in full-width letters and digits, and carries its session in hidden fields.
TEST(Redactor, HidesSecretsInFullWidthFormsAndHiddenFields) {
  Redactor redactor;
  redactor.AddSecret("ZQ7INET1");
  const std::pair<const char*, const char*> cases[] = {
      {"id ＺＱ７ＩＮＥＴ１.", "id ********."},
      {"id ｚｑ7inet１.", "id ********."},
      {R"(id \uFF3A\uFF31７INET1.)", "id ******************."},
      {"id &#xFF3A;Q7INET1.", "id ***************."},
      {"id Ｚ Q7INET1.", "id Ｚ Q7INET1."},
      {R"(<INPUT TYPE=HIDDEN NAME=uh VALUE="uH0042"> uH0042 ｕＨ００４２)",
       R"(<INPUT TYPE=HIDDEN NAME=uh VALUE="******"> ****** ******)"},
      {R"(<input type="hidden" name="g" value='123'> 123)", R"(<input type="hidden" name="g" value='***'> 123)"},
      {R"(<input name=u value=t/9 type=text> t/9)", R"(<input name=u value=*** type=text> ***)"},
      {R"(<input type="text" name="other" value="seen">)", R"(<input type="text" name="other" value="seen">)"},
      {R"({"erm":"\u003cINPUT TYPE=HIDDEN NAME=uh VALUE=\"uH77\"\u003e uH77"})",
       R"({"erm":"\u003cINPUT TYPE=HIDDEN NAME=uh VALUE=\"****\"\u003e ****"})"},
      {R"({"erm":"<INPUT TYPE=HIDDEN NAME=g VALUE=\"123\">"})",
       R"({"erm":"<INPUT TYPE=HIDDEN NAME=g VALUE=\"***\">"})"},
  };
  for (const auto& [text, redacted] : cases) EXPECT_EQ(redactor.Redact(text), redacted) << text;
}

// A service may echo what it was sent in any escape of JSON or HTML, and the decoded text is what a reader sees.
TEST(Redactor, HidesSecretsInEscapesAndCharacterReferences) {
  Redactor redactor;
  redactor.AddSecret("ABCD1234");
  const std::pair<const char*, const char*> cases[] = {
      {R"(id \u0041\u0042CD1234.)", "id ******************."},
      {R"(id \u0061bcd1234.)", "id *************."},
      {"id &#65;&#x42;CD1234.", "id *****************."},
      {"id A&#66;&#X43;D&#x31;234.", "id **********************."},
      {R"(id \u0026#65;BCD1234.)", "id *****************."},
      {"id &amp;#65;BCD1234.", "id ****************."},
      {"id %41BCD1234.", "id **********."},
      {R"(id ABC\u004 1234 &#65BCD1234)", R"(id ABC\u004 1234 &#65BCD1234)"},
  };
  for (const auto& [text, redacted] : cases) EXPECT_EQ(redactor.Redact(text), redacted) << text;

  EXPECT_EQ(redactor.Redact(R"({"\u0075":"ti\u0063ket/9","x":"ticket/9 &#116;icket/9"})"),
            R"({"\u0075":"*************","x":"******** *************"})");
  EXPECT_EQ(redactor.Redact(R"({"u":"&#116;&#105;ck","x":"tick"})"), R"({"u":"**************","x":"****"})");
}

}  // namespace
}  // namespace betgate
