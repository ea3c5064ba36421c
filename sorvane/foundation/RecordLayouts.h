// The layouts of the data links' records. Positions count bytes from 1, as the data links number them; every
// record ends with CR LF, which its length includes. A field of a repeated group counts from the start of its item:
//
//     record[RA::Kyori].ToInt()
//     record[RA::Corner[i]][RA::CornerItem::Order]
#pragma once

#include "sorvane/foundation/RecordLayoutsFlash.h"
#include "sorvane/foundation/RecordLayoutsHorse.h"
#include "sorvane/foundation/RecordLayoutsOdds.h"
#include "sorvane/foundation/RecordLayoutsRace.h"
