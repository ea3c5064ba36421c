// Invented names, put together from everyday words.
#pragma once

#include "standin/racing/Racing.h"
#include "standin/racing/Random.h"

namespace standin {

// At most nine katakana. Some four thousand consecutive numbers give different names.
Sjis HorseName(int number);
// The same name in Latin letters.
Sjis LatinHorseName(int number);
// Four kanji. The first 480 numbers give different names.
Sjis PersonName(int number);
// At most ten characters.
Sjis StakesName(Random& random, bool graded);
// Racing colours in words, such as 赤，白一本輪，袖青.
Sjis Silks(Random& random);
Sjis ProductionArea(Random& random);

}  // namespace standin
