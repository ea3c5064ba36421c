/*
 * Offers the betting and balance calls to a host as plain functions with pointers for results.
 * Those calls go through RunCall, which builds the Host, runs the work and turns an exception into
 * a result; the Outcome is then copied into the host's variables and its result returned as a
 * code. Strings handed to the host are allocated with the WideString functions.
 */
#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "betgate/Calls.h"
#include "betgate/ErrorCaptions.h"
#include "betgate/Fields.h"
#include "betgate/betgate.h"
#include "betgate/ui/HostDialogs.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/System.h"

using namespace betgate;

namespace {

// The functions return CodeOf(result) unchanged, so the library's results and the constants of the
// public header must agree. A change on one side alone stops the build.
static_assert(CodeOf(Result::Failed) == BetgateFailed && CodeOf(Result::Cancelled) == BetgateCancelled &&
              CodeOf(Result::Exception) == BetgateException && CodeOf(Result::AllClosed) == BetgateAllClosed &&
              CodeOf(Result::OutcomeUnknown) == BetgateOutcomeUnknown);

// The marks in the string of line results, one character for each bet line.
constexpr char16_t Bought = u'0';
constexpr char16_t NotBought = u'1';
constexpr char16_t MaybeBought = u'?';

// A null pointer is read as an empty text.
QString ToText(const char* bytes) { return platform::CodePageToWide(platform::ShiftJis, bytes ? bytes : ""); }

AccountCodes ToCodes(const char* inetId, const char* kanyushaNo, const char* anshoNo, const char* parsNo) {
  return {ToText(inetId), ToText(kanyushaNo), ToText(anshoNo), ToText(parsNo)};
}

// `lastIndex` is the index of the last line, not a count: 2 reads up to three lines, and -1 reads
// none. The list ends at the first line of the wrong length, so the lines after it are not bet
// even when they are well formed.
QStringList ToWin5Lines(const char* const* lines, int32_t lastIndex) {
  QStringList list;
  while (list.size() <= lastIndex) {
    const QString line = QString::fromLatin1(lines[list.size()]);
    if (line.size() != Win5Line::Length) break;
    list << line;
  }
  return list;
}

// The caller owns the string. A failed allocation is thrown, so that no caller has to handle a
// null pointer.
WideUnit* NewWideString(const QString& text) {
  WideUnit* string = WideStringMake(QStringView(text).utf16(), static_cast<uint32_t>(text.size()));
  if (!string) throw std::bad_alloc();
  return string;
}

// The amount is counted in 64 bits but the host takes 32, so a larger one is reported as
// 2,147,483,647 instead of wrapping round. All four pointers must be valid.
void StorePurchase(const Figures& figures, int32_t* konyuKingaku, int32_t* zanKen, int32_t* zanBet,
                   int32_t* konyuGendogaku) {
  *konyuKingaku = static_cast<int32_t>(std::min<qint64>(figures.KonyuKingaku, std::numeric_limits<int32_t>::max()));
  *zanKen = figures.ZanKen;
  *zanBet = figures.ZanBet;
  *konyuGendogaku = figures.KonyuGendogaku;
}

// The frame of a call: all that `work` needs is made for it and gone afterwards, and no exception reaches the host.
template <typename Work>
Outcome RunCall(BetgateWindow window, const Work& work) noexcept {
  // The order of these objects matters: they are destroyed in reverse, so the dialogs go while COM
  // is still available.
  try {
    const platform::ComScope com;
    const platform::Clock clock;
    HostDialogs dialogs(window);
    // Host refers to the clock and the dialogs of this frame, so `work` must not keep it or
    // anything that refers to it.
    return work(Host{platform::ProgramFolder(), clock, dialogs});
  } catch (...) {
    // This outcome carries no figures and no lines, so callers can process it like any other.
    return {Result::Exception};
  }
}

// The body shared by both WIN5 calls. The host's figures are written only on success and otherwise
// keep what they held, whereas IPATBet clears them at the start.
int32_t ExecWin5(BetgateWindow window, const char* inetId, const char* kanyushaNo, const char* anshoNo,
                 const char* parsNo, const char* const* lines, int32_t lastIndex, bool automatic, int32_t* konyuKingaku,
                 int32_t* zanKen, int32_t* zanBet, int32_t* konyuGendogaku) {
  const Outcome outcome = RunCall(window, [&](const Host& host) {
    return PlaceWin5Bets(host, ToCodes(inetId, kanyushaNo, anshoNo, parsNo), ToWin5Lines(lines, lastIndex), automatic);
  });
  if (outcome.result == Result::Ok) StorePurchase(outcome.figures, konyuKingaku, zanKen, zanBet, konyuGendogaku);
  return CodeOf(outcome.result);
}

}  // namespace

