/*
 * Runs a small Python FTP server as a child process and learns its port from the first line it
 * prints. The child's standard input is the lifeline: its script exits when that pipe closes,
 * whether the destructor closes it or this program dies.
 */
#include "standin/web/UploadHost.h"

#include <stdexcept>

#include <QDir>

namespace standin {
namespace {

// Arguments: folder, user, password. Prints its port once it listens; ends when its input closes.
constexpr char Script[] = R"(
import logging, os, sys, threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
folder, user, password = sys.argv[1:4]
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_user(user, password, folder, perm="elw")
FTPHandler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), FTPHandler)
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";

constexpr int StartMilliseconds = 10000;

}  // namespace

UploadHost::UploadHost(const QString& folder) {
  if (!QDir().mkpath(folder)) throw std::runtime_error("the upload folder could not be made: " + folder.toStdString());
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_.start("/usr/bin/python3", {"-c", Script, folder, User, Password});
  // A wake-up may bring only part of a line, so the loop waits for a whole one; the time limit
  // applies to each wait.
  bool portRead = false;
  while (!portRead && server_.waitForReadyRead(StartMilliseconds)) portRead = server_.canReadLine();
  // Text that is not a number also becomes 0, and so counts as a failed start.
  const int port = portRead ? server_.readLine().trimmed().toInt() : 0;
  if (port <= 0) {
    throw std::runtime_error(
        "the upload host did not start (it needs the Debian packages python3 and python3-pyftpdlib)");
  }
  address_ = "127.0.0.1:" + QString::number(port);
}

UploadHost::~UploadHost() {
  // The script gets two seconds to end by itself before it is killed.
  server_.closeWriteChannel();
  if (!server_.waitForFinished(2000)) server_.kill();
  server_.waitForFinished();
}

}  // namespace standin
