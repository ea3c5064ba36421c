/*
 * Puts an IpatOffice behind an HTTPS server and lets a test plan mishaps for single requests. Each
 * POST is matched to a step by its path and "reqid", counted, carried out by the office and
 * answered in EUC-JP, unless a mishap planned for that request changes this. The public methods
 * mostly forward to Site, which owns the server, its thread and the office. Handlers and callers
 * share the office, the counts and the mishaps, so both take Site's mutex first.
 */
#include "standin/ipat/IpatServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include <QSaveFile>

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "standin/ipat/Certificate.h"

namespace standin {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* CertificateFile = "ipat-standin.pem";

struct Route {
  const char* page;
  const char* requestId;
  IpatStep step;
};

// Several steps share a page, so path and request id must both match. The first two steps are
// found by an empty id, which is also what a form without "reqid" gives.
constexpr Route Routes[] = {
    {"/", "", IpatStep::TopPage},
    {"/pw_080_i.cgi", "", IpatStep::InetId},
    {"/2017/pw_890_i.cgi", "1001", IpatStep::Login},
    {"/2017/pw_891_i.cgi", "2001", IpatStep::Enter},
    {"/2017/pw_891_i.cgi", "2101", IpatStep::Enter},
    {"/2017/pw_891_i.cgi", "2002", IpatStep::Execute},
    {"/2017/pw_891_i.cgi", "2102", IpatStep::Execute},
    {"/2017/pw_892_i.cgi", "3001", IpatStep::Balance},
};

std::optional<IpatStep> FindStep(const std::string& page, const std::string& requestId) {
  for (const Route& route : Routes) {
    if (page == route.page && requestId == route.requestId) return route.step;
  }
  return std::nullopt;
}

// The form is read here, since httplib refuses to parse one as long as 255 bets.
IpatOffice::Form ReadForm(const httplib::ContentReader& read) {
  QByteArray content;
  read([&](const char* bytes, size_t count) {
    content.append(bytes, static_cast<qsizetype>(count));
    return true;
  });

  IpatOffice::Form form;
  // Plus signs become spaces before the percent signs are decoded, or an encoded plus would be
  // lost: "a%2Bb+c" must give "a+b c". The decoded values stay EUC-JP bytes.
  for (const QByteArray& field : content.replace('+', ' ').split('&')) {
    // A bare "=" inside a value cuts it off there, and a field without "=" gets an empty value.
    // When a name comes twice, the last value stays.
    const QList<QByteArray> halves = field.split('=');
    form[halves.first().toStdString()] = QByteArray::fromPercentEncoding(halves.value(1)).toStdString();
  }
  return form;
}

// What befalls one request. `status` and `body` shape the reply of every kind but Intercept,
// though Echo makes its own text; `whileAnswering` belongs to Intercept alone.
struct Mishap {
  enum class Kind { Refuse, Replace, Drop, Echo, Intercept };

  Kind kind;
  int status = 200;
  QString body;
  std::function<void()> whileAnswering;
};

}  // namespace

