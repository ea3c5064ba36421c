/*
 * Checks that payouts are read from a stored HR record and found by bet type and combination. The
 * fixture stores one record for Today, ReadHaito brings it into a buffer, and the static
 * HaitoOfBet then searches that buffer.
 */
#include <QFile>

#include "sorvane/foundation/DataPaths.h"
#include "sorvane/race/ClassHaito.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

using enum Kakeshiki;

class Haito : public ModelFixture {
 protected:
  // A slot holds the combination and then nine digits of payout: 1203 000003100 is 12 before 3 for
  // 3100. Fukusho slot 1 stays blank, so horse 5 in slot 2 lies behind a gap and must pay 0.
  Haito() {
    const auto slot = [](Kakeshiki type, int index) { return HR::PayoutsOf(type).Slots[index]; };
    PutRecord(store, RaceRecord(RecordKind::HR, KeyText(Today),
                                {{slot(Tansho, 0), "03000000250"},
                                 {slot(Tansho, 1), "12000000480"},
                                 {slot(Fukusho, 0), "03000000110"},
                                 {slot(Fukusho, 2), "05000000999"},
                                 {slot(Wakuren, 0), "27000000900"},
                                 {slot(Umatan, 0), "1203000003100"},
                                 {slot(Sanrentan, 0), "120307298329500"}}));
  }

  THaito haito{services};
  Sjis buffer;
  const Sjis blanks{HR::Length, ' '};
};

// A win bet ignores the second number, so {12, 9} still pays 480, whereas Umatan goes by order.
// {0, 0} must not match a blank slot.
TEST_F(Haito, PaysOnlyTheListedCombinations) {
  ASSERT_EQ(haito.ReadHaito(Today, buffer), Result::Ok);
  const struct {
    Kakeshiki type;
    Kumiban kumiban;
    Yen payout;
  } cases[] = {
      {Tansho, {3}, 250},         {Tansho, {12, 9}, 480}, {Tansho, {4}, 0},
      {Fukusho, {5}, 0},          {Wakuren, {2, 7}, 900}, {Umatan, {12, 3}, 3100},
      {Umatan, {3, 12}, 0},       {Umaren, {0, 0}, 0},    {Sanrentan, {12, 3, 7}, 298'329'500},
      {Sanrentan, {12, 3, 8}, 0}, {None, {3}, 0},         {Wakutan, {2, 7}, 0},
  };
  for (const auto& [type, kumiban, payout] : cases) {
    EXPECT_EQ(THaito::HaitoOfBet(type, kumiban, buffer), payout) << static_cast<int>(type) << ' ' << kumiban.first;
  }
}

TEST_F(Haito, ARaceWithoutPayoutsLeavesABlankBuffer) {
  // Fills the buffer first, so that the blanks below show that the failed read cleared it.
  ASSERT_EQ(haito.ReadHaito(Today, buffer), Result::Ok);
  EXPECT_EQ(haito.ReadHaito({Today.date, 5, 12}, buffer), Result::NoData);
  EXPECT_EQ(buffer, blanks);
  EXPECT_EQ(LogText(), "");
}

TEST_F(Haito, ARecordCutShortIsNoRecord) {
  store.Close();
  ASSERT_TRUE(QFile::resize(DatPath(config.ProgramFolder, RecordKind::HR), 400));
  EXPECT_EQ(haito.ReadHaito(Today, buffer), Result::NoData);
  EXPECT_EQ(buffer, blanks);
}

}  // namespace
}  // namespace sorvane
