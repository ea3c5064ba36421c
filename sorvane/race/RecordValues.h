#pragma once

#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/Sjis.h"

// Ban'ei horses pull more kilograms than three decimal digits hold, so their records write weights, and the ground's
// moisture too, in hexadecimal.
namespace sorvane {

// 0 when it is not a number.
inline int ReadNumber(SjisView field, bool hexadecimal) {
  return hexadecimal ? StrToIntHexIfAlpha('A', field, 0) : field.ToInt();
}

// A burden in kilograms; the decimal form counts tenths.
inline double ReadFutan(SjisView field, bool hexadecimal) {
  return ReadNumber(field, hexadecimal) / (hexadecimal ? 1.0 : 10.0);
}

// In tenths of a percent.
inline int ReadMoisture(SjisView field) { return ReadNumber(field, true); }

}  // namespace sorvane
