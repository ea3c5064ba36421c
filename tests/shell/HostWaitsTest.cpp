#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sorvane/race/KaisaiList.h"
#include "sorvane/shell/HostWaits.h"
#include "standin/web/WebHost.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

// Only the waits for a host spend the start-up's allowance. The box about a refused meeting list, left up for longer
// than the whole allowance, spends none of it; a host that crawls spends all of it, and no more.
TEST(HostWaits, OnlyTheWaitsForAHostSpendTheAllowance) {
  Sandbox box;
  Monitor splash;
  HostWaits waits(splash, 500ms);
  box.config.PartnerHost = standin::WebHost().Address();  // gone, so it refuses at once
  box.messenger.onShow = [](const QString&) { std::this_thread::sleep_for(600ms); };
  KaisaiList(box.services).GetKaisaiList(true, &waits);
  EXPECT_EQ(box.messenger.shown, QStringList{"サーバからのデータ読込に失敗しました"});
  EXPECT_FALSE(waits.IsSpent());

  standin::WebHost web;
  web.SetPage(standin::WebHost::MeetingListPath, Sjis::FromText(QString(100, 'x')));
  web.SetAnswer(standin::WebHost::MeetingListPath, standin::WebHost::Answer::Crawl);
  box.config.PartnerHost = web.Address();
  box.messenger.onShow = {};
  const auto start = std::chrono::steady_clock::now();
  KaisaiList(box.services).GetKaisaiList(true, &waits);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_TRUE(waits.IsSpent());
}

}  // namespace
}  // namespace sorvane
