#pragma once

#include <functional>

// The system's requests to end the program: SIGTERM, SIGINT and SIGHUP, and on Windows the end of the session or a
// console that closes. Each should end it as its window's close does, not by the signal.
namespace platform {

// From now on a request calls `onEnd` on the thread of the event loop, while it runs (also inside a long job's own
// pumping of events), and once only. Call it once, after the application object is made.
void OnEndRequest(std::function<void()> onEnd);

// Whether the system has asked the program to end. Long jobs stop then, and no message box waits for an answer.
bool EndRequested();

// As if the system had asked: what a lost display does, and what a test needs.
void RequestEnd();

// From now on a display that goes away calls `onLost` on the thread of the event loop, where the window system would
// end the program at once; the program then ends with code 0 as soon as `onLost` returns. Nothing may be drawn or
// asked in `onLost`: there is no screen left. Call it once, after the application object is made. On Windows the
// display never goes while the program runs; the end of the session is a request to end.
void OnDisplayLost(std::function<void()> onLost);

// Tells that the program's shut-down is complete. On Windows the end of the session waits for it, since the system
// ends the process as soon as it is told that the program has ended.
void NoteShutDownDone();

}  // namespace platform
