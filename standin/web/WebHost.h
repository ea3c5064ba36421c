#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "standin/racing/Racing.h"

namespace standin {

// A web server on loopback for the meeting list and the reference times. It answers from a thread of its own for as
// long as it lives, with 404 for every path that has no page.
class WebHost {
 public:
  // How a page is answered: as it is, or as a host in trouble would.
  enum class Answer {
    AsSet,
    HtmlPage,  // 200 with a maintenance page in HTML
    Empty,     // 200 with no body
    CutLine,   // 200 with the page cut in the middle of its last line
    Huge,      // 200 with 20 MB of lines in the page's layout, sent without a length
    Trickle,   // 200 with the page, one byte every two seconds, until the client leaves
    Crawl,     // the same at three bytes a second: too fast to count as stalled, too slow to end in time
  };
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
  // From the next request on; SetPage keeps the answer.
  void SetAnswer(const QString& path, Answer answer);
  int RequestCount(const QString& path) const;
  // One line for each request that has ended: the path, the answer's name, and for a trickle or a crawl the bytes
  // sent, as in "/speeddata/Kijun.TXT trickle 7".
  QStringList Ledger() const;

 private:
  class Server;

  std::unique_ptr<Server> server_;
};

}  // namespace standin
