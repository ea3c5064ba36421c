/*
 * Splits the input into up to four flash files for the small race, writes them into the shared box
 * and visits its races.
 */
#include "sorvane/import/FlashFiles.h"

#include <array>

#include "sorvane/race/ReferenceTables.h"
#include "tests/support/Sandbox.h"
#include "tests/support/fuzz/Inputs.h"
#include "tests/support/fuzz/RaceVisit.h"

namespace sorvane::fuzz {
void FlashFiles(Bytes input) {
  Sandbox& box = SmallRaceBox();
  constexpr std::array types{SjisView("WE"), SjisView("WH"), SjisView("AV"), SjisView("JC")};
  // The explicit length keeps the zero byte, which would otherwise end the literal.
  const std::vector<SjisView> pieces = SplitAfter(ViewOf(input), SjisView(std::string_view("\0", 1)));
  for (std::size_t type = 0; type < types.size(); ++type) {
    // A missing piece still writes an empty file, or the one from an earlier input would stay in
    // the shared box.
    SjisView piece = type < pieces.size() ? pieces[type] : SjisView();
    if (piece.Bytes().ends_with('\0')) piece = piece.Left(piece.size() - 1);
    WriteBytes(FlashFilePath(box.config.ProgramFolder, types[type], SmallRace), piece);
  }
  VisitEveryRace(box.services, ReferenceTables(box.services));
}

}  // namespace sorvane::fuzz
