/*
 * Decodes a returned WIN5 record in SetBetPara and derives the caption and the number of
 * combinations from its legs.
 */
#include "betgate/ClassWin5Para.h"

#include <QStringList>

#include "betgate/Fields.h"

namespace betgate {

Result TWin5Para::SetBetPara(const QString& ABetPara) {
  if (ABetPara.size() != Win5Record::Length) return Result::Failed;
  const auto legs = UnpackLegs(Win5Record::HexKaime.In(ABetPara));
  const std::optional<int> renban = ParseNumber(Win5Record::Renban.In(ABetPara));
  const std::optional<int> units = ParseNumber(Win5Record::HexMaisu.In(ABetPara), 16);
  if (!legs || !renban || !units) return Result::Failed;

  // The members change only after all checks, so a failed call keeps the former bet.
  me18_ = *legs;
  status_ = Win5Record::Status.CodeIn(ABetPara);
  renban_ = *renban;
  kingaku_ = *units * YenPerUnit;
  return Result::Ok;
}

QString TWin5Para::GetFocusCaption() const {
  QStringList captions;
  for (const Leg& leg : me18_) captions << u'[' + LegCaption(leg) + u']';
  return captions.join(u'-');
}

int TWin5Para::GetTensu() const {
  int tensu = 1;
  // The legs [3]-[1,7]-[2]-[5,6]-[11] give 1 * 2 * 1 * 2 * 1 = 4; an empty leg would make it 0.
  for (const Leg& leg : me18_) tensu *= static_cast<int>(leg.size());
  return tensu;
}

}  // namespace betgate
