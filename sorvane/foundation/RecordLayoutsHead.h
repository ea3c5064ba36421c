// The fields with which records of several types begin.
#pragma once

#include "sorvane/foundation/Field.h"

namespace sorvane {

// The head of every record as it is received.
namespace RecordHead {
inline constexpr Field Type{1, 2};
inline constexpr Field DataKubun{3, 1};  // data kind; "0" marks a deleted record
inline constexpr Field MakeDate{4, 8};   // creation date, yyyymmdd
}  // namespace RecordHead

// The head of every record about one race: RA, SE, HR, O1 to O6 and the flash records.
namespace RaceHead {
using namespace RecordHead;
inline constexpr Field Date{12, 8};  // yyyymmdd
inline constexpr Field Year{12, 4};
inline constexpr Field Decade{12, 3};  // the file group of an SD record
inline constexpr Field MonthDay{16, 4};
inline constexpr Field JoCode{20, 2};
inline constexpr Field Kaiji{22, 2};    // meeting number; not part of any key
inline constexpr Field Nichiji{24, 2};  // day of the meeting; not part of any key
inline constexpr Field RaceNum{26, 2};
inline constexpr Field DateAndJo{12, 10};  // followed by RaceNum it makes the race key
}  // namespace RaceHead

}  // namespace sorvane
