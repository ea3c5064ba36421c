/*
 * Supplies the frame in which the conversation's sequences and steps run. RunSequence clears
 * outcome_, lets the work fill it and decides what of it is handed out; RunStep logs a heading and
 * turns exceptions into results. The steps end with Succeed, Fail or Reject, which log a text and
 * give back the result to return.
 */
#include "betgate/FormIpatCore.h"

#include "betgate/ClassJson.h"
#include "betgate/ClassLog.h"
#include "betgate/Fields.h"

namespace betgate {
namespace {

// Enough for a reply with all 255 records.
constexpr qsizetype LongestQuote = 10'000;

// A field cut short by the end of the text is refused, since "123" in a field of five would
// otherwise pass for a complete number.
std::optional<int> ReadWhole(QStringView text, Field field) {
  const QStringView digits = field.In(text);
  return digits.size() == field.length ? ParseNumber(digits) : std::nullopt;
}

}  // namespace

// Host and log are kept by reference and must outlive this object.
TfrmIpatCore::TfrmIpatCore(const Host& host, TLog& log, bool bolAutoMode)
    : host_(host), log_(log), bolAutoMode_(bolAutoMode), client_(host.programFolder) {}

Outcome TfrmIpatCore::RunSequence(const QString& heading, const QString& exceptionText, const Work& work) {
  outcome_ = {};
  const Result result = RunStep(heading, exceptionText, work);
  if (result == Result::Ok) return outcome_;
  // Figures and bought lines gathered before a failure are dropped. The unknown lines survive only
  // with OutcomeUnknown, where the caller needs them to mark the bets in doubt.
  return {.result = result, .unknownLines = result == Result::OutcomeUnknown ? outcome_.unknownLines : QList<int>()};
}

Result TfrmIpatCore::RunStep(const QString& heading, const QString& exceptionText, const Work& work) {
  log_.AddLog(heading);
  try {
    // A failed post gives Failed, another standard exception gives Exception; both are logged with
    // the step's own text in front.
    return work();
  } catch (const PostError& error) {
    return Fail(exceptionText + error.what());
  } catch (const std::exception& error) {
    return Fail(exceptionText + error.what(), Result::Exception);
  }
}

Result TfrmIpatCore::Succeed(const QString& text) {
  log_.AddLog(text);
  return Result::Ok;
}

Result TfrmIpatCore::Fail(const QString& text, Result result) {
  log_.AddErrorLog(text);
  return result;
}

Result TfrmIpatCore::Reject(const Reply& reply, const QString& text) {
  Quote(reply);
  return Fail(text);
}

void TfrmIpatCore::Quote(const Reply& reply) {
  // Redaction comes before the cut, so that the redactor sees the whole reply and not a code
  // severed at the limit.
  log_.AddLog("応答 = " + redactor_.Redact(reply.text).left(LongestQuote).simplified());
}

QString TfrmIpatCore::DescribeRefusal(const QString& title, const TJson& json) const {
  return title + "\r\n\r\nエラーコード =" + redactor_.Redact(json.GetValue("erc") + "\r\n" + json.GetValue("erm"));
}

// A figure that can't be read becomes 0; the result tells whether both could.
bool TfrmIpatCore::ReadAccountState(const TJson& json) {
  const QString mzj = json.GetValue("mzj");
  const std::optional<int> zanKen = ReadWhole(mzj, Mzj::ZanKen);
  const std::optional<int> limitUnits = ReadWhole(mzj, Mzj::KonyuGendogaku);
  outcome_.figures.ZanKen = zanKen.value_or(0);
  // "00500" stands for 500 units, or 50,000 yen. Five digits give at most 9,999,900, which fits an
  // int.
  outcome_.figures.KonyuGendogaku = limitUnits.value_or(0) * YenPerUnit;
  return zanKen && limitUnits;
}

PostParaList TfrmIpatCore::SessionFields(const QString& requestId) const {
  return {{"reqid", requestId}, {"inetid", codes_.InetID}, {"uh", hiddenUh_}, {"u", hiddenU_}};
}

}  // namespace betgate