class IpatServer::Site {
 public:
  explicit Site(IpatAccount account) : office(std::move(account)) {
    server_.set_tcp_nodelay(true);
    // The pattern takes every path, so that FindStep alone decides which pages exist.
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) { Serve(request, ReadForm(read), response); });
    // Bound before the thread starts, so the port is known, and a failure can be thrown, from the
    // constructor.
    port = server_.bind_to_any_port(Loopback);
    if (port < 0) throw std::runtime_error("the stand-in IPAT finds no port to listen on");
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!server_.is_running()) std::this_thread::yield();
  }

  // Stopping ends listen_after_bind; only then can the destructor of `listener_` join its thread.
  ~Site() { server_.stop(); }

  // A mishap is filed under the number of requests that come before its own. After two requests of
  // a step, a skip of 1 gives 3, which is the fourth request. A second plan for the same request
  // replaces the first.
  void Plan(IpatStep step, int skip, Mishap mishap) {
    const std::scoped_lock lock(mutex);
    mishaps_[{step, requestCounts[step] + skip}] = std::move(mishap);
  }

  // Declared before `server_`, which is built from it.
  const LoopbackCertificate certificate;
  int port = 0;

  std::mutex mutex;  // guards the rest
  IpatOffice office;
  std::map<IpatStep, int> requestCounts;

 private:
  void Serve(const httplib::Request& request, IpatOffice::Form form, httplib::Response& response) {
    // The lookup adds an empty "reqid" to a form that has none, which is why the form is taken by
    // value. A request that matches no step is not counted.
    const std::optional<IpatStep> step = FindStep(request.path, form["reqid"]);
    if (!step) {
      response.status = 404;
      return;
    }

    // Held until the reply is made up, so requests are carried out one at a time. An Intercept
    // callback runs under it too and must not call a method of IpatServer that locks, such as
    // Ledger.
    const std::scoped_lock lock(mutex);
    // Counts the request and takes its mishap out of the map in one go, so that it strikes once.
    // `mishap` points into `planned`, which has to live as long.
    const auto planned = mishaps_.extract({*step, requestCounts[*step]++});
    const Mishap* mishap = planned ? &planned.mapped() : nullptr;
    QString text;
    // Replace, Drop and Intercept still let the office do its work, so a bet can be in the ledger
    // although the client never saw it accepted.
    const bool carriedOut = !mishap || (mishap->kind != Mishap::Kind::Refuse && mishap->kind != Mishap::Kind::Echo);
    if (carriedOut) text = office.Answer(*step, Cookie(*step, request, response), form);
    if (mishap && mishap->kind == Mishap::Kind::Intercept) {
      mishap->whileAnswering();
    } else if (mishap) {
      // Once the connection is shut down, nothing that httplib goes on to write leaves.
      if (mishap->kind == Mishap::Kind::Drop) SSL_shutdown(const_cast<SSL*>(request.ssl));
      // For an echoed top page this is the first call of Cookie, since the office was passed over
      // above; so a request opens one session at most.
      text = mishap->kind != Mishap::Kind::Echo ? mishap->body
             : IsPage(*step)                    ? office.PageWithout(Cookie(*step, request, response), Echo(form))
                                                : EchoRefusal(Echo(form));
      response.status = mishap->status;
      if (mishap->status / 100 == 3) response.set_header("Location", request.path);
    }
    // httplib compresses text types for a client that accepts it.
    response.set_content(platform::WideToCodePage(platform::EucJp, text), "text/html; charset=EUC-JP");
  }

  // These two steps are answered with a page and the others with JSON, so an echo has to take the
  // same form.
  static bool IsPage(IpatStep step) { return step == IpatStep::TopPage || step == IpatStep::InetId; }

  // Written by hand, so that the escapes in `erm` stay escapes of the JSON text.
  static QString EchoRefusal(const QString& erm) { return R"({"erc":"900","erm":")" + erm + R"("})"; }

  // A message that repeats what it was sent, spelled so that only a decoding reader sees it, and as the hidden fields
  // of a form. It is meant for a JSON string as it stands: it holds no quote but in escapes.
  static QString Echo(const IpatOffice::Form& form) {
    QStringList parts;
    for (const char* name : {"inetid", "uh", "u"}) {
      const auto sent = form.find(name);
      if (sent == form.end() || sent->second.empty()) continue;
      const QString value = QString::fromStdString(sent->second);
      parts << EscapedSpellings(value);
      parts << QString(R"(<INPUT TYPE=HIDDEN NAME=%1 VALUE=%2>)").arg(name, value);
    }
    return "送信内容 " + parts.join(' ');
  }

  // For the top page this opens a new session with each call and sets its cookie. The attributes
  // after the semicolon are not sent back by a client, so the header it returns matches the
  // office's key.
  std::string Cookie(IpatStep step, const httplib::Request& request, httplib::Response& response) {
    if (step != IpatStep::TopPage) return request.get_header_value("Cookie");
    std::string cookie = office.OpenSession();
    response.set_header("Set-Cookie", cookie + "; Path=/; Secure");
    return cookie;
  }

  std::map<std::pair<IpatStep, int>, Mishap> mishaps_;  // by step and the number of its requests before
  httplib::SSLServer server_{certificate.Certificate(), certificate.Key()};
  // The last member, so it is destroyed first: the thread is joined before the server, the office
  // and the mutex that it uses are gone.
  std::jthread listener_;
};

