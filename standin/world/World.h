#pragma once

#include <vector>

#include <QStringList>

#include "platform/Clock.h"
#include "standin/racing/Racing.h"

class QProcess;

namespace standin {

// Eight weeks of racing up to half past one today, in the folders of the stand-in links under `folder`; returns the
// races of today and tomorrow. The same day gives the same files. Throws sorvane::FileError.
std::vector<Race> PublishWorld(const QString& folder, const platform::Clock& clock);

// Runs `command` in `process`, on this program's standard channels, until it ends. Throws std::runtime_error when it
// does not start.
void RunToEnd(QProcess& process, QStringList command);

// Serves the meeting list and reference times of the world, and IPAT, on loopback while `command` runs, with the
// settings in `folder` pointed at them. Returns the command's exit code; throws std::runtime_error. The servers run on
// Linux only, also for a program under Wine.
int Serve(const QString& folder, const platform::Clock& clock, QStringList command);

}  // namespace standin
