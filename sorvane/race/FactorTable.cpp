#include "sorvane/race/FactorTable.h"

#include <algorithm>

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

FactorTable::FactorTable(Factor factor)
    : score_(Scores.at(static_cast<int>(factor) - 1)),
      keyLength_(factor == Factor::Inbreed ? InbreedLine::Pattern.Offset() : score_.Offset()) {}

void FactorTable::Assign(Sjis file) {
  byKey_.clear();
  file_ = std::move(file);
  lines_ = SplitLines(file_);
  // The first line tells which kinds a bloodline table was made for, so a stray empty line must not come first.
  std::erase_if(lines_, [this](SjisView line) { return line.size() < keyLength_; });
  std::ranges::sort(lines_);
  lines_.erase(std::ranges::unique(lines_).begin(), lines_.end());

  byKey_.reserve(lines_.size());
  for (const SjisView& line : lines_) {
    auto& sameKey = byKey_[line.Left(keyLength_)];
    sameKey = std::span(&line - sameKey.size(), sameKey.size() + 1);
  }
}

std::span<const SjisView> FactorTable::LinesOf(SjisView head) const {
  return std::ranges::equal_range(lines_, head, {}, [&](SjisView line) { return line.Left(head.size()); });
}

std::span<const SjisView> FactorTable::Find(SjisView key) const {
  const auto found = byKey_.find(key);
  return found == byKey_.end() ? std::span<const SjisView>() : found->second;
}

}  // namespace sorvane
