#include "sorvane/foundation/Monitor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace sorvane {

void EventPump::PumpIfDue() {
  if (std::chrono::steady_clock::now() < due_) return;
  QCoreApplication::processEvents();
  due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
}

void WaitMs(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace sorvane
