#pragma once

#include <memory>

#include <QString>

#include "standin/racing/Racing.h"

namespace standin {

// A web server on loopback for the meeting list and the reference times. It answers from a thread of its own for as
// long as it lives, with 404 for every path that has no page.
class WebHost {
 public:
  static constexpr char MeetingListPath[] = "/NAR-VAN/speedKaisaiInfo.txt";
  static constexpr char ReferenceTimesPath[] = "/speeddata/Kijun.TXT";

  // Listens on a free port. Throws std::runtime_error when it cannot.
  WebHost();
  ~WebHost();

  // "http://127.0.0.1:" and the port.
  QString Address() const;

  // Serves the meeting list of these races, and the reference times.
  void Publish(const std::vector<Race>& races);
  // A backslash in a request counts as a slash.
  void SetPage(const QString& path, SjisView body, int status = 200);
  int RequestCount(const QString& path) const;

 private:
  class Server;

  std::unique_ptr<Server> server_;
};

}  // namespace standin
