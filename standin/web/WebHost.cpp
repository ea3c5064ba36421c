#include "standin/web/WebHost.h"

#include <httplib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "standin/racing/Feed.h"
#include "standin/racing/Venues.h"

namespace standin {

class WebHost::Server {
 public:
  struct Page {
    int status = 404;
    std::string body;
    int requests = 0;
  };

  Server() {
    http_.Get(".*",
              [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    // A connection that is kept alive would hold up the server's end.
    http_.set_keep_alive_max_count(1);
    port_ = http_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("the web host found no free port");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~Server() {
    http_.stop();
    thread_.join();
  }

  int Port() const { return port_; }

  auto WithPage(const std::string& path, const auto& use) {
    const std::lock_guard lock(mutex_);
    return use(pages_[path]);
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::string path = request.path;
    std::ranges::replace(path, '\\', '/');
    WithPage(path, [&](Page& page) {
      ++page.requests;
      response.status = page.status;
      response.set_content(page.body, "text/plain; charset=Shift_JIS");
    });
  }

  httplib::Server http_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Page> pages_;
  std::thread thread_;
};

WebHost::WebHost() : server_(std::make_unique<Server>()) {}

WebHost::~WebHost() = default;

QString WebHost::Address() const { return "http://127.0.0.1:" + QString::number(server_->Port()); }

void WebHost::Publish(const std::vector<Race>& races) {
  SetPage(MeetingListPath, MeetingList(races));
  SetPage(ReferenceTimesPath, ReferenceTimes());
}

void WebHost::SetPage(const QString& path, SjisView body, int status) {
  server_->WithPage(path.toStdString(), [&](Server::Page& page) {
    page.status = status;
    page.body = body.Bytes();
  });
}

int WebHost::RequestCount(const QString& path) const {
  return server_->WithPage(path.toStdString(), [](const Server::Page& page) { return page.requests; });
}

}  // namespace standin
