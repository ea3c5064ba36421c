// Where and when meetings are held, and how fast the courses are.
#pragma once

#include "standin/racing/Racing.h"

namespace standin {

inline constexpr int JumpTrack = 54;
inline constexpr int JumpDistance = 3000;
inline constexpr int BaneiTrack = 90;

struct Course {
  int trackCode = 0;
  std::vector<int> distances;  // none when the venue lacks the course
};

struct Venue {
  int joCode = 0;
  Course dirt;  // or the ban'ei track
  Course turf;
};

// The venues of the circuit that meet on the day, by venue code.
std::vector<const Venue*> MeetingsOn(QDate date, CircuitKind circuit, const WorldOptions& options);

// What an ordinary winner takes on good going, in tenths of a second.
int StandardTime(int joCode, int trackCode, int distance);
// Tenths of a second as records spell a time: minutes, seconds, tenths.
constexpr int TimeDigits(int tenths) { return tenths / 600 * 1000 + tenths % 600; }

// The reference-time file: the standard time of every course.
Sjis ReferenceTimes();

}  // namespace standin
