/*
 * Spells an inbred ancestor's share of blood and mating pattern as short texts that fit the fields
 * of the inbreeding table.
 */
#include "sorvane/race/InbreedKeys.h"

#include "sorvane/foundation/jString.h"
#include "sorvane/race/ClassInbreed.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {

Sjis BloodKey(const _CIInfo& entry) {
  // 6250 thousandths split into 6 and 250, which gives "06.250".
  const int blood = entry.BloodThousandths();
  return Sjis::FromNumber(blood / 1000, 2) + "." + Sjis::FromNumber(blood % 1000, 3);
}

Sjis PatternKey(const _CIInfo& entry) {
  const Sjis whole = entry.GenerationText();
  SjisView pattern = whole;
  while (pattern.size() > InbreedLine::Pattern.length) pattern = JCopy(pattern, 1, JLength(pattern) - 1);
  return Sjis(pattern);
}

}  // namespace sorvane
