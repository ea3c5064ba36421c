// Horses, their pedigrees, and the regional code changes. See RecordLayouts.h for the conventions.
#pragma once

#include "sorvane/foundation/RecordLayoutsHead.h"

namespace sorvane {

// The head of an ancestor's slot, in the horse record and in the pedigree block alike.
namespace AncestorSlot {
inline constexpr Field Id{1, 10};  // breeding number; "0000000000" means none
inline constexpr Field Name{11, 36};
}  // namespace AncestorSlot

// A race horse.
namespace UM {
using namespace RecordHead;
inline constexpr int Length = 1609;
inline constexpr Field HorseId{12, 10};

// Three generations of AncestorSlot in heap order: 0 is the sire, 1 the dam; 2k + 2 and 2k + 3 are the parents of k.
inline constexpr Repeated Ancestor{205, 46, 14};

// Where a regional horse record goes; all else up to the CR LF is zeros.
inline constexpr Field FromNUBody{3, 1059};
inline constexpr Field FromNUTotals{1107, 18};
}  // namespace UM

// A regional race horse, stored as a UM record. Its length is not fixed.
namespace NU {
using namespace RecordHead;
inline constexpr int MinLength = 1097;  // without the CR LF
inline constexpr Field HorseId{12, 10};
inline constexpr Field Body{3, 1059};  // laid out as in UM
inline constexpr Field Totals{1080, 18};
}  // namespace NU

// A breeding horse.
namespace HN {
using namespace RecordHead;
inline constexpr int Length = 251;
inline constexpr Field BreedingId{12, 10};
inline constexpr Field Name{41, 36};
inline constexpr Field LatinName{117, 80};
inline constexpr Field BirthYear{197, 4};
inline constexpr Field CoatColorCode{203, 2};
inline constexpr Field OriginKubun{205, 1};  // "3" sets the flag of the pedigree slot
inline constexpr Field ProductionArea{210, 20};
inline constexpr Field FatherId{230, 10};
inline constexpr Field MotherId{240, 10};
}  // namespace HN

// An offspring, as it is received.
namespace SK {
using namespace RecordHead;
inline constexpr int Length = 208;
inline constexpr Field HorseId{12, 10};
inline constexpr Field BirthYear{22, 4};
inline constexpr Field FatherId{67, 10};
inline constexpr Field MotherId{77, 10};
inline constexpr Field Kept{1, 86};  // what the stored record keeps
}  // namespace SK

// An offspring as it is stored, with its five generations.
namespace StoredSK {
inline constexpr int Length = 4694;
inline constexpr Field HorseId{1, 10};
inline constexpr Field Received{11, 86};  // SK::Kept
inline constexpr Field DataKubun{13, 1};
inline constexpr Field MakeDate{14, 8};
inline constexpr Field BirthYear{32, 4};
inline constexpr Field FatherId{77, 10};
inline constexpr Field MotherId{87, 10};
inline constexpr Field Pedigree{97, 4398};  // a PedigreeBlock; blanks until it is built
}  // namespace StoredSK

// The five-generation block. Positions count from the start of the block.
namespace PedigreeBlock {
inline constexpr int Length = 4398;
inline constexpr int AncestorCount = 62;
inline constexpr int NearCount = 14;  // three generations
inline constexpr Repeated Near{1, 153, NearCount};
inline constexpr Repeated Far{2143, 47, AncestorCount - NearCount};

// The slot of ancestor k in heap order (see UM::Ancestor); blanks when the ancestor is unknown.
constexpr Field Ancestor(int k) { return k < NearCount ? Near[k] : Far[k - NearCount]; }

namespace NearSlot {
using namespace AncestorSlot;
inline constexpr Field LatinName{47, 80};
inline constexpr Field BirthYear{127, 4};
inline constexpr Field CoatColorCode{131, 2};
inline constexpr Field ProductionArea{133, 20};
inline constexpr Field OriginFlag{153, 1};
}  // namespace NearSlot

namespace FarSlot {
using namespace AncestorSlot;
inline constexpr Field OriginFlag{47, 1};
}  // namespace FarSlot
}  // namespace PedigreeBlock

// A regional change of a jockey's ("KS"), an owner's ("BN") or a trainer's code.
namespace CD {
using namespace RecordHead;
inline constexpr int Length = 91;
inline constexpr Field CodeKind{12, 2};
inline constexpr Field NewCode{14, 6};  // filled up with blanks
inline constexpr Field OldCode{20, 6};
inline constexpr Field Key{12, 8};  // kind and new code
}  // namespace CD

}  // namespace sorvane
