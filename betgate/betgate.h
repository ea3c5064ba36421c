#pragma once

// betgate places bets at IPAT, the JRA's online betting service. This is its whole interface, for hosts in C99, C++
// or anything that can call C. The calls follow the standard convention on Windows and the C convention on Linux.
// Wide strings are those of platform/WideString.h, with WideStringMake, WideStringLength and WideStringFree.
//
// Every call is complete in itself: it reads betgate.ini, logs in, does its work and keeps nothing. It returns when
// the work is done, and serves the thread's window messages while one of its windows is open. Make one call at a
// time. A host with a Qt application calls from that application's thread; a host without one needs none.
//
// Windows work on one thread only: that of the application, or for a host without one, the thread of its first call.
// A call from any other thread never waits for a window that could not be drawn: it shows no box, an automatic
// confirmation agrees by itself, and a confirmation that needs the user fails at once with BetgateException and the
// reason in the log.
//
// betgate.ini stands in the host program's folder:
//
//   [IPAT]
//   BaseURL=https://...   the address of the service; without it every call fails
//   CAFile=...            optional: the authorities to trust in place of the system's, as a PEM file
//
// The log of a failed bet, and of every balance query, is saved in IpatLog/<year>/<month> in the same folder, as a
// new file IpatLog_<yyyymmdd_hhnnss>.log, or IpatLog_<yyyymmdd_hhnnss>_2.log and so on for the second log of a second.
// The account codes and the session never appear in it, however the service spells them. A log that can't be saved
// changes no result: unless the call is automatic, a box says so.

#include "platform/Export.h"
#include "platform/WideString.h"

#ifdef betgate_EXPORTS
#define BETGATE_API PLATFORM_EXPORT
#else
#define BETGATE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// A code's seven digits name the screen, the step and the reason: IPATDLLGetErrorCaption explains them.
enum {
  BetgateOk = 0,
  BetgateAllClosed = -805,  // IPAT took none of the bets (closed or refused); no order to buy was sent
  BetgateFailed = -900,     // the reason is in the log and, unless the call is automatic, was shown in a box
  BetgateCancelled = -901,  // in the confirmation window
  BetgateException = -999,
  // The order to buy was sent, but its answer was lost (connection, time-out, a reply that can't be read). The bets
  // may have been bought: only IPAT's enquiry can tell. Do not send them again before the user has checked there.
  BetgateOutcomeUnknown = -3317899
};

// The native id of the host's window, which owns the library's windows; 0 for none.
typedef uintptr_t BetgateWindow;

// In all functions:
//   inetId, kanyushaNo, anshoNo, parsNo   INET-ID (8 characters), subscriber number (8), PIN (4), P-ARS number (4)
//   konyuKingaku                          the amount bought, in yen
//   zanKen, zanBet                        how many more purchases IPAT takes today; the remaining bets (always 0)
//   konyuGendogaku                        what is left to bet with, in yen

// Places up to 255 bets after the user has confirmed them. With `automatic` not 0 the confirmation window confirms
// itself after three seconds, and errors are logged without a box.
//
// `lines` holds the bets back to back, 72 characters each; characters behind the last whole line are ignored.
//
//    1      "0"
//    2- 5   month and day of the race, "mmdd"; in December, January means the next year
//    6- 7   venue code: "01" to "10", "30", "43", "48", "50"
//    8- 9   race number
//   10      method: "0" normal, "1" formation, "2" box, "3" nagashi, "4" 2nd place, "5" 3rd place,
//           "6" 1st and 2nd place (for 3連複: two axes), "7" 1st and 3rd place, "8" 2nd and 3rd place
//   11      bet type: "1" 単勝, "2" 複勝, "3" 枠連, "4" 馬連, "5" ワイド, "6" 馬単, "7" 3連複, "8" 3連単
//   12-65   three legs of 18 characters, "1" for a chosen horse or bracket. A box uses leg 1; a nagashi has its axis
//           in leg 1, a second axis in leg 2 and the partners in leg 3
//   66-70   stake per combination, in units of 100 yen
//   71      all-horses flag
//   72      multi flag
//
// `*lineResults` must be null or a wide string, which is freed. It receives a new one, which the caller frees, with a
// character per line: "0" bought, "1" not bought, "?" perhaps bought. IPAT may refuse single lines of a call that
// succeeds. Unless the result is BetgateOk, no line is "0" and the four figures are 0.
//
// Lines that IPAT can't price (methods "9" and "A", 枠連 formation, multi on 馬連 or ワイド) are refused before
// anything is sent, with BetgateFailed and the line in the log.
//
// The order to buy is sent once and never repeated. Should no readable answer to it arrive, the result is
// BetgateOutcomeUnknown, the lines of the order are "?", and the error text asks the user to check with IPAT: only
// there can it be known what was bought.
BETGATE_API int32_t PLATFORM_CALL IPATBet(BetgateWindow window, const char* inetId, const char* kanyushaNo,
                                          const char* anshoNo, const char* parsNo, const WideUnit* lines,
                                          int32_t automatic, int32_t* konyuKingaku, int32_t* zanKen, int32_t* zanBet,
                                          int32_t* konyuGendogaku, WideUnit** lineResults);

