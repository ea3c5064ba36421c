/*
 * Defines file functions of the C library anew, so that calls to them pass through here first. A
 * counting wrapper asks Hits whether the path lies below the plan's folder and whether the fault
 * is due; Strike then fails or kills, otherwise the real function found by Next runs. InterruptAt,
 * TraceFileOperations and CountFileOperations share one global plan and clear it on leaving, so
 * they can't be nested or run side by side.
 */
#undef _FORTIFY_SOURCE  // it would define some of the functions below inline

#include "tests/support/linux/FileFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include <QFileInfo>
#include <QScopeGuard>

namespace sorvane {
int ChildStatus(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
      // _exit skips the exit handlers and the stdio flushing that the child inherited, which would
      // otherwise run in both processes.
      _exit(1);
    }
    _exit(0);
  }
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

namespace {

struct Plan {
  std::string folder;
  Fault fault;
  int at;
  int counted = 0;
  QStringList* trace = nullptr;
};

std::optional<Plan> plan;
int noDiskWaits = 0;

// Counts an operation on `path`, and tells whether the fault hits it.
bool Hits(std::string_view path, const char* operation) {
  if (!plan || !path.starts_with(plan->folder)) return false;
  ++plan->counted;
  if (plan->trace) {
    // The + 1 skips the slash: below "/t/a", "/t/a/b.ini" gives "b.ini". For the folder itself min
    // stops at the end of the path, as substr throws beyond it.
    const std::string_view below = path.substr(std::min(path.size(), plan->folder.size() + 1));
    *plan->trace << QString("%1 %2").arg(operation, QString::fromUtf8(below.data(), std::ssize(below)));
  }
  // With at = 3, FailOnce hits operation 3 alone, FailFromThenOn hits 3, 4, 5 and so on.
  return plan->counted == plan->at || (plan->counted > plan->at && plan->fault == Fault::FailFromThenOn);
}

bool Hits(int descriptor, const char* operation) {
  if (!plan) return false;
  std::array<char, PATH_MAX> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  // readlink adds no terminating zero; the zero-filled array and the size less one supply it. A
  // descriptor without a link, such as -1, isn't counted.
  return readlink(link.c_str(), path.data(), path.size() - 1) > 0 && Hits(path.data(), operation);
}

int Strike() {
  if (plan->fault == Fault::Kill) std::raise(SIGKILL);
  errno = ENOSPC;
  return -1;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool RunInChild(const std::function<void()>& work) {
  // The child counts in its own copy of the plan, so the parent learns only from the wait status
  // whether the kill came.
  const int status = ChildStatus(work);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (status != 0) throw std::runtime_error("the work failed before it was killed");
  return false;
}

}  // namespace

const char* NameOf(Fault fault) {
  constexpr const char* names[]{"FailedOnce", "DiskFull", "Killed"};
  return names[static_cast<int>(fault)];
}

bool InterruptAt(int n, Fault fault, const QString& folder, const std::function<void()>& work) {
  // The kernel reports descriptors by their resolved paths, so the folder must be canonical to
  // match them. It has to exist already, or its canonical path is empty.
  plan = Plan{QFileInfo(folder).canonicalFilePath().toStdString(), fault, n};
  const auto disarm = qScopeGuard([] { plan.reset(); });
  if (fault == Fault::Kill) return RunInChild(work);
  try {
    work();
  } catch (const std::exception&) {
    // Before operation n nothing was made to fail, so the exception is the work's own and goes on
    // to the caller.
    if (plan->counted < n) throw;
  }
  return plan->counted >= n;
}

QStringList TraceFileOperations(const QString& folder, const std::function<void()>& work) {
  QStringList trace;
  plan = Plan{QFileInfo(folder).canonicalFilePath().toStdString(), Fault::FailOnce, INT_MAX, 0, &trace};
  const auto disarm = qScopeGuard([] { plan.reset(); });
  work();
  return trace;
}

int CountFileOperations(const QString& folder, const std::function<void()>& work) {
  plan = Plan{QFileInfo(folder).canonicalFilePath().toStdString(), Fault::FailOnce, INT_MAX};
  const auto disarm = qScopeGuard([] { plan.reset(); });
  work();
  return plan->counted;
}

NoDiskWaits::NoDiskWaits() { ++noDiskWaits; }

NoDiskWaits::~NoDiskWaits() { --noDiskWaits; }

}  // namespace sorvane

using namespace sorvane;

// The C library's own function of the same name as the one that is being defined.
#define REAL(name)                                         \
  ([] {                                                    \
    static auto* const real = Next<decltype(name)>(#name); \
    return real;                                           \
  }())

#pragma GCC visibility push(default)
extern "C" {

int open64(const char* path, int flags, ...) {
  std::va_list rest;
  va_start(rest, flags);
  // O_TMPFILE shares a bit with O_DIRECTORY, so all its bits are compared. Without either flag the
  // caller need not pass a mode, and reading one would be undefined.
  const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Hits(path, "open") ? Strike() : REAL(open64)(path, flags, mode);
}

void* mmap64(void* address, size_t size, int protection, int flags, int file, off64_t offset) noexcept {
  if (!Hits(file, "map")) return REAL(mmap64)(address, size, protection, flags, file, offset);
  Strike();
  return MAP_FAILED;
}

ssize_t write(int file, const void* bytes, size_t size) {
  if (!Hits(file, "write")) return REAL(write)(file, bytes, size);
  // Leaves a torn write: of 4096 bytes, 2048 are passed on before the error or the kill. Later
  // hits under FailFromThenOn write nothing.
  if (plan->counted == plan->at) REAL(write)(file, bytes, size / 2);
  return Strike();
}

int ftruncate64(int file, off64_t size) noexcept {
  return Hits(file, "cut") ? Strike() : REAL(ftruncate64)(file, size);
}

int fsync(int file) { return Hits(file, "flush") ? Strike() : noDiskWaits > 0 ? 0 : REAL(fsync)(file); }

int fdatasync(int file) { return Hits(file, "flush") ? Strike() : noDiskWaits > 0 ? 0 : REAL(fdatasync)(file); }

int syncfs(int file) noexcept { return Hits(file, "flush") ? Strike() : noDiskWaits > 0 ? 0 : REAL(syncfs)(file); }

int sync_file_range(int file, off64_t offset, off64_t size, unsigned flags) {
  return noDiskWaits > 0 ? 0 : REAL(sync_file_range)(file, offset, size, flags);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
  // The new name decides, so linking something into the folder counts even when it comes from
  // elsewhere.
  return Hits(to, "link") ? Strike() : REAL(linkat)(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) noexcept { return Hits(to, "rename") ? Strike() : REAL(rename)(from, to); }

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  return Hits(to, "rename") ? Strike() : REAL(renameat2)(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) noexcept { return Hits(path, "remove") ? Strike() : REAL(unlink)(path); }

}  // extern "C"
#pragma GCC visibility pop
