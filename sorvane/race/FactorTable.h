#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// A prediction factor. The numbers are those of the settings.
enum class Factor { Ketto = 1, Inbreed = 2, Umaban = 3, Kisyu = 4 };
inline constexpr std::array AllFactors{Factor::Ketto, Factor::Inbreed, Factor::Umaban, Factor::Kisyu};

// The eight bytes with which a course's lines begin.
Sjis CourseKey(int joCode, int trackCode, int kyori);

// Where the factor's lines hold their rate, runs and hits; see FactorScore.
Field ScoreField(Factor factor);

// The lines of one factor's file, sorted and without repeats. Views of them last until the next Assign.
class FactorTable {
 public:
  explicit FactorTable(Factor factor);
  FactorTable(const FactorTable&) = delete;
  FactorTable& operator=(const FactorTable&) = delete;

  // Takes the lines of `file` in place of its own.
  void Assign(Sjis file);

  std::span<const SjisView> Lines() const { return lines_; }
  // The lines that begin with `head`, such as all of one course.
  std::span<const SjisView> LinesOf(SjisView head) const;
  // The lines whose key is `key`, in constant time. A line's key is all before its score, but for the mating pattern.
  std::span<const SjisView> Find(SjisView key) const;
  // The first of them, or an empty view.
  SjisView FirstOf(SjisView key) const;
  // The rate, runs and hits of one of its lines; see FactorScore.
  SjisView ScoreOf(SjisView line) const { return line[score_]; }

 private:
  // The lines of one key. A table can have hundreds of thousands, and a look-up among them waits mostly for memory, so
  // they lie in one array, each at the first free place from its hash on, and each holds its first line, which
  // tells its key.
  struct Run {
    std::uint32_t hash = 0;
    int first = 0;
    int count = 0;  // 0 in a free place
    SjisView line;
  };

  // The place of the key's run, or the free one where it would go.
  std::size_t PlaceOf(SjisView key, std::uint32_t hash) const;

  Field score_;
  int keyLength_;
  Sjis file_;
  std::vector<SjisView> lines_;
  std::vector<Run> runs_{Run()};  // a power of two of them, and never all taken
};

}  // namespace sorvane
