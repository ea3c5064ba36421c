/*
 * Holds a factor's file as sorted views of its lines and answers two kinds of look-up. LinesOf
 * searches the sorted lines for any leading bytes, while Find and FirstOf go through a hash table
 * of runs, each run being the neighbouring lines that share a key. Assign builds both, and the
 * runs rely on the sorting done before them.
 */
#include "sorvane/race/FactorTable.h"

#include <algorithm>
#include <bit>

#include "sorvane/foundation/Files.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {
namespace {

// By factor - 1.
constexpr std::array Scores{KettoLine::Score, InbreedLine::Score, UmabanLine::Score, KisyuLine::Score};

}  // namespace

Sjis CourseKey(int joCode, int trackCode, int kyori) {
  return Sjis::FromNumber(joCode, CourseLine::JoCode.length) +
         Sjis::FromNumber(trackCode, CourseLine::TrackCode.length) + Sjis::FromNumber(kyori, CourseLine::Kyori.length);
}

Field ScoreField(Factor factor) { return Scores.at(static_cast<int>(factor) - 1); }

// An inbreeding key stops before the pattern, so Find gives an ancestor's lines for all patterns
// together. The key length reads score_, which must therefore stay declared before it.
FactorTable::FactorTable(Factor factor)
    : score_(ScoreField(factor)),
      keyLength_(factor == Factor::Inbreed ? InbreedLine::Pattern.Offset() : score_.Offset()) {}

void FactorTable::Assign(Sjis file) {
  // The lines are views into file_, so the text must be in its final place before it is split.
  file_ = std::move(file);
  lines_ = SplitLines(file_);
  // The first line tells which kinds a bloodline table was made for, so a stray empty line must not come first.
  std::erase_if(lines_, [this](SjisView line) { return line.size() < keyLength_; });
  // Sorting brings repeats together, which unique needs, and puts lines of one key side by side.
  std::ranges::sort(lines_);
  lines_.erase(std::ranges::unique(lines_).begin(), lines_.end());

  // At least half the places stay free, which ends every search in PlaceOf: 5 lines get 16 places,
  // and no lines get one free place.
  runs_.assign(std::bit_ceil(2 * lines_.size()), {});
  for (int number = 0; number < std::ssize(lines_); ++number) {
    const SjisView key = lines_[number].Left(keyLength_);
    const std::uint32_t hash = SjisHash()(key);
    Run& run = runs_[PlaceOf(key, hash)];
    if (run.count == 0) run = {hash, number, 0, lines_[number]};
    ++run.count;
  }
}

std::span<const SjisView> FactorTable::LinesOf(SjisView head) const {
  return std::ranges::equal_range(lines_, head, {}, [&](SjisView line) { return line.Left(head.size()); });
}

std::span<const SjisView> FactorTable::Find(SjisView key) const {
  // An unknown key lands on a free place, whose count of 0 makes the span empty.
  const Run& run = runs_[PlaceOf(key, SjisHash()(key))];
  return Lines().subspan(run.first, run.count);
}

SjisView FactorTable::FirstOf(SjisView key) const { return runs_[PlaceOf(key, SjisHash()(key))].line; }

std::size_t FactorTable::PlaceOf(SjisView key, std::uint32_t hash) const {
  for (std::size_t place = hash;; ++place) {
    // The mask works as a remainder because the size is a power of two, and it wraps the search
    // from the last place to the first.
    place &= runs_.size() - 1;
    const Run& run = runs_[place];
    if (run.count == 0 || (run.hash == hash && run.line.Left(keyLength_) == key)) return place;
  }
}

}  // namespace sorvane
