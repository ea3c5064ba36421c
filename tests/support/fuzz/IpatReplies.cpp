#include "betgate/ClassJson.h"
#include "betgate/Confirmation.h"
#include "platform/CodePage.h"
#include "tests/support/fuzz/FuzzTargets.h"

namespace sorvane::fuzz {

// The first byte is the number of bets that the entry had sent; the reply follows in EUC-JP.
void IpatReplies(Bytes input) {
  if (input.empty()) return;
  const QString reply = platform::CodePageToWide(
      platform::EucJp, std::string_view(reinterpret_cast<const char*>(input.data() + 1), input.size() - 1));
  betgate::TJson json;
  if (json.SetJson(reply) == betgate::Result::Ok) {
    for (const char* key : {"erc", "u", "nm", "mzj", "tot", "zan"}) std::ignore = json.GetValue(key);
  }
  for (const betgate::TohyoMode mode : {betgate::TohyoMode::Normal, betgate::TohyoMode::Win5}) {
    betgate::Confirmation confirmation(mode);
    if (confirmation.SetKaime(reply, input[0]) != betgate::Result::Ok) continue;
    std::ignore = confirmation.YukoKaime();
    std::ignore = confirmation.GokeiKingaku();
    std::ignore = confirmation.AcceptedSlots();
    std::ignore = confirmation.LooksClosed();
  }
}

}  // namespace sorvane::fuzz
