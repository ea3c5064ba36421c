#include <gmock/gmock.h>

#include <QImage>

#include "standin/link/RakutenLedger.h"
#include "standin/link/StandInLink.h"
#include "tests/support/world/LinkedSandbox.h"

namespace sorvane {
namespace {

using platform::DataLink;
using standin::StandInLink;
using testing::ElementsAre;

class StandInLinkTest : public testing::Test {
 protected:
  // RA and SE share a stamp and NU has an earlier one, so delivery runs NU, RA, SE. SE is written
  // before RA, which keeps the order of writing from passing for the order by name.
  StandInLinkTest() {
    folder.WriteStored("RACE", "SEVM2024050120240502000000", "SE1\r\nSE2\r\n");
    folder.WriteStored("RACE", "RAVM2024050120240502000000", "RA1\r\nRA2\r\n");
    folder.WriteStored("DIFN", "NUVM2024059920240501000000", "NU1\r\n");
    link->Init("test");
  }

  int Open(const QString& dataSpec, const QString& fromTime = "20240101000000") {
    return link->Open(dataSpec, fromTime, DataLink::Option::Normal).code;
  }

  // The records and codes up to the end of the data or the first error.
  std::string ReadAll() {
    for (std::string read;;) {
      const DataLink::Delivery delivery = link->Gets();
      read += delivery.code > 0 ? std::string(delivery.record.substr(0, 3)) : "(" + std::to_string(delivery.code) + ")";
      // -1 only ends one file, so reading goes on; 0 ends the data, and a code below -1 stops it.
      if (delivery.code == 0 || delivery.code < -1) return read;
    }
  }

  // Number n sets place n - 1 in its leg of 24 flags: 7 in the second leg lands at 24 + 6 = 30.
  // There is room for three legs and numbers 1 to 24. The amount "000020" comes back as 200 in a
  // ticket.
  static QString BetLine(const QString& typeAndMethod, const QList<QList<int>>& legs, bool multi = false) {
    QString selection(72, '0');
    for (int leg = 0; leg < legs.size(); ++leg) {
      for (const int number : legs[leg]) selection[24 * leg + number - 1] = '1';
    }
    return "006014411" + typeAndMethod + selection + "000020" + (multi ? "1" : "0");
  }