int32_t PLATFORM_CALL IPATBet(BetgateWindow window, const char* inetId, const char* kanyushaNo, const char* anshoNo,
                              const char* parsNo, const WideUnit* lines, int32_t automatic, int32_t* konyuKingaku,
                              int32_t* zanKen, int32_t* zanBet, int32_t* konyuGendogaku, WideUnit** lineResults) {
  // The figures are cleared before anything can fail. A string left in *lineResults by an earlier
  // call is freed, so on entry it must be null or come from the WideString functions; the pointer
  // is set to null before the string goes.
  StorePurchase({}, konyuKingaku, zanKen, zanBet, konyuGendogaku);
  WideStringFree(std::exchange(*lineResults, nullptr));

  // The marks are allocated first, so that nothing can fail between a purchase and the report of it.
  WideUnit* marks = nullptr;
  const Outcome outcome = RunCall(window, [&](const Host& host) {
    const QStringList list = SplitBetLines(QStringView(lines, WideStringLength(lines)));
    // Every line starts as not bought, so only the exceptions have to be marked afterwards.
    marks = NewWideString(QString(list.size(), NotBought));
    return PlaceBets(host, ToCodes(inetId, kanyushaNo, anshoNo, parsNo), list, automatic != 0);
  });

  // With three lines of which the one at index 1 was bought, the string becomes "101". If the
  // allocation failed, `marks` is null, but the outcome then names no lines and nothing is written
  // through it.
  for (const int line : outcome.boughtLines) marks[line] = Bought;
  for (const int line : outcome.unknownLines) marks[line] = MaybeBought;
  *lineResults = marks;
  // Stored whatever the result: an outcome that is not Ok brings zeros.
  StorePurchase(outcome.figures, konyuKingaku, zanKen, zanBet, konyuGendogaku);
  return CodeOf(outcome.result);
}

// Passes false for `automatic`. The unnamed parameter is accepted for the sake of the signature
// and has no effect.
int32_t PLATFORM_CALL IPATDLLExecWin5BetRetry(BetgateWindow window, const char* inetId, const char* kanyushaNo,
                                              const char* anshoNo, const char* parsNo, const char* const* lines,
                                              int32_t lastIndex, int32_t, int32_t* konyuKingaku, int32_t* zanKen,
                                              int32_t* zanBet, int32_t* konyuGendogaku) {
  return ExecWin5(window, inetId, kanyushaNo, anshoNo, parsNo, lines, lastIndex, false, konyuKingaku, zanKen, zanBet,
                  konyuGendogaku);
}

// The automatic counterpart of the call above; its three unnamed parameters have no effect either.
int32_t PLATFORM_CALL IPATDLLExecWin5BetAutoRetry(BetgateWindow window, const char* inetId, const char* kanyushaNo,
                                                  const char* anshoNo, const char* parsNo, const char* const* lines,
                                                  int32_t lastIndex, int32_t, int32_t, int32_t, int32_t* konyuKingaku,
                                                  int32_t* zanKen, int32_t* zanBet, int32_t* konyuGendogaku) {
  return ExecWin5(window, inetId, kanyushaNo, anshoNo, parsNo, lines, lastIndex, true, konyuKingaku, zanKen, zanBet,
                  konyuGendogaku);
}

// The limit comes first among the host's figures here but last in StorePurchase, so the arguments
// must not be passed on in the order received. The figures are written on failure too, as zeros.
int32_t PLATFORM_CALL IPATDLLGetZandaka(BetgateWindow window, const char* inetId, const char* kanyushaNo,
                                        const char* anshoNo, const char* parsNo, int32_t* konyuGendogaku,
                                        int32_t* konyuKingaku, int32_t* haraimodoshiKingaku, int32_t* zanKen,
                                        int32_t* zanBet) {
  const Outcome outcome = RunCall(
      window, [&](const Host& host) { return QueryBalance(host, ToCodes(inetId, kanyushaNo, anshoNo, parsNo)); });
  StorePurchase(outcome.figures, konyuKingaku, zanKen, zanBet, konyuGendogaku);
  *haraimodoshiKingaku = outcome.figures.HaraimodoshiKingaku;
  return CodeOf(outcome.result);
}

int32_t PLATFORM_CALL IPATDLLBrowseShokai(BetgateWindow, int32_t, int32_t, int32_t, int32_t) {
  const platform::ComScope com;
  return BetgateOk;
}

int32_t PLATFORM_CALL IPATDLLSokuPatNyukin(BetgateWindow, const char*, const char*, const char*, const char*) {
  const platform::ComScope com;
  return BetgateOk;
}

// Returns the pointer it was given. What *caption held before is overwritten and not freed; it
// becomes null when there is no memory for the text.
WideUnit** PLATFORM_CALL IPATDLLGetErrorCaption(WideUnit** caption, int32_t code) {
  try {
    *caption = NewWideString(GetIpatErrorCaption(code));
  } catch (const std::bad_alloc&) {
    *caption = nullptr;
  }
  return caption;
}
