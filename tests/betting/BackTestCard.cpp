#include "tests/betting/BackTestCard.h"

#include "sorvane/foundation/Format.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {

QString CardLine(const TRace& card, int umaban) {
  const _MemberInfo& member = card.Member(umaban);
  QString line = Format("%4d %4d", umaban, member.sogoRank);
  for (const ShisuKind kind : AllShisuKinds) {
    const int width = kind == ShisuKind::Sogo || kind == ShisuKind::Time ? 5 : 4;
    const Shisu& shisu = member.ShisuOf(kind).value;
    line += kind == ShisuKind::Sogo ? " " : "  ";
    line += shisu.empty() ? QString(width, ' ') : Format(width == 5 ? "%5.1f" : "%4.1f", shisu.ValueOr(0));
  }
  return line;
}

}  // namespace sorvane
