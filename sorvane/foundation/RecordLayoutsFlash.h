// The flash records of a race day. See RecordLayouts.h for the conventions; a line of a flash file is a record
// without its CR LF.
#pragma once

#include "sorvane/foundation/RecordLayoutsHead.h"

namespace sorvane {

// Weather and going of a venue. It names no race, so RaceNum means nothing here.
namespace WE {
using namespace RaceHead;
inline constexpr int Length = 42;
inline constexpr Field HappyoTime{30, 4};   // announcement: hhmm
inline constexpr Field ChangeKubun{34, 1};  // "1" initial, "2" weather, "3" going
inline constexpr Field WeatherCode{35, 1};
inline constexpr Field TurfBaba{36, 1};
inline constexpr Field DirtBaba{37, 1};
inline constexpr Field Moisture{36, 2};  // ban'ei, in place of the goings: hexadecimal tenths of a percent
}  // namespace WE

// A scratch. DataKubun is "1" for scratched, "2" for excluded.
namespace AV {
using namespace RaceHead;
inline constexpr int Length = 78;
inline constexpr Field Umaban{36, 2};
}  // namespace AV

// The body weights of a race.
namespace WH {
using namespace RaceHead;
inline constexpr int Length = 847;
inline constexpr Repeated Horse{36, 45, 18};

namespace HorseItem {
inline constexpr Field Umaban{1, 2};
inline constexpr Field Name{3, 36};
inline constexpr Field Bataiju{39, 3};  // hexadecimal at a ban'ei venue, as is Zogen
inline constexpr Field ZogenSign{42, 1};
inline constexpr Field Zogen{43, 3};
}  // namespace HorseItem
}  // namespace WH

// A change of jockey; the fields hold the new values.
namespace JC {
using namespace RaceHead;
inline constexpr int Length = 161;
inline constexpr Field Umaban{36, 2};
inline constexpr Field Futan{74, 3};  // tenths of a kilogram; hexadecimal kilograms at a ban'ei venue
inline constexpr Field KisyuCode{77, 5};
inline constexpr Field KisyuName{82, 34};
inline constexpr Field KisyuName3{82, 6};  // its first three characters
}  // namespace JC

// A change of start time.
namespace TC {
using namespace RaceHead;
inline constexpr int Length = 45;
inline constexpr Field HassoTime{36, 4};  // the new one: hhmm
}  // namespace TC

}  // namespace sorvane
