#pragma once

#include "sorvane/foundation/Field.h"

// The lines of the reference files in the folder Data. Positions count bytes from 1; lengths leave out the CR LF.
namespace sorvane {

// The course with which every line of the reference times and of the factor tables begins.
namespace CourseLine {
inline constexpr Field Course{1, 8};
inline constexpr Field JoCode{1, 2};
inline constexpr Field TrackCode{3, 2};
inline constexpr Field Kyori{5, 4};
}  // namespace CourseLine

// Kijun.DAT.
namespace KijunLine {
using namespace CourseLine;
inline constexpr Field Time{9, 4};  // minutes, seconds, tenths: MSSs
}  // namespace KijunLine

// How a factor has fared. The positions count from the start of a line's Score.
namespace FactorScore {
inline constexpr Field Rate{1, 6};  // percent with two decimals, right-aligned
inline constexpr Field Runs{7, 9};
inline constexpr Field Hits{16, 9};
}  // namespace FactorScore

// ketto.DAT. A side of kind 0 has the ID "0000000000".
namespace KettoLine {
using namespace CourseLine;
inline constexpr Field SireKind{9, 1};
inline constexpr Field SireId{10, 10};
inline constexpr Field DamKind{20, 1};
inline constexpr Field DamId{21, 10};
inline constexpr Field Score{31, 24};
inline constexpr Field SireName{55, 36};
inline constexpr Field DamName{91, 36};
}  // namespace KettoLine

// Inbreed.DAT. The line of runners without inbreeding has a blank ID and the share "00.000".
namespace InbreedLine {
using namespace CourseLine;
inline constexpr Field AncestorId{9, 10};
inline constexpr Field Blood{19, 6};     // percent as "00.000"
inline constexpr Field Pattern{25, 15};  // blank unless the table was made by mating pattern
inline constexpr Field Score{40, 24};
inline constexpr Field AncestorName{64, 36};
}  // namespace InbreedLine

// umaban.DAT.
namespace UmabanLine {
using namespace CourseLine;
inline constexpr Field Umaban{9, 2};
inline constexpr Field Score{11, 24};
}  // namespace UmabanLine

// kisyu.DAT. Unless the table was made by trainer, the trainer's code is "00000" and the line ends before the name.
namespace KisyuLine {
using namespace CourseLine;
inline constexpr Field KisyuCode{9, 5};
inline constexpr Field TrainerCode{14, 5};
inline constexpr Field Score{19, 24};
inline constexpr Field KisyuName{43, 8};
inline constexpr Field TrainerName{51, 8};
}  // namespace KisyuLine

// SpeedKaisaiInfo.DAT, the meeting list. Two more bytes may follow, which nobody reads.
namespace KaisaiLine {
inline constexpr Field Key{1, 12};
inline constexpr Field Date{1, 8};
inline constexpr Field JoCode{9, 2};
inline constexpr Field RaceNum{11, 2};
inline constexpr Field HassoTime{13, 4};
inline constexpr Field Tosu{17, 2};
}  // namespace KaisaiLine

}  // namespace sorvane
