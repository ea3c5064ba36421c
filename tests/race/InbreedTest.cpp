/*
 * Checks which ancestors occur more than once in a pedigree block, their share of blood, the
 * generations they stand in, and which of them are pruned because a closer repeated ancestor
 * explains them. Most tests build a block with MakePedigree and compare the entries as text; the
 * last one fills in random IDs and compares the shares with its own sum.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include <QRandomGenerator>

#include "sorvane/race/ClassInbreed.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

// The display texts, each name's padding as "|", and "!" before an ancestor that was not kept.
QStringList Describe(SjisView block) {
  TInbreed inbreed;
  inbreed.Analyze(block);
  QStringList texts;
  for (const _CIInfo& entry : inbreed.Entries()) {
    // The name column is 36 characters wide, and the share and the pattern follow it.
    const QString text = entry.DisplayText();
    texts.append((entry.kept ? "" : "!") + text.left(36).trimmed() + '|' + text.mid(36));
  }
  return texts;
}

// An ancestor gives 50% in the first generation and half as much in each further one. A6 in
// generations 3 and 4 thus has 12.5 + 6.25 = 18.75%. In the last case 30 is copied to 32 first, so
// that the later copies of 14 and 15 carry A30 along to 46 and 50.
TEST(Inbreed, GivesSharesPatternsAndPruning) {
  // Ancestors 2, 6, 14 and 30 are the sire line; 4, 10, 22 and 46 the dam's sire line.
  const struct {
    std::vector<std::pair<int, int>> sameHorse;
    QStringList texts;
  } cases[] = {
      {{}, {}},
      {{{6, 22}}, {"A6|18.75%    3×4", "!A14|9.375%    4×5", "!A15|9.375%    4×5"}},
      {{{14, 34}}, {"A14|9.375%  4+5(父方)"}},
      {{{46, 50}}, {"A46|6.25%  5+5(母方)"}},
      {{{14, 46}, {14, 34}, {14, 50}}, {"A14|15.625%  4+5×5+5"}},
      // A third occurrence, which the closer ancestor does not explain.
      {{{14, 22}, {30, 60}}, {"A14|12.5%    4×4", "A30|9.375%    5×5+5", "!A31|6.25%    5×5"}},
      // Parents of two different inbred ancestors.
      {{{30, 32}, {14, 22}, {15, 24}},
       {"A14|12.5%    4×4", "A15|12.5%    4×4", "A30|12.5%  5+5×5+5", "!A31|6.25%    5×5", "!A33|6.25%    5×5"}},
  };
  for (const auto& [sameHorse, texts] : cases) EXPECT_EQ(Describe(MakePedigree(sameHorse)), texts);
  EXPECT_EQ(Describe(MakePedigree({{2, 4}})).front(), "A2|50%    2×2");
}

// Ancestors 2 and 3 each come with 14 forebears within five generations, which makes 2 × 15 = 30
// repeated ancestors, 28 of them pruned.
TEST(Inbreed, FullSiblingsFillAllEntriesAndOnlyTheirParentsAreKept) {
  const QStringList texts = Describe(MakePedigree({{2, 4}, {3, 5}}));
  EXPECT_EQ(texts.size(), 30);
  EXPECT_EQ(texts.filter("!").size(), 28);
}

// Ancestor 0 and its forebears are 1 + 2 + 4 + 8 + 16 = 31 groups, one more than is kept.
TEST(Inbreed, IgnoresA31stGroup) { EXPECT_EQ(Describe(MakePedigree({{0, 1}})).size(), 30); }

TEST(Inbreed, UnknownAncestorsAreNotTheSameHorse) {
  Sjis block = MakePedigree({});
  for (const int k : {2, 4}) block.Put(PedigreeBlock::Ancestor(k), "0000000000");
  for (const int k : {3, 5}) block.Put(PedigreeBlock::Ancestor(k), "");
  EXPECT_THAT(Describe(block), testing::IsEmpty());
  EXPECT_THAT(Describe(block.View().Left(3000)), testing::IsEmpty());
}

TEST(Inbreed, FindsEveryRepeatAmongRandomIds) {
  QRandomGenerator random(4);
  for (int round = 0; round < 300; ++round) {
    Sjis block(PedigreeBlock::Length, ' ');
    std::map<int, std::vector<int>> shares;
    const int firstId = random.bounded(1, 2'000'000'000);
    for (int k = 0; k < PedigreeBlock::AncestorCount; ++k) {
      const int id = firstId + random.bounded(200);
      block.PutNumber(PedigreeBlock::Ancestor(k)[AncestorSlot::Id], id);
      // Thousandths of a percent: k + 2 rounded down to a power of two is 2 for the parents,
      // giving 50000, and 32 for the fifth generation, giving 3125.
      shares[id].push_back(100'000 / std::bit_floor(k + 2U));
    }
    std::map<int, int> expected;
    for (const auto& [id, parts] : shares) {
      if (parts.size() > 1) expected[id] = std::reduce(parts.begin(), parts.end());
    }

    TInbreed inbreed;
    inbreed.Analyze(block);
    std::map<int, int> found;
    for (const _CIInfo& entry : inbreed.Entries()) found[entry.id.ToInt()] = entry.BloodThousandths();
    ASSERT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace sorvane
