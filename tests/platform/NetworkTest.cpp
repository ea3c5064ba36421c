/*
 * Runs the HTTP and FTP clients against servers on this machine and checks what arrives on either
 * side. The fixture builds addresses from the hosts that LoopbackServers supplies, and some server
 * paths answer with what they received, so a reply body shows what the client sent. A failed
 * request has status 0, an empty body and a Japanese message; an FTP call returns nullopt on
 * success and a message otherwise.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/Ftp.h"
#include "platform/Http.h"
#include "tests/support/LoopbackServers.h"

namespace platform {
namespace {

class Network : public testing::Test, public sorvane::LoopbackServers {
 protected:
  QString Http(const QString& path) const { return "http://" + Host("http", "127.0.0.1") + path; }
  QString Https(const QString& path) const { return "https://" + Host("https") + path; }
};

TEST_F(Network, HttpSessionKeepsCookiesInflatesAndEncodesForms) {
  HttpSession session({.userAgent = "Agent/1", .headers = {"X-Extra: yes"}});
  EXPECT_EQ(session.Post(Http("/login"), {}).body, "welcome");
  EXPECT_EQ(session.Get(Http("/header/Cookie")).body, "id=7");
  // Both ways of posting share the session's cookies, while the fresh session on the next line has
  // none.
  EXPECT_EQ(session.PostOnce(Http("/header/Cookie"), {}).body, "id=7");
  EXPECT_EQ(HttpSession().Get(Http("/header/Cookie")).body, "");
  EXPECT_EQ(session.Get(Http("/header/User-Agent")).body, "Agent/1");
  EXPECT_EQ(session.Get(Http("/redirect/header/X-Extra")).body, "yes");
  // Separators inside a value are escaped so that they cannot split the form, and a blank becomes
  // %20, not a plus sign. The bytes B0 A1 go out as they are, without a change of encoding.
  EXPECT_EQ(session.Post(Http("/form"), {{"a", "1&b=2 +"}, {"c", "\xB0\xA1"}}).body, "a=1%26b%3D2%20%2B&c=%B0%A1");
  EXPECT_EQ(session.Get(Http("/missing")).status, 404);
}

TEST_F(Network, PostOnceIsNeverRepeated) {
  HttpSession session;
  // HTTP libraries may quietly resend a request when a reused connection dies without a reply, so
  // the drop has to happen on a kept connection.
  ASSERT_EQ(session.Get(Http("/login")).status, 200);  // leaves a connection open
  EXPECT_EQ(session.PostOnce(Http("/drop"), {{"bet", "1"}}).status, 0);
  // A 307 asks the client to send the same POST again elsewhere. It is handed back instead of
  // followed, so the server's count of dropped requests stays at 1.
  EXPECT_EQ(session.PostOnce(Http("/redirect/drop"), {{"bet", "1"}}).status, 307);
  EXPECT_EQ(session.Get(Http("/dropped")).body, "1");
}

// Each way of failing is told in words of its own, and in none of the network library's.
TEST_F(Network, AFailureIsNoReplyAndToldInJapanese) {
  using namespace std::chrono_literals;
  struct Case {
    const char* why;
    QString url;
    HttpOptions options;
    HttpFailure kind;
    const char* words;
  };
  const Case cases[] = {
      {"refused", "http://127.0.0.1:1/", {}, HttpFailure::Network, "サーバに接続を拒否されました"},
      {"unknown host", "http://no-such-host.invalid/", {}, HttpFailure::Network, "サーバのホスト名が見つかりません"},
      {"cut short", Http("/half"), {}, HttpFailure::Network, "サーバの応答が途中で切れました"},
      {"whole exchange",
       Http("/silence"),
       {.replyTimeout = 1s},
       HttpFailure::TimedOut,
       "サーバの応答が1秒以内に終わらないため中止しました"},
      {"deadline",
       Http("/silence"),
       {.deadline = std::chrono::steady_clock::time_point()},
       HttpFailure::TimedOut,
       "サーバの応答が2秒以内に終わらないため中止しました"},
      {"stalled",
       Http("/silence"),
       {.stallTimeout = 1s},
       HttpFailure::TooSlow,
       "サーバの応答が1秒間ほとんど進まないため中止しました"},
      {"too large",
       Http("/login"),
       {.maxReplySize = 4},
       HttpFailure::TooLarge,
       "サーバの応答が大きすぎるため中止しました（上限4バイト）"},
      {"other scheme",
       "file:///" + FilePath("ports.ini"),
       {},
       HttpFailure::Network,
       "このアドレスの通信方式には対応していません"},
  };
  QStringList told;
  for (Case test : cases) {
    // The table's deadline only marks the case. The real one is set just before the request, since
    // the slow cases ahead of it would otherwise use up its two seconds.
    if (test.options.deadline) test.options.deadline = std::chrono::steady_clock::now() + 2s;
    const HttpReply reply = HttpSession(test.options).Get(test.url);
    EXPECT_EQ(reply.status, 0) << test.why;
    EXPECT_EQ(reply.body, "") << test.why;
    EXPECT_EQ(reply.failureKind, test.kind) << test.why;
    EXPECT_EQ(reply.failure, test.words) << test.why;
    told << reply.failure;
  }
  // Three Latin letters in a row in any message would show that foreign wording had slipped
  // through.
  EXPECT_FALSE(told.join(' ').contains(QRegularExpression("[A-Za-z]{3}"))) << told.join(' ').toStdString();

  FtpClient wrongPassword(Host("ftp"), "sorvan", "wrong");
  EXPECT_EQ(wrongPassword.Connect(), "サーバにログインできませんでした（ユーザー名かパスワードが違います）");
}

TEST_F(Network, HttpsRefusesAServerThatItCannotVerify) {
  // The copy has a Japanese name, so the path must reach the TLS library intact.
  const QString caFile = FilePath("認証局.pem");
  ASSERT_TRUE(QFile::copy(FilePath("ca.pem"), caFile));
  HttpSession trusting({.caFile = caFile});
  const HttpReply welcome = trusting.Get(Https("/login"));
  EXPECT_EQ(welcome.body, "welcome") << qUtf8Printable(welcome.failure);
  // A redirect from HTTPS down to plain HTTP must fail, although the same page loads when it is
  // asked for directly.
  EXPECT_EQ(trusting.Get(Https("/redirect/" + Http("/login"))).status, 0);

  // Each refusal lacks one thing: a known authority, a readable CA file, or a host name that
  // matches the certificate.
  const std::pair<const char*, HttpReply> refusals[] = {
      {"system's authorities", HttpSession().Get(Https("/login"))},
      {"missing CA file", HttpSession({.caFile = FilePath("missing.pem")}).Get(Https("/login"))},
      {"other name", trusting.Get("https://" + Host("https", "127.0.0.1") + "/login")},
  };
  for (const auto& [why, reply] : refusals) EXPECT_EQ(reply.status, 0) << why;
}

TEST_F(Network, FtpUploadReplacesTheRemoteFile) {
  FtpClient client(Host("ftp"), "sorvan", "p@ss:word/12");
  ASSERT_EQ(client.Connect(), std::nullopt);
  // The long upload comes first. If the second only wrote over its start, the old tail would show
  // up behind the five new bytes.
  ASSERT_EQ(client.Upload("/a #1.txt", std::string(200'000, 'x')), std::nullopt);
  // The mixed line ends must arrive unchanged, which a text mode transfer would not ensure. The
  // blank and the # in the name need escaping in a URL.
  ASSERT_EQ(client.Upload("/a #1.txt", "\xB0\xA1\r\n\n"), std::nullopt);
  QFile stored(FilePath("a #1.txt"));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll().toStdString(), "\xB0\xA1\r\n\n");

  EXPECT_NE(client.Upload("/missing/a.txt", "x"), std::nullopt);
  EXPECT_NE(FtpClient("", "sorvan", "").Upload("/a.txt", "x"), std::nullopt);
}

}  // namespace
}  // namespace platform
