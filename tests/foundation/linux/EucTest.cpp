/*
 * Checks the Shift_JIS to EUC-JP conversion against iconv for the two-byte codes that iconv can
 * convert, then one half-width katakana by hand.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "sorvane/foundation/jString.h"

namespace sorvane {
namespace {

TEST(SjisToEuc, AgreesWithIconvOverAllOfJisX0208) {
  const iconv_t converter = iconv_open("EUC-JP", "SHIFT_JIS");
  int compared = 0;
  for (int code = 0x8140; code <= 0xEAFC; ++code) {
    if (!IsSJISLeadByte(code >> 8)) continue;
    char sjis[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
    char euc[8];
    char *in = sjis, *out = euc;
    std::size_t inLeft = sizeof sjis, outLeft = sizeof euc;
    // iconv returns 0 only for a full, reversible conversion, so unassigned codes are skipped.
    if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) continue;
    // iconv has moved out past the last byte it wrote, which makes it the end of the expected
    // text.
    ASSERT_EQ(SjisToEuc(SjisView({sjis, sizeof sjis})), std::string(euc, out)) << std::hex << code;
    ++compared;
  }
  iconv_close(converter);
  // JIS X 0208 has 6879 characters; without this count, a loop that skipped everything would pass.
  EXPECT_EQ(compared, 6879);
  EXPECT_EQ(SjisToEuc(Sjis::FromText("Aｱ")), "A\x8E\xB1");
}

}  // namespace
}  // namespace sorvane
