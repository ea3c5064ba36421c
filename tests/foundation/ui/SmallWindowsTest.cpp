/*
 * Covers the small window helpers: the progress dialog that locks the program, child windows that
 * remember their size, raising a minimised window, and loading embedded pictures. Windows are
 * really shown and closed, and the results are read from Qt's application state, the sandbox
 * config or the log.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QPushButton>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/foundation/ui/OlePictures.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

TEST(LongJob, LocksTheWindowsUntilItEndsEvenWhenItsDialogIsClosed) {
  QWidget owner;
  owner.show();
  {
    LongJob job(&owner, "しばらくお待ち下さい");
    TfrmProgress& progress = job.Progress();
    EXPECT_FALSE(progress.ShouldStop());
    progress.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_TRUE(progress.ShouldStop());

    // A new start must clear the earlier stop, or the second job would end at once.
    progress.Start("もう一度", true, true);
    EXPECT_FALSE(progress.ShouldStop());
    progress.close();
    EXPECT_TRUE(progress.ShouldStop());
    // Closing the dialog counts as a cancel, but the lock has to last until the job itself ends;
    // here that is the end of the inner block, where the dialog and the wait cursor go away.
    EXPECT_EQ(QApplication::activeModalWidget(), &progress);
  }
  EXPECT_FALSE(QApplication::activeModalWidget());
  EXPECT_FALSE(QApplication::overrideCursor());
}

class SizedWindow : public ChildWindow {
 public:
  explicit SizedWindow(const Services& services) : ChildWindow(services, nullptr, "frmTest", "窓", "生成") {
    // The default comes first, since RememberSize then replaces the parts that the config holds.
    // With only a height of 250 stored, the window opens at 300 by 250.
    resize(300, 200);
    RememberSize(services.config.FormSeiseki);
    show();
  }
};

TEST(ChildWindow, RemembersItsNormalSizeAndWhetherItWasMaximised) {
  Sandbox sandbox;
  sandbox.config.ChildFormMaximize = false;
  sandbox.config.FormSeiseki.height = 250;
  auto* window = new SizedWindow(sandbox.services);
  EXPECT_EQ(window->size(), QSize(300, 250));
  window->resize(320, 240);
  window->close();
  EXPECT_TRUE(sandbox.log.Lines().back().endsWith("[窓] 終了"));

  window = new SizedWindow(sandbox.services);
  // The maximised size must not overwrite the remembered 320 by 240; that the window was maximised
  // is kept apart from it.
  window->showMaximized();
  window->close();
  EXPECT_EQ(QSize(sandbox.config.FormSeiseki.width, sandbox.config.FormSeiseki.height), QSize(320, 240));

  window = new SizedWindow(sandbox.services);
  EXPECT_TRUE(window->isMaximized());
  window->close();
  // Carries out the deletions that closing put off while the sandbox, whose services the windows
  // use, still exists.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A second start raises the first instance this way, also from the task bar.
TEST(ChildWindow, BringingToFrontRestoresAMinimisedWindowAsItWas) {
  QWidget window;
  window.showMaximized();
  window.showMinimized();
  BringToFront(window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isMaximized());
}

TEST(Pictures, OnlyKnownAndWholePicturesLoad) {
  // Saves a small picture, cuts the file to keptBytes and loads it back; the default is far more
  // than the file holds, so nothing is cut. A refused picture shows by its differing size.
  const auto loads = [](const char* format, int keptBytes = 1 << 20) {
    QBuffer file;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(&file, format);
    file.close();
    file.buffer().truncate(keptBytes);
    file.open(QIODevice::ReadOnly);
    TOleBITMAP picture;
    picture.LoadFromStream(file);
    return picture.size() == image.size();
  };
  EXPECT_TRUE(loads("bmp"));
  EXPECT_TRUE(loads("jpeg"));
  EXPECT_FALSE(loads("png"));
  // A bitmap's file header alone has 14 bytes, so this one ends inside it.
  EXPECT_FALSE(loads("bmp", 12));
}

}  // namespace
}  // namespace sorvane
