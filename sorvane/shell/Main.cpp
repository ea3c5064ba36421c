/*
 * Runs the program from the single-instance check to the event loop. A second copy raises the
 * first one's window and leaves before COM, Qt or the main window exist. The start-up runs in
 * FormCreate, before the window is shown, and may end the program there.
 */
#include <QApplication>

#include "platform/Clock.h"
#include "platform/EndRequest.h"
#include "platform/SingleInstance.h"
#include "platform/System.h"
#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/foundation/ui/Look.h"
#include "sorvane/shell/FormMain.h"

int main(int argc, char** argv) {
  platform::SingleInstance instance("SORVANE");
  if (!instance.IsFirst()) {
    instance.RaiseFirst();
    return 0;
  }

  // Declared before the application and the window, so it is destroyed after both.
  const platform::ComScope com;
  const QApplication application(argc, argv);
  // Closing a start-up dialog must not quit the program; the window's Closed signal does that.
  QApplication::setQuitOnLastWindowClosed(false);
  sorvane::ApplyApplicationLook();

  const platform::Clock clock;
  sorvane::TfrmMain frmMain({platform::ProgramFolder(), QApplication::arguments().value(1), clock, platform::IsOnline});
  // A request during the start-up stops its imports; the window then closes as soon as it is up.
  platform::OnEndRequest([&frmMain] { frmMain.EndOnRequest(); });
  platform::OnDisplayLost([&frmMain] { frmMain.ShutDownWithoutDisplay(); });

  const sorvane::Course course = frmMain.FormCreate();
  if (course == sorvane::Course::End || platform::EndRequested()) return 0;

  instance.OnRaiseRequest([&frmMain] { sorvane::BringToFront(frmMain); });
  QObject::connect(&frmMain, &sorvane::TfrmMain::Closed, [] { QApplication::exit(); });
  frmMain.show();
  return QApplication::exec();
}
