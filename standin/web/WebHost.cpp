/*
 * Serves pages held in memory over HTTP and can spoil the answer for a chosen path. The public
 * methods reach the pages through WithPage, under the mutex that the server's own threads take
 * too. A request copies its page under that lock and is answered from the copy. Plain answers
 * enter the ledger at once; the slow and the huge ones do so from a callback when their transfer
 * ends.
 */
#include "standin/web/WebHost.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "sorvane/foundation/Sjis.h"
#include "standin/racing/Feed.h"
#include "standin/racing/Venues.h"

namespace standin {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds TrickleGap = 2s;
constexpr std::chrono::milliseconds CrawlGap = 1000ms / 3;
constexpr std::size_t HugeSize = std::size_t{20} << 20;

const char* NameOf(WebHost::Answer answer) {
  switch (answer) {
    case WebHost::Answer::AsSet: return "as-set";
    case WebHost::Answer::HtmlPage: return "html";
    case WebHost::Answer::Empty: return "empty";
    case WebHost::Answer::CutLine: return "cut";
    case WebHost::Answer::Huge: return "huge";
    case WebHost::Answer::Trickle: return "trickle";
    case WebHost::Answer::Crawl: return "crawl";
  }
  return "?";
}

// What a host under maintenance shows in place of the file, in the encoding of its pages.
std::string MaintenancePage() {
  return std::string(sorvane::Sjis::FromText("<!DOCTYPE html>\r\n<html><head><title>メンテナンス中</title></head>\r\n"
                                             "<body><p>ただいまメンテナンス中です。</p></body></html>\r\n")
                         .Bytes());
}

// The page without the second half of its last line and the line end.
std::string CutInLastLine(const std::string& body) {
  // For "abcd\r\nefgh\r\n" the end moves back to 10 and the last line starts at 6, which leaves
  // "abcd\r\nef".
  std::size_t end = body.size();
  while (end > 0 && (body[end - 1] == '\r' || body[end - 1] == '\n')) --end;
  const std::size_t lineStart = body.rfind('\n', end == 0 ? 0 : end - 1);
  const std::size_t start = lineStart == std::string::npos ? 0 : lineStart + 1;
  return body.substr(0, start + (end - start) / 2);
}

}  // namespace

class WebHost::Server {
 public:
  // The status counts only for AsSet; the other answers go out as 200, even for a path that was
  // never given a body.
  struct Page {
    int status = 404;
    std::string body;
    int requests = 0;
    Answer answer = Answer::AsSet;
  };