// Places the WIN5 bets lines[0] to lines[lastIndex] in batches of 50. Each batch is confirmed by the user, who is then
// asked whether to go on. The first line that has not 107 characters ends the list.
//
//    2-  5   month and day of the races, read from the first line only
//   12-101   five legs of 18 characters, "1" for a chosen horse
//  102-105   stake per combination, in units of 100 yen
//
// The result is BetgateOk also when a batch failed or the user stopped: `konyuKingaku` tells what all batches together
// bought, and the other figures are those of the last batch bought. BetgateException leaves the figures untouched.
BETGATE_API int32_t PLATFORM_CALL IPATDLLExecWin5BetRetry(BetgateWindow window, const char* inetId,
                                                          const char* kanyushaNo, const char* anshoNo,
                                                          const char* parsNo, const char* const* lines,
                                                          int32_t lastIndex, int32_t unused, int32_t* konyuKingaku,
                                                          int32_t* zanKen, int32_t* zanBet, int32_t* konyuGendogaku);

// The same, but every batch confirms itself after three seconds and no question is asked. Errors are still shown.
BETGATE_API int32_t PLATFORM_CALL IPATDLLExecWin5BetAutoRetry(BetgateWindow window, const char* inetId,
                                                              const char* kanyushaNo, const char* anshoNo,
                                                              const char* parsNo, const char* const* lines,
                                                              int32_t lastIndex, int32_t unused1, int32_t unused2,
                                                              int32_t unused3, int32_t* konyuKingaku, int32_t* zanKen,
                                                              int32_t* zanBet, int32_t* konyuGendogaku);

// Asks for the account's balance and the day's purchases and payouts, in yen. The figures are 0 when the query fails.
BETGATE_API int32_t PLATFORM_CALL IPATDLLGetZandaka(BetgateWindow window, const char* inetId, const char* kanyushaNo,
                                                    const char* anshoNo, const char* parsNo, int32_t* konyuGendogaku,
                                                    int32_t* konyuKingaku, int32_t* haraimodoshiKingaku,
                                                    int32_t* zanKen, int32_t* zanBet);

// The enquiry page and the instant deposit. Hosts bind both, but they do nothing and their result means nothing.
BETGATE_API int32_t PLATFORM_CALL IPATDLLBrowseShokai(BetgateWindow window, int32_t unused1, int32_t unused2,
                                                      int32_t unused3, int32_t unused4);
BETGATE_API int32_t PLATFORM_CALL IPATDLLSokuPatNyukin(BetgateWindow window, const char* inetId, const char* kanyushaNo,
                                                       const char* anshoNo, const char* parsNo);

// Stores the explanation of a result code in `*caption`, as a new string that the caller frees, and returns
// `caption`. Code 0 gives an empty string. What the slot held before is not looked at.
BETGATE_API WideUnit** PLATFORM_CALL IPATDLLGetErrorCaption(WideUnit** caption, int32_t code);

#ifdef __cplusplus
}
#endif
