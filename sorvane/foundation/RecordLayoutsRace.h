// Races, their runners and their payouts. See RecordLayouts.h for the conventions.
#pragma once

#include <array>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/RecordLayoutsHead.h"

namespace sorvane {

// A race.
namespace RA {
using namespace RaceHead;
inline constexpr int Length = 1272;
inline constexpr Field RaceName{33, 60};
inline constexpr Field ShortName10{573, 20};  // ten characters
inline constexpr Field ShortName3{605, 6};    // three characters
inline constexpr Field GradeRound{612, 3};
inline constexpr Field GradeCode{615, 1};
inline constexpr Field ShubetsuCode{617, 2};  // race kind
inline constexpr Field KigoCode{619, 3};      // race symbol
inline constexpr Field JuryoCode{622, 1};     // weight kind
inline constexpr Field JokenCode{635, 3};     // race condition of the youngest age group
inline constexpr Field JokenName{638, 60};
inline constexpr Field Kyori{698, 4};  // metres; 200 marks a ban'ei race
inline constexpr Field TrackCode{706, 2};
inline constexpr Field CourseKubun{710, 2};
inline constexpr Repeated Syokin{714, 8, 5};  // prizes of the first five, in 100 yen
inline constexpr Field HassoTime{874, 4};     // hhmm
inline constexpr Field TorokuTosu{882, 2};    // registered runners
inline constexpr Field SyussoTosu{884, 2};    // starters
inline constexpr Field WeatherCode{888, 1};
inline constexpr Field TurfBaba{889, 1};
inline constexpr Field DirtBaba{890, 1};
inline constexpr Field Moisture{889, 2};        // ban'ei, in place of the goings: hexadecimal tenths of a percent
inline constexpr Repeated LapTime{891, 3, 25};  // tenths; the first 0 ends the list
inline constexpr Repeated Corner{982, 72, 4};

namespace CornerItem {
inline constexpr Field Number{1, 1};  // 0 ends the list
inline constexpr Field Order{3, 70};
}  // namespace CornerItem
}  // namespace RA

// A runner of a race; the SD files hold the same records.
namespace SE {
using namespace RaceHead;
inline constexpr int Length = 555;
inline constexpr Field Wakuban{28, 1};
inline constexpr Field Umaban{29, 2};  // "00" before the draw
inline constexpr Field HorseId{31, 10};
inline constexpr Field HorseGroup{31, 3};  // the file group of an SE record
inline constexpr Field HorseName{41, 36};
inline constexpr Field UmaKigoCode{77, 2};
inline constexpr Field SexCode{79, 1};
inline constexpr Field BreedCode{80, 1};  // "A" to "I": the weights are hexadecimal
inline constexpr Field CoatColorCode{81, 2};
inline constexpr Field Age{83, 2};
inline constexpr Field TrainerCode{86, 5};
inline constexpr Field TrainerName{91, 8};
inline constexpr Field Fukushoku{169, 60};  // the silks in words
inline constexpr Field Futan{289, 3};       // burden: tenths of a kilogram, or hexadecimal kilograms
inline constexpr Field Blinker{295, 1};
inline constexpr Field KisyuCode{297, 5};
inline constexpr Field KisyuName{307, 8};
inline constexpr Field KisyuName3{307, 6};  // its first three characters
inline constexpr Field Bataiju{325, 3};
inline constexpr Field ZogenSign{328, 1};
inline constexpr Field Zogen{329, 3};
inline constexpr Field IjyoCode{332, 1};    // abnormal result
inline constexpr Field NyusenJuni{333, 2};  // arrival order
inline constexpr Field Chakujun{335, 2};    // final order
inline constexpr Field Time{339, 4};        // minutes, seconds, tenths: MSSs
inline constexpr Repeated MarginCode{343, 3, 3};
inline constexpr Repeated CornerJuni{352, 2, 4};
inline constexpr Field Ninki{364, 2};          // win popularity
inline constexpr Field Last3Furlongs{391, 3};  // tenths
inline constexpr Field TimeDiff{532, 4};       // to the winner: sign and tenths
}  // namespace SE

// The payouts of a race.
namespace HR {
using namespace RaceHead;
inline constexpr int Length = 719;
inline constexpr Field TorokuTosu{28, 2};

// Flags, "1" when tickets are refunded; item 0 is horse or bracket 1.
inline constexpr Repeated RefundedUmaban{59, 1, 28};
inline constexpr Repeated RefundedWakuban{87, 1, 8};
inline constexpr Repeated RefundedSameWakuban{95, 1, 8};

// The payouts of one bet type. Slots are filled from the first; an unused one holds blanks or zeros.
struct PayoutBlock {
  Field RefundFlag;  // in the record: "1" when the type has refunds
  Repeated Slots;    // in the record
  Repeated Numbers;  // in a slot: the horses or brackets of the combination
  Field Payout;      // in a slot: yen for a 100-yen ticket
  Field Ninki;       // in a slot
};

// By bet type - 1.
inline constexpr std::array<PayoutBlock, 8> Payouts{{
    {{50, 1}, {103, 13, 3}, {1, 2, 1}, {3, 9}, {12, 2}},  // 単勝
    {{51, 1}, {142, 13, 5}, {1, 2, 1}, {3, 9}, {12, 2}},  // 複勝
    {{52, 1}, {207, 13, 3}, {1, 1, 2}, {3, 9}, {12, 2}},  // 枠連
    {{53, 1}, {246, 16, 3}, {1, 2, 2}, {5, 9}, {14, 3}},  // 馬連
    {{54, 1}, {294, 16, 7}, {1, 2, 2}, {5, 9}, {14, 3}},  // ワイド
    {{56, 1}, {454, 16, 6}, {1, 2, 2}, {5, 9}, {14, 3}},  // 馬単
    {{57, 1}, {550, 18, 3}, {1, 2, 3}, {7, 9}, {16, 3}},  // ３連複
    {{58, 1}, {604, 19, 6}, {1, 2, 3}, {7, 9}, {16, 4}},  // ３連単
}};

constexpr const PayoutBlock& PayoutsOf(Kakeshiki type) { return Payouts.at(static_cast<std::size_t>(type) - 1); }
}  // namespace HR

}  // namespace sorvane