  Server() {
    http_.Get(".*",
              [this](const httplib::Request& request, httplib::Response& response) { Respond(request, response); });
    // A connection that is kept alive would hold up the server's end.
    http_.set_keep_alive_max_count(1);
    port_ = http_.bind_to_any_port("127.0.0.1");
    // This must come before the thread starts, as destroying a thread that has not been joined
    // would end the program.
    if (port_ < 0) throw std::runtime_error("the web host found no free port");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!http_.is_running()) std::this_thread::yield();
  }

  // The flag is raised first so that a transfer in progress gives up soon; otherwise the join
  // could wait for a trickle to reach its last byte.
  ~Server() {
    stopping_ = true;
    http_.stop();
    thread_.join();
  }

  int Port() const { return port_; }

  // Makes the page when the path is new, so asking for the count of an unknown path leaves an
  // entry with status 404. The lock is held while `use` runs and is not recursive: `use` must not
  // call WithPage, Note or Ledger.
  auto WithPage(const std::string& path, const auto& use) {
    const std::lock_guard lock(mutex_);
    return use(pages_[path]);
  }

  QStringList Ledger() {
    const std::lock_guard lock(mutex_);
    return ledger_;
  }

 private:
  void Note(const std::string& path, Answer answer, const QString& more = {}) {
    const std::lock_guard lock(mutex_);
    ledger_.append(QString::fromStdString(path) + ' ' + NameOf(answer) + more);
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    std::string path = request.path;
    std::ranges::replace(path, '\\', '/');
    // The copy lets a long transfer go on without the lock, and unaffected by a later SetPage or
    // SetAnswer.
    const Page page = WithPage(path, [](Page& kept) {
      ++kept.requests;
      return kept;
    });
    constexpr const char* Text = "text/plain; charset=Shift_JIS";
    response.status = page.answer == Answer::AsSet ? page.status : 200;
    switch (page.answer) {
      case Answer::AsSet: response.set_content(page.body, Text); break;
      case Answer::HtmlPage: response.set_content(MaintenancePage(), "text/html; charset=Shift_JIS"); break;
      case Answer::Empty: response.set_content("", Text); break;
      case Answer::CutLine: response.set_content(CutInLastLine(page.body), Text); break;
      // These three return early because they write their own ledger line when the transfer ends.
      case Answer::Huge: return SendHuge(path, page.body, response);
      case Answer::Trickle: return Trickle(path, page.body, TrickleGap, page.answer, response);
      case Answer::Crawl: return Trickle(path, page.body, CrawlGap, page.answer, response);
    }
    Note(path, page.answer);
  }

  // Repeats the page's first line without end and without a length, so only the client's own limit stops it.
  void SendHuge(const std::string& path, const std::string& body, httplib::Response& response) {
    // Without a line end, find gives npos and adding 1 wraps to 0; the line is then empty and the
    // block is filled with zeros.
    const std::string line = body.substr(0, body.find('\n') + 1);
    std::string block;
    while (!line.empty() && block.size() < (64 << 10)) block += line;
    if (block.empty()) block.assign(64 << 10, '0');
    response.set_chunked_content_provider(
        "text/plain; charset=Shift_JIS",
        [this, block, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
          // The limit is checked before a block is sent, so the total can pass HugeSize by less
          // than one block.
          if (sent >= HugeSize || stopping_) {
            sink.done();
            return true;
          }
          sent += block.size();
          return sink.write(block.data(), block.size());
        },
        [this, path](bool) { Note(path, Answer::Huge); });
  }

  // Sends the page a byte at a time, one every `gap`.
  void Trickle(const std::string& path, const std::string& body, std::chrono::milliseconds gap, Answer answer,
               httplib::Response& response) {
    // Shared because two callbacks need it: one counts the bytes, the other reports the count at
    // the end.
    auto sent = std::make_shared<std::size_t>(0);
    // The full length is announced at the start, so a client can tell that a transfer which stops
    // early is incomplete.
    response.set_content_provider(
        body.size(), "text/plain; charset=Shift_JIS",
        [this, body, sent, gap](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // Sleeps in slices of at most 50 ms to notice soon that the server is stopping or the
          // client has left. The 333 ms of a crawl become six slices of 50 and one of 33.
          for (auto waited = 0ms; waited < gap; waited += std::min<std::chrono::milliseconds>(50ms, gap - waited)) {
            if (stopping_ || !sink.is_writable()) return false;
            std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(50ms, gap - waited));
          }
          if (!sink.write(body.data() + offset, 1)) return false;
          ++*sent;
          return true;
        },
        [this, path, sent, answer](bool) { Note(path, answer, ' ' + QString::number(*sent)); });
  }

  httplib::Server http_;
  int port_ = 0;
  // Guards pages_ and ledger_.
  std::mutex mutex_;
  std::map<std::string, Page> pages_;
  QStringList ledger_;
  // Atomic because the transfer callbacks read it without the mutex.
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

WebHost::WebHost() : server_(std::make_unique<Server>()) {}

// Defined here, where Server is complete, as the unique_ptr needs that to delete it.
WebHost::~WebHost() = default;

QString WebHost::Address() const { return "http://127.0.0.1:" + QString::number(server_->Port()); }

void WebHost::Publish(const std::vector<Race>& races) {
  SetPage(MeetingListPath, MeetingList(races));
  SetPage(ReferenceTimesPath, ReferenceTimes());
}

void WebHost::SetPage(const QString& path, SjisView body, int status) {
  // Leaves the request count and the chosen answer as they were, so SetAnswer may also come before
  // SetPage.
  server_->WithPage(path.toStdString(), [&](Server::Page& page) {
    page.status = status;
    page.body = body.Bytes();
  });
}

void WebHost::SetAnswer(const QString& path, Answer answer) {
  server_->WithPage(path.toStdString(), [&](Server::Page& page) { page.answer = answer; });
}

QStringList WebHost::Ledger() const { return server_->Ledger(); }

// Counts requests as they arrive, so it can be ahead of the ledger while a transfer runs.
int WebHost::RequestCount(const QString& path) const {
  return server_->WithPage(path.toStdString(), [](const Server::Page& page) { return page.requests; });
}

}  // namespace standin
