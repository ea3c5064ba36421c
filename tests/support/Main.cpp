#include <gtest/gtest.h>

#include <iostream>

#include <QApplication>
#include <QTemporaryDir>

#include "sorvane/foundation/ui/Look.h"

namespace {

// Without a display Qt remarks on every window that it cannot raise or size.
void PrintAllButRemarks(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!message.startsWith("This plugin does not support")) std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // No test may need a display or touch the files of whoever runs it.
  const QTemporaryDir home;
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    qputenv(folder, home.path().toUtf8());
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  qInstallMessageHandler(PrintAllButRemarks);
  const QApplication application(argc, argv);
  sorvane::ApplyApplicationLook();
  return RUN_ALL_TESTS();
}