IpatServer::IpatServer(IpatAccount account) : site_(std::make_unique<Site>(std::move(account))) {}

// Defined here because Site is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
IpatServer::~IpatServer() = default;

void IpatServer::WriteSettings(const QString& programFolder) const {
  platform::IniFile ini(programFolder + "/betgate.ini");
  // The port is chosen anew for each server, so these settings hold for this one only.
  ini.WriteString("IPAT", "BaseURL", QString("https://%1:%2").arg(Loopback).arg(site_->port));
  ini.WriteString("IPAT", "CAFile", CertificateFile);

  QSaveFile certificate(programFolder + "/" + CertificateFile);
  const bool written = certificate.open(QIODevice::WriteOnly) &&
                       certificate.write(site_->certificate.Pem().c_str()) > 0 && certificate.commit();
  // The settings are saved only once the certificate has been committed under its name.
  if (!written || !ini.Save())
    throw std::runtime_error("cannot write betgate's settings in " + programFolder.toStdString());
}

// Returns a copy, since the office may change as soon as the lock is released.
IpatAccount IpatServer::Account() const {
  const std::scoped_lock lock(site_->mutex);
  return site_->office.Account();
}

std::vector<IpatBet> IpatServer::Ledger() const {
  const std::scoped_lock lock(site_->mutex);
  return site_->office.Ledger();
}

// Asking for a step that has had no request adds a count of 0 for it.
int IpatServer::RequestCount(IpatStep step) const {
  const std::scoped_lock lock(site_->mutex);
  return site_->requestCounts[step];
}

void IpatServer::CloseRace(int venue, int race) {
  const std::scoped_lock lock(site_->mutex);
  site_->office.CloseRace(venue, race);
}

void IpatServer::SetLineStatus(int slotIndex, char status) {
  const std::scoped_lock lock(site_->mutex);
  site_->office.SetLineStatus(slotIndex, status);
}

// The HTTP status stays 200, as with the office's own refusals: the error is in the body.
void IpatServer::RefuseRequest(IpatStep step, const QString& erc, const QString& erm, int skip) {
  site_->Plan(step, skip, {.kind = Mishap::Kind::Refuse, .body = IpatOffice::Refusal(erc, erm)});
}

void IpatServer::ReplaceReply(IpatStep step, int status, const QString& body, int skip) {
  site_->Plan(step, skip, {Mishap::Kind::Replace, status, body});
}

void IpatServer::Intercept(IpatStep step, std::function<void()> whileAnswering, int skip) {
  site_->Plan(step, skip, {.kind = Mishap::Kind::Intercept, .whileAnswering = std::move(whileAnswering)});
}

void IpatServer::DropConnection(IpatStep step, int skip) { site_->Plan(step, skip, {Mishap::Kind::Drop}); }

void IpatServer::EchoSecretsEscaped(IpatStep step, int skip) { site_->Plan(step, skip, {Mishap::Kind::Echo}); }

QStringList IpatServer::EscapedSpellings(const QString& text) {
  QString escaped, referenced, hex, fullWidth;
  for (const QChar character : text) {
    escaped += QString::asprintf("\\u%04X", character.unicode());
    referenced += QString::asprintf("&#%d;", character.unicode());
    hex += QString::asprintf("&#x%x;", character.unicode());
    // The full-width forms stand at a fixed distance from the plain ones, from "!" to "~".
    fullWidth += character > u' ' && character <= u'~' ? QChar(character.unicode() + 0xFEE0) : character;
  }
  return {escaped, referenced, hex, fullWidth};
}

QStringList IpatServer::SessionValues() const {
  const std::scoped_lock lock(site_->mutex);
  QStringList values;
  for (const std::string& value : site_->office.SessionValues()) values << QString::fromStdString(value);
  return values;
}

}  // namespace standin
