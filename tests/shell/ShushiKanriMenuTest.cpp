/*
 * Triggers the bet history action twice in a running program and checks that one visible window
 * serves both, though the day log counts two launches.
 */
#include <gtest/gtest.h>

#include "sorvane/betting/ui/FormShushiKanri.h"
#include "tests/shell/Program.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

class ShushiKanriMenu : public testing::Test, public ImportedSandbox {
 protected:
  ShushiKanriMenu() : ImportedSandbox(7) {}

  Program program{*this};
};

TEST_F(ShushiKanriMenu, OpensOneBetHistoryBesideTheMainWindow) {
  ASSERT_TRUE(program.Start());
  program.Action("actShushiKanriShow").trigger();
  // The first window is still open here, so a second one would raise the count.
  program.Action("actShushiKanriShow").trigger();
  const auto windows = program.Window().findChildren<TfrmShushiKanri*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows[0]->isVisible());
  windows[0]->close();
  program.End();
  EXPECT_EQ(QString::fromStdString(program.DayLog()).count("「投票履歴」起動"), 2);
}

}  // namespace
}  // namespace sorvane
