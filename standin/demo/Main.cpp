// sorvane_demo FOLDER [ARGUMENT...]: runs the Sorvane installed in FOLDER inside an invented world, and ends with it.
#include <csignal>
#include <cstdio>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>

#include "standin/demo/Demo.h"

namespace {

volatile std::sig_atomic_t endRequested = 0;

// Sorvane is told to end when we are, so that it never outlives its servers.
int RunSorvane(const QDir& folder, const QStringList& arguments) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { endRequested = 1; });
  QProcess sorvane;
  sorvane.setProcessChannelMode(QProcess::ForwardedChannels);
  sorvane.start(folder.filePath("Sorvane"), arguments);
  if (!sorvane.waitForStarted()) throw std::runtime_error("Sorvane: " + sorvane.errorString().toStdString());
  while (sorvane.state() != QProcess::NotRunning && !sorvane.waitForFinished(200)) {
    if (endRequested == 0) continue;
    endRequested = 0;
    sorvane.terminate();
  }
  return sorvane.exitStatus() == QProcess::NormalExit ? sorvane.exitCode() : EXIT_FAILURE;
}

int RunDemo(const QDir& folder, const QStringList& arguments) {
  // The demo's IPAT account and its key stay apart from the user's own.
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  std::puts("All races, horses, odds and money in this demo are invented. Nothing leaves this machine.");

  // While a demo is running its folder is left alone; a second Sorvane only brings the first to the front.
  QLockFile lock(folder.filePath("demo.lock"));
  lock.setStaleLockTime(0);
  std::optional<standin::Demo> demo;
  if (lock.tryLock()) demo.emplace(folder.path());
  std::puts("Starting Sorvane.");
  std::fflush(stdout);
  return RunSorvane(folder, arguments);
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  try {
    if (arguments.size() < 2) throw std::runtime_error("usage: sorvane_demo FOLDER [ARGUMENT...]");
    return RunDemo(QDir(QDir(arguments[1]).absolutePath()), arguments.mid(2));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
