/*
 * Drives the bet book from raw log lines to totals. Reorganizing moves raw lines into a day file
 * for each race date and kind, judging fills the fields behind the raw ones from the stored payout
 * record, and a search does both, writes the judgements back and sums them by race and overall.
 * Each test has its own folder and book. Order matters within a test: the payout record must be
 * stored before a line is judged, because a judged line is final.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"
#include "tests/betting/RawBetLog.h"
#include "tests/support/Records.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using enum Kakeshiki;

class ShushiBookTest : public testing::Test, protected Sandbox {
 protected:
  QString Folder() const { return Path("TohyoLog"); }
  void WriteRaw(const QString& name, const QStringList& lines) const { WriteRawLog(Folder() + '/' + name, lines); }
  QStringList DayFile(const QString& raceDate, DayFileKind kind = DayFileKind::Central) const {
    QStringList lines;
    for (const Sjis& line : ReadLines(DayFilePath(Folder(), kind, raceDate))) lines << line.ToText();
    return lines;
  }
  // The fields of the day-file line from `from` (counted from 1) to 24.
  static QStringList Tail(const QString& line, int from) {
    // Field 16 has index 15, so the tail from 16 has 24 - 16 + 1 = 9 fields. The origin field,
    // which only lines moved from a raw log carry, stays out of the comparison.
    return SplitCommaList(line).mid(from - 1, DayFileField::Count - from + 1);
  }
  QString Judge(const RawBet& bet) { return book.JudgeTohyoLine(RawLine(bet)); }

  ShushiBook book{services, Folder()};
};

TEST_F(ShushiBookTest, ReorganizingMovesEachLineToTheDayFileOfItsRaceDate) {
  RawBet first{.legs = {NumberSet{1}, NumberSet{2}}};
  RawBet second{.legs = {NumberSet{3}, NumberSet{4}}};
  // The date field of this line reads 2024601; it must still land in the file of 20240601, with
  // its date written in eight digits.
  RawBet shortMonth{.raceKey =
                        "2024601"
                        "0511"};  // a month of one digit
  RawBet regional{.raceKey = "202406014401", .tag = "XRAKULOG001"};
  // This bet keeps the default race key, the same as the first bet's, so it is the tag and not the
  // venue that sends it to a file of its own.
  RawBet win5{.tag = "BETGATEWIN5LOG001"};
  RawBet unknown{.tag = "SOMETHING"};
  RawBet notADate{.raceKey =
                      "../../x"
                      "0511"};
  WriteRaw("ipat240601100500.log",
           {RawLine(first), RawLine(second), RawLine(shortMonth), RawLine(unknown), RawLine(notADate)});
  WriteRaw("nar240601100600.log", {RawLine(regional), RawLine(win5)});
  // The day file exists beforehand, so the move has to append to it and leave the old line first.
  RewriteFile(DayFilePath(Folder(), DayFileKind::Central, "20240601"), Sjis("kept before\r\n"));

  ASSERT_EQ(ReorganizeBetLogs(Folder(), log), Result::Ok);

  // The raw logs are gone once their lines are moved, so another run cannot add the same bets
  // twice.
  EXPECT_EQ(ListFiles(Folder()), QStringList());
  const QStringList central = DayFile("20240601");
  ASSERT_EQ(central.size(), 4);
  EXPECT_EQ(central[0], "kept before");
  for (int i = 1; i < 4; ++i) {
    const QStringList fields = SplitCommaList(central[i]);
    EXPECT_EQ(fields.size(), DayFileField::Origin + 1);
    EXPECT_EQ(fields[BetLogField::RaceDate], "20240601");
    EXPECT_EQ(Tail(central[i], 16), QStringList(9, "0"));
  }
  EXPECT_EQ(SplitCommaList(central[1])[BetLogField::LegFlags], Flags(first.legs));
  EXPECT_EQ(SplitCommaList(central[2])[BetLogField::LegFlags], Flags(second.legs));
  EXPECT_EQ(DayFile("20240601", DayFileKind::Regional).size(), 1);
  EXPECT_EQ(DayFile("20240601", DayFileKind::Win5).size(), 1);
  // The line whose date would have led out of the folder went to the day log alone.
  EXPECT_TRUE(LogText().contains("../../x"));
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList("2024"));
}

TEST_F(ShushiBookTest, JudgesHitsRefundsAndDeadHeatsAgainstThePayoutRecord) {
  const auto slot = [](Kakeshiki type, int index) { return HR::PayoutsOf(type).Slots[index]; };
  // A slot holds the horse numbers, two digits each, then the yen paid for 100: 0103000001250 is
  // 1-3 at 1250 yen. The refund arrays count from 0, so entry 6 is horse 7 and entry 3 is bracket
  // 4.
  PutRecord(store, RaceRecord(RecordKind::HR, "202406010511",
                              {{HR::TorokuTosu, "12"},
                               {slot(Tansho, 0), "03000000250"},
                               {slot(Tansho, 1), "12000000480"},  // a dead heat for first place
                               {HR::PayoutsOf(Fukusho).RefundFlag, "1"},
                               {HR::PayoutsOf(Umaren).RefundFlag, "1"},
                               {HR::PayoutsOf(Wakuren).RefundFlag, "1"},
                               {HR::RefundedUmaban[6], "1"},
                               {HR::RefundedWakuban[3], "1"},
                               {HR::RefundedSameWakuban[5], "1"},
                               {slot(Umaren, 0), "0103000001250"},
                               {slot(Sanrentan, 0), "040102000012340"}}));
  // The box of 1, 3 and 5 buys 3 pairs at 2 units, 600 yen, and 1-3 pays 2 x 1250 = 2500. Horse 4
  // first with two of 1, 2 and 3 behind it gives 3 x 2 = 6 orders; multi lets 4 take each of the
  // three places, so 18. Horse 7 is refunded for 複勝 and 馬連 but not for 単勝, whose refund flag is
  // not set.
  const struct {
    RawBet bet;
    // In order: combinations, yen bought, judged, hit, payout, refunded combinations, yen
    // refunded.
    QStringList judged;  // fields 16 to 22
  } cases[] = {
      {{.type = Umaren, .method = "2", .legs = {NumberSet{1, 3, 5}}, .units = 2},
       {"3", "600", "1", "1", "2500", "0", "0"}},
      {{.type = Umaren, .method = "3", .legs = {NumberSet{7}, {}, NumberSet{1, 3}}},
       {"2", "200", "1", "0", "0", "2", "200"}},
      {{.type = Sanrentan, .method = "3", .legs = {NumberSet{4}, {}, NumberSet{1, 2, 3}}},
       {"6", "600", "1", "1", "12340", "0", "0"}},
      {{.type = Sanrentan, .method = "3", .legs = {NumberSet{4}, {}, NumberSet{1, 2, 3}}, .multi = true},
       {"18", "1800", "1", "1", "12340", "0", "0"}},
      {{.type = Fukusho, .legs = {NumberSet{7}}, .units = 3}, {"1", "300", "1", "0", "0", "1", "300"}},
      {{.type = Tansho, .legs = {NumberSet{12}}, .units = 5}, {"1", "500", "1", "1", "2400", "0", "0"}},
      {{.type = Tansho, .legs = {NumberSet{7}}}, {"1", "100", "1", "0", "0", "0", "0"}},
      // Bracket 4 is refunded; so is 6-6, but not 6 with another bracket.
      {{.type = Wakuren, .method = "2", .legs = {NumberSet{4, 6, 8}}}, {"3", "300", "1", "0", "0", "2", "200"}},
      {{.type = Wakuren, .method = "3", .legs = {NumberSet{6}, {}, NumberSet{6, 7}}},
       {"2", "200", "1", "0", "0", "1", "100"}},
      // A formation whose first leg holds the higher bracket still buys the pair in the record's order.
      {{.type = Wakuren, .method = "1", .legs = {NumberSet{6}, NumberSet{2}}}, {"1", "100", "1", "0", "0", "0", "0"}},
  };
  for (const auto& [bet, judged] : cases) {
    const QString line = Judge(bet);
    EXPECT_EQ(Tail(line, 16).mid(0, 7), judged) << bet.method.toStdString() << ' ' << static_cast<int>(bet.type);
    EXPECT_EQ(Tail(line, 23), QStringList({"0", "0"}));
  }
}

TEST_F(ShushiBookTest, ALineIsCountedAtOnceButJudgedOnlyOnceItsPayoutsExist) {
  const RawBet bet{.type = Umaren, .method = "2", .legs = {NumberSet{1, 3, 5}}, .units = 2};
  // Without a payout record the count and the cost, 3 pairs x 2 units x 100 yen, are filled in
  // already. The judged field stays 0, which lets a later call take the line up again.
  const QString waiting = Judge(bet);
  EXPECT_EQ(SplitCommaList(waiting).size(), DayFileField::Count);
  EXPECT_EQ(Tail(waiting, 16), QStringList({"3", "600", "0", "0", "0", "0", "0", "0", "0"}));

  const auto slot = HR::PayoutsOf(Umaren).Slots[0];
  PutRecord(store, RaceRecord(RecordKind::HR, "202406010511", {{slot, "0103000001250"}}));
  const QString judged = book.JudgeTohyoLine(waiting);
  EXPECT_EQ(Tail(judged, 16).mid(0, 5), QStringList({"3", "600", "1", "1", "2500"}));

  // A judged line stays as it was, also when the record changes later.
  PutRecord(store, RaceRecord(RecordKind::HR, "202406010511", {{slot, "0105000009990"}}));
  // A new book has judged nothing yet, so only the line itself can tell it that the result is
  // settled.
  EXPECT_EQ(ShushiBook(services, Folder()).JudgeTohyoLine(judged), judged);
  EXPECT_EQ(book.JudgeTohyoLine("BETGATELOG001,x,,,,,,,,,"), "BETGATELOG001,x,,,,,,,,,");
}

// A line with a field in quotes is read as text, every other one on its bytes: the two are judged and shown alike.
TEST_F(ShushiBookTest, ALineWithAQuotedFieldIsJudgedAsItsPlainTwin) {
  PutRecord(store, RaceRecord(RecordKind::HR, "202406010511", {{HR::PayoutsOf(Umaren).Slots[0], "0103000001250"}}));
  const QString plain = RawLine({.type = Umaren, .method = "2", .legs = {NumberSet{1, 3, 5}}, .units = 2});
  QStringList quoted = SplitCommaList(plain);
  quoted[BetLogField::MaskedAccount] = "ABC 口座";
  WriteRaw("ipat240601100500.log", {plain, JoinCommaList(quoted)});

  // The search moves the raw log into the day file itself; no call to reorganize is needed before
  // it.
  const ShushiResult result = book.Search({{2024, 6, 1}, {2024, 6, 30}}, std::nullopt);
  ASSERT_EQ(result.details.size(), 2);
  EXPECT_EQ(result.details[0], result.details[1]);
  EXPECT_EQ(std::tuple(result.details[0].purchase, result.details[0].payout), std::tuple(Yen{600}, Yen{2500}));
  const QStringList lines = DayFile("20240601");
  ASSERT_EQ(lines.size(), 2);
  QStringList twin = SplitCommaList(lines[1]);
  EXPECT_EQ(twin[BetLogField::MaskedAccount], "ABC 口座");
  twin[BetLogField::MaskedAccount] = "ABC*****";
  // The origin holds the line's place in its raw log, 2 for the twin. With that and the account
  // set back, nothing else may differ.
  twin[DayFileField::Origin].replace(":2", ":1");
  EXPECT_EQ(twin, SplitCommaList(lines[0]));
}

TEST_F(ShushiBookTest, SearchTotalsOnlyJudgedRacesAndWritesTheJudgementsBack) {
  // Horse 3 wins at 250 yen and horse 9 is refunded. The race of 2 June gets no record at all, so
  // its line has to stay unjudged.
  PutRecord(store, RaceRecord(RecordKind::HR, "202406010511",
                              {{HR::TorokuTosu, "10"},
                               {HR::PayoutsOf(Tansho).Slots[0], "03000000250"},
                               {HR::PayoutsOf(Tansho).RefundFlag, "1"},
                               {HR::RefundedUmaban[8], "1"}}));
  PutRecord(store, RaceRecord(RecordKind::HR, "202406014402",
                              {{HR::TorokuTosu, "10"}, {HR::PayoutsOf(Tansho).Slots[0], "01000000150"}}));
  const Yen many = 30'000'000;  // 3,000,000,000 yen: beyond 32 bits
  WriteRaw("ipat240601100500.log", {RawLine({.type = Tansho, .legs = {NumberSet{3}}, .units = 2}),
                                    RawLine({.type = Tansho, .legs = {NumberSet{9}}, .units = static_cast<int>(many)}),
                                    RawLine({.raceKey = "202406020501", .type = Tansho, .legs = {NumberSet{3}}})});
  WriteRaw(
      "nar240601100600.log",
      {RawLine({.raceKey = "202406014402", .type = Tansho, .legs = {NumberSet{2}}, .tag = "XRAKULOG001"}),
       RawLine(
           {.raceKey = "202406014402", .type = Umaren, .legs = {NumberSet{1}, NumberSet{2}}, .tag = "XRAKULOG001"})});

  const DateRange june{{2024, 6, 1}, {2024, 6, 30}};
  const ShushiResult result = book.Search(june, std::nullopt);
  ASSERT_EQ(result.races.size(), 3);
  EXPECT_EQ(result.races[0].joCode, "05");
  EXPECT_EQ(result.races[1].joCode, "44");
  EXPECT_EQ(result.races[2].raceDate, "20240602");
  const _RaceBetInfo& central = result.races[0];
  // Two units on horse 3 cost 200 yen and pay 2 x 250 = 500. The whole stake on horse 9 comes back
  // as refund and is kept apart from the payout.
  EXPECT_EQ(std::tuple(central.betLines, central.combinations, central.purchase, central.payout, central.refund),
            std::tuple(2, 2, 200 + many * 100, Yen{500}, many * 100));
  EXPECT_TRUE(central.hit);
  EXPECT_FALSE(result.races[1].hit);
  EXPECT_FALSE(result.races[2].judged);

  const ShushiTotals& totals = result.totals;
  EXPECT_EQ(std::tuple(totals.races, totals.racesNotRefunded, totals.racesHit), std::tuple(3, 3, 1));
  // The 400 yen are 200 on horse 3 and 100 for each of the two regional lines; the 100 yen on the
  // unjudged race are left out.
  EXPECT_EQ(std::tuple(totals.purchase, totals.payout, totals.refund),
            std::tuple(400 + many * 100, Yen{500}, many * 100));
  EXPECT_DOUBLE_EQ(totals.HitRate(), 100.0 / 3);
  // Refunds count as money recovered, so the rate comes out slightly above 100.
  EXPECT_DOUBLE_EQ(totals.RecoveryRate(), (500.0 + many * 100) / (400.0 + many * 100) * 100);

  // The judgements were stored: a second search finds the same without the payout records.
  for (const QString& line : DayFile("20240601")) EXPECT_EQ(SplitCommaList(line)[DayFileField::Judged], "1");
  EXPECT_EQ(Tail(DayFile("20240602")[0], 16).mid(0, 3), QStringList({"1", "100", "0"}));

  const ShushiResult regional = book.Search(june, DetailCondition{.area = DetailCondition::Area::Regional});
  ASSERT_EQ(regional.details.size(), 2);
  EXPECT_EQ(regional.details[0].joCode, "44");
  const ShushiResult central2 =
      book.Search(june, DetailCondition{.area = DetailCondition::Area::Central, .joCode = "05", .type = Tansho});
  // Two lines of 1 June and the unjudged one of 2 June: the details list unjudged lines too,
  // though the totals skip their cost.
  EXPECT_EQ(central2.details.size(), 3);
  EXPECT_EQ(book.Search(june, DetailCondition{.type = Umaren}).details.size(), 1);
  EXPECT_TRUE(book.Search({{2024, 6, 2}, {2024, 6, 2}}, DetailCondition{.joCode = "44"}).details.empty());

  // A copy beside a day file is no day file.
  const QString dayFile = DayFilePath(Folder(), DayFileKind::Central, "20240601");
  // The copy's name still begins like a day file's and ends in .txt. Were it read, the central
  // purchase would be counted twice.
  ASSERT_TRUE(QFile::copy(dayFile, dayFile.chopped(4) + " - copy.txt"));
  EXPECT_EQ(book.Search(june, std::nullopt).totals.purchase, totals.purchase);
}

TEST_F(ShushiBookTest, NamesTheBetsAsTheDetailGridShowsThem) {
  // Ordered types join their legs with > and unordered ones with -, and commas part the numbers
  // within a leg. An empty leg is skipped, as in 5>1,2. Method 0 has no name, which leaves two
  // spaces. Method A says マルチ by itself, while method 3 gets it from the flag.
  const struct {
    Kakeshiki type;
    QString method;
    Legs legs;
    bool multi;
    QString text;
  } cases[] = {
      {Umatan, "0", {NumberSet{3}, NumberSet{7}}, false, "馬単  3>7"},
      {Umaren, "2", {NumberSet{1, 3, 5}}, false, "馬連 BOX 1,3,5"},
      {Sanrentan, "1", {NumberSet{2, 4}, NumberSet{6, 8}, NumberSet{10}}, false, "３連単 ﾌｫｰﾒｰｼｮﾝ 2,4>6,8>10"},
      {Sanrenpuku, "6", {NumberSet{1}, NumberSet{2}, NumberSet{3, 4}}, false, "３連複 軸2頭流し 1-2-3,4"},
      {Sanrentan, "A", {NumberSet{1}, NumberSet{2}, NumberSet{3}}, false, "３連単 軸2頭流しマルチ 1>2>3"},
      {Umatan, "3", {NumberSet{5}, {}, NumberSet{1, 2}}, true, "馬単 1着流し 5>1,2 マルチ"},
      {Tansho, "0", {NumberSet{7}}, false, "単勝  7"},
  };
  for (const auto& [type, method, legs, multi, text] : cases)
    EXPECT_EQ(KaimeText({.type = type, .method = method, .legs = legs, .multi = multi}), text);
  // Method codes go on past 9 as letters, so A is 10.
  EXPECT_EQ(CharToNumber('A'), 10);
  EXPECT_EQ(CharToNumber('7'), 7);
}

}  // namespace
}  // namespace sorvane