  static constexpr LinkKind Kind = LinkKind::Regional;
  // The folder and the link are both made from the sandbox, so it must be declared before them.
  LinkedSandbox sandbox;
  standin::LinkFolder folder = sandbox.FolderOf(Kind);
  std::unique_ptr<DataLink> link = platform::CreateDataLink(platform::NVLinkIdentifier, sandbox.config.ProgramFolder);
};

TEST_F(StandInLinkTest, DeliversByStampAndNameOnceTheDownloadIsComplete) {
  sandbox.SetLink(Kind, "DownloadPolls", "2");
  const DataLink::Opened opened = link->Open("RACEDIFN", "20240101000000", DataLink::Option::Setup);
  EXPECT_EQ(opened.downloadCount, 3);
  EXPECT_EQ(opened.lastFileTimestamp, "20240502000000");
  // With two polls set, the first reports one file and `Gets` answers -3; the second reports all
  // three, and records flow.
  EXPECT_EQ(link->Status(), 1);
  EXPECT_EQ(ReadAll(), "(-3)");
  EXPECT_EQ(link->Status(), 3);
  EXPECT_EQ(ReadAll(), "NU1(-1)RA1RA2(-1)SE1SE2(-1)(0)");
}

TEST_F(StandInLinkTest, KeepsTheRulesOfOpeningSkippingAndCancelling) {
  EXPECT_EQ(ReadAll(), "(-203)");
  EXPECT_EQ(Open("../."), -111);
  // A file stamped exactly at the start time does not count as new, hence -1. The link is open all
  // the same, so the next `Open` gets -202 until `Close`.
  EXPECT_EQ(Open("RACE", "20240502000000"), -1);
  EXPECT_EQ(Open("RACE"), -202);
  EXPECT_EQ(link->Close(), 0);

  EXPECT_EQ(Open("RACE"), 0);
  EXPECT_EQ(link->Status(), 2);
  EXPECT_EQ(link->Gets().fileName, "RAVM2024050120240502000000.jvd");
  link->Skip();
  EXPECT_EQ(link->CurrentReadFilesize(), 10);
  EXPECT_EQ(ReadAll(), "SE1SE2(-1)(0)");
  link->Cancel();
  EXPECT_EQ(link->Status(), -502);
}

TEST_F(StandInLinkTest, AnswersAsItIsTold) {
  sandbox.SetLink(Kind, "Version", "0202");
  sandbox.SetLink(Kind, "GetsAfter", "3");
  sandbox.SetLink(Kind, "LogCalls", "1");
  // Each call uses up one answer of the list. `Open.DIFN` goes first for that data and leaves the
  // list alone, so RACE still gets -504 and then opens normally.
  sandbox.SetAnswer(Kind, "Open", "-504,ok");
  sandbox.SetAnswer(Kind, "Open.DIFN", "throw:壊れた");
  sandbox.SetAnswer(Kind, "Gets", "-403");
  EXPECT_EQ(link->Version(), "0202");
  EXPECT_THAT([&] { Open("DIFN"); }, testing::ThrowsMessage<platform::DataLinkError>("壊れた"));
  EXPECT_EQ(Open("RACE"), -504);
  EXPECT_EQ(Open("RACE"), 0);
  EXPECT_EQ(link->Status(), 2);
  // `GetsAfter` counts records, not calls: the -1 between RA2 and SE1 does not use up one of the
  // three.
  EXPECT_EQ(ReadAll(), "RA1RA2(-1)SE1(-403)");
  EXPECT_EQ(sandbox.LinkCalls(Kind).first(), "Open DIFN 20240101000000 1");
}

TEST_F(StandInLinkTest, HandsOutPicturesThatCanBeRead) {
  ASSERT_EQ(link->FukuFile("赤，白一本輪，袖青", sandbox.Path("silks.bmp")), 0);
  const QImage silks(sandbox.Path("silks.bmp"));
  EXPECT_EQ(silks.pixelColor(24, 14), QColor(0xE02020));
  EXPECT_EQ(silks.pixelColor(24, 25), QColor(Qt::white));

  const DataLink::Course course = link->CourseFile("2024060105160011");
  // The name takes 05160011 from behind the date in the key, but ends in 19860101 instead of
  // 20240601.
  EXPECT_TRUE(course.picturePath.endsWith("/0516001119860101.gif"));
  const QImage picture(course.picturePath);
  EXPECT_EQ(picture.pixelColor(120, 106), QColor(0x3C9A46));
}

TEST_F(StandInLinkTest, SellsWholeRequestsWithinTheBalance) {
  sandbox.SetLink(Kind, "Balance", "700");
  const QString win = BetLine("10", {{3}});
  const QString nagashi = BetLine("51", {{5}, {2, 7}});
  EXPECT_EQ(link->Vote({}, win, 0).code, StandInLink::NotLoggedIn);
  EXPECT_EQ(link->Login({}, {}), 0);
  EXPECT_EQ(link->Login({}, {}), -202);
  // One shortened line refuses the whole request. Had `win` been sold, 500 would be left and the
  // 600 below would not fit.
  EXPECT_EQ(link->Vote({}, win + nagashi.chopped(1), 0).code, StandInLink::BadBetLine);

  const DataLink::VoteReceipt receipt = link->Vote({}, win + nagashi, 0);
  EXPECT_EQ(receipt.purchaseAmount, 600);
  EXPECT_EQ(receipt.resultText, "00");
  EXPECT_EQ(link->Vote({}, win, 0).code, StandInLink::OverLimit);
  using Ticket = standin::RakutenTicket;
  EXPECT_THAT(
      standin::RakutenLedger(folder).Tickets(),
      ElementsAre(Ticket{601, 44, 11, Kakeshiki::Tansho, {3}, 200}, Ticket{601, 44, 11, Kakeshiki::Umaren, {2, 5}, 200},
                  Ticket{601, 44, 11, Kakeshiki::Umaren, {5, 7}, 200}));
  EXPECT_EQ(link->Deposit(), 0);
  // The 600 spent left 100, too little for a bet of 200; the deposit adds 10,000, and this bet
  // leaves 9,900.
  EXPECT_EQ(link->Vote({}, win, 0).purchaseLimit, 9900);
}

TEST_F(StandInLinkTest, ReadsEveryMethodOfABetLine) {
  // The first leg need not come first: 62 sells 2-1 and 3-1, 95 puts 1 third, and 97 puts 1 first
  // and 2 third. Code 89 reaches 1-2-3 also as 1-3-2 but sells it once, and drops sets that repeat
  // a horse. Type 3 allows 4-4, while type 5 sells nothing for 1-1.
  const std::pair<QString, std::string> cases[]{
      {BetLine("30", {{4}, {4}}), "440"},
      {BetLine("33", {{1, 2, 3}}), "120 130 230"},
      {BetLine("62", {{1}, {2, 3}}), "210 310"},
      {BetLine("61", {{1}, {2}}, true), "120 210"},
      {BetLine("81", {{4}, {1, 2, 3}}), "124 134 234"},
      {BetLine("89", {{1}, {2, 3}, {2, 3, 4}}), "123 124 134"},
      {BetLine("95", {{1}, {2, 3}}), "231 321"},
      {BetLine("97", {{1}, {2}, {3, 4}}), "132 142"},
      {BetLine("98", {{1}, {2}, {3}}), "312"},
      {BetLine("96", {{1}, {2}, {3}}, true), "123 132 213 231 312 321"},
      {BetLine("51", {{1, 2}, {3}}), ""},
      {BetLine("50", {{1}, {1}}), ""},
  };
  for (const auto& [line, expected] : cases) {
    QStringList bought;
    for (const auto& ticket : standin::TicketsOf(Sjis::FromText(line))) {
      // One digit for each place, 0 where the type has fewer, so the cases keep to numbers below
      // 10.
      bought += QString::number(ticket.numbers[0] * 100 + ticket.numbers[1] * 10 + ticket.numbers[2]);
    }
    EXPECT_EQ(bought.join(' ').toStdString(), expected);
  }
}

}  // namespace
}  // namespace sorvane
