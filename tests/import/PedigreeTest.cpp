/*
 * Feeds made-up breeding records to the import and checks the five generations it writes into
 * stored horses, and the refuge file of horses still waiting for an ancestor. The record builders
 * share one numbering of ancestors, so the tests can work out the stored bytes and the blank slots
 * from slot numbers alone. The fixture reads both results back from its own sandbox.
 */
#include <gmock/gmock.h>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "tests/import/ImportFixture.h"

namespace sorvane {
namespace {

using enum LinkKind;

constexpr SjisView Nobody = "0000000000";

// Ancestor k of the test's horses, in heap order.
Sjis IdOf(int k) { return Sjis::FromNumber(1'100'000'000 + k); }

// Ancestor k names 2k + 2 and 2k + 3 as its parents, so 6 names 14 and 15. Slots 30 to 61 name ids
// from 62 up, for which no record is made.
Sjis Breeder(int k) {
  Sjis record = MakeRecord(SjisView("HN120240101") + IdOf(k), HN::Length, '.');
  record.Put({41, 36}, Sjis(36, 'N'));
  record.Put({117, 80}, Sjis(80, 'L'));
  record.Put({197, 9}, k % 2 == 0 ? SjisView("1999..043") : SjisView("1999..042"));
  record.Put({210, 40}, Sjis(20, 'A') + IdOf(2 * k + 2) + IdOf(2 * k + 3));
  return record;
}

Sjis BreedersBut(int missing) {
  Sjis records;
  for (int k = 0; k < 62; ++k) records += k == missing ? Sjis() : Breeder(k);
  return records;
}

Sjis Offspring(SjisView horseId, SjisView father = IdOf(0)) {
  Sjis record = MakeRecord(SjisView("SK120240101") + horseId + horseId.Left(4), SK::Length, '.');
  record.Put({67, 20}, father + IdOf(1));
  return record;
}

class Pedigree : public testing::Test, protected ImportSandbox {
 protected:
  std::vector<int> BlankSlots(SjisView horseId) {
    const Sjis stored = Stored(RecordKind::SK, horseId);
    std::vector<int> blank;
    for (int k = 0; k < 62; ++k) {
      if (stored[StoredSK::Pedigree][PedigreeBlock::Ancestor(k)].Trimmed().empty()) blank.push_back(k);
    }
    return blank;
  }
  Sjis Waiting() const { return FileExists(refuge) ? ReadFile(refuge) : Sjis(); }

  const QString refuge = Path("Temp/KettoRefuge.dat");
};

TEST_F(Pedigree, WritesAllFiveGenerationsIntoTheStoredRecord) {
  Import(Central, "BLDN", Offspring("2020100001") + BreedersBut(-1));
  Sjis expected = SjisView("2020100001") + Offspring("2020100001").View().Left(86);
  for (int k = 0; k < 62; ++k) {
    expected += IdOf(k) + Sjis(36, 'N');
    // Slots 0 to 13, the generations of 2 + 4 + 8, take 106 bytes more than the later ones.
    if (k < 14) expected += Sjis(80, 'L') + "199904" + Sjis(20, 'A');
    // The closing 3 that Breeder gives even slots is stored as 1, the 2 of odd slots as 0.
    expected += k % 2 == 0 ? '1' : '0';
  }
  EXPECT_EQ(ReadFile(Path("Data/SK1/2020.DAT")), expected + Sjis(198, ' ') + CrLf);
  EXPECT_FALSE(FileExists(refuge));
}

TEST_F(Pedigree, AHorseWaitsForAMissingAncestorUnlessThatIsToBeExpected) {
  Import(Central, "BLDN",
         BreedersBut(6) + Offspring("1985100001") + Offspring("1986100001") + Offspring("2020100001", Nobody) +
             Offspring("2020100002", "1240023396"));
  EXPECT_EQ(Waiting(), "1986100001\r\n");
  EXPECT_THAT(BlankSlots("1985100001"), testing::ElementsAre(6, 14, 15, 30, 31, 32, 33));
  // Without a father, slot 0 and all behind it stay blank: 1 + 2 + 4 + 8 + 16 = 31. The missing 6
  // lies in that half, so this horse does not wait for it.
  EXPECT_EQ(BlankSlots("2020100001").size(), 31);
  EXPECT_EQ(BlankSlots("2020100002"), BlankSlots("2020100001"));

  Import(Central, "BLDN", Breeder(6));
  EXPECT_THAT(BlankSlots("1986100001"), testing::IsEmpty());
  EXPECT_FALSE(FileExists(refuge));
}

TEST_F(Pedigree, TheRefugeOutlivesARunThatEndsEarly) {
  // A stored year's horse that is still to come, a horse of a year without a file, and a torn line.
  RewriteFile(refuge, "2020100009\r\n1999100001\r\n20201");
  SetAnswer(Central, "Open", "-301,ok");
  RunDifferential(Central);
  EXPECT_EQ(Waiting(), "2020100009\r\n1999100001\r\n20201");

  Import(Central, "BLDN", Offspring("2020100001") + BreedersBut(-1));
  EXPECT_THAT(BlankSlots("2020100001"), testing::IsEmpty());
  // 2020 has a file by now, so its absent horse keeps waiting, while the 1999 id and the torn line
  // are dropped.
  EXPECT_EQ(Waiting(), "2020100009\r\n");
}

TEST_F(Pedigree, AStopLeavesTheRestWaiting) {
  monitor.StopAt("> ５代血統書き込み中", 2);
  Import(Central, "BLDN",
         BreedersBut(-1) + Offspring("2020100003") + Offspring("2020100001") + Offspring("2020100002"));
  // Horses are filled by id, not by arrival: 2020100001 came second but is done before the stop.
  EXPECT_EQ(Waiting(), "2020100002\r\n2020100003\r\n");
  EXPECT_THAT(BlankSlots("2020100001"), testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
