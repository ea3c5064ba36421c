#include <gmock/gmock.h>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/RaceList.h"
#include "tests/support/Sandbox.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

constexpr const char* Keys[]{"202406010501", "202406010502", "202406010503"};

// Whichever file operation of the list's reading fails once, the race it was for is passed over with one box and its
// name in the day log, and every other race of the day is listed.
TEST(RaceListFaults, ARaceThatCannotBeReadHidesNoOther) {
  int passedOver = 0;
  for (int n = 1;; ++n) {
    Sandbox box;
    KaisaiList kaisaiList(box.services);
    std::vector<Sjis> lines;
    for (const char* text : Keys) {
      const Sjis key(SjisView{std::string_view(text)});
      Sjis race = Sjis(RA::Length - 2, ' ') + CrLf;
      race.Put(RaceHead::Type, "RA");
      race.Put(RaceHead::DataKubun, "2");
      race.Put(RaceHead::DateAndJo, key);
      race.Put(RaceHead::RaceNum, key.View().Drop(10));
      race.Put(RA::HassoTime, "1540");
      box.store.Merge(RecordKind::RA, race, [](SjisView, SjisView) { return true; });
      lines.push_back(key + SjisView("100008"));
    }
    box.store.Flush();
    kaisaiList.SetLines(lines);
    RaceList list(box.services, kaisaiList);
    list.SetKaisaiFlags();
    QStringList labels;
    if (!InterruptAt(n, Fault::FailOnce, box.Path("Data"), [&] {
          for (const _DenmaRaceKey& race : list.RacesOf("中央")) labels << race.Label();
        }))
      break;
    if (labels.size() == 3) continue;
    ++passedOver;
    ASSERT_EQ(labels.size(), 2) << "operation " << n;
    EXPECT_EQ(box.messenger.shown.size(), 1) << "operation " << n;
    EXPECT_EQ(box.LogText().count("このレースを飛ばします"), 1) << "operation " << n;
  }
  EXPECT_GT(passedOver, 0) << "no fault made a race unreadable";
}

}  // namespace
}  // namespace sorvane
