/*
 * Drives one libcurl easy handle and turns a failed transfer into a Japanese sentence for the
 * user. A caller resets the handle, sets options, performs, and only then asks for the code or the
 * facts. Set in the header keeps the first refused option's code in refusal_; Perform then returns
 * that failure without starting a transfer, and Reset clears it.
 */
#include "platform/CurlHandle.h"

#include <new>

#include "platform/System.h"

namespace platform {
namespace {

// What a failed transfer means to the user, in words of our own: libcurl's texts are English and name its insides.
QString Describe(CURLcode code, long systemError) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return IsConnectionRefused(systemError) ? QStringLiteral("サーバに接続を拒否されました")
                                              : QStringLiteral("サーバに接続できませんでした");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("サーバのホスト名が見つかりません");
    case CURLE_COULDNT_RESOLVE_PROXY: return QStringLiteral("プロキシサーバのホスト名が見つかりません");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("サーバの応答が時間内に終わりませんでした");
    case CURLE_PARTIAL_FILE: return QStringLiteral("サーバの応答が途中で切れました");
    case CURLE_GOT_NOTHING: return QStringLiteral("サーバが何も応答せずに接続を切りました");
    case CURLE_RECV_ERROR: return QStringLiteral("サーバからの受信中に接続が切れました");
    case CURLE_SEND_ERROR: return QStringLiteral("サーバへの送信中に接続が切れました");
    case CURLE_PEER_FAILED_VERIFICATION: return QStringLiteral("サーバの証明書を確認できませんでした");
    case CURLE_SSL_CACERT_BADFILE: return QStringLiteral("認証局のファイルを読めません");
    case CURLE_SSL_CONNECT_ERROR: return QStringLiteral("サーバとの暗号化通信を始められませんでした");
    case CURLE_UNSUPPORTED_PROTOCOL: return QStringLiteral("このアドレスの通信方式には対応していません");
    case CURLE_URL_MALFORMAT: return QStringLiteral("アドレスの形式が正しくありません");
    case CURLE_TOO_MANY_REDIRECTS: return QStringLiteral("サーバの転送先の指定が多すぎるため中止しました");
    case CURLE_ABORTED_BY_CALLBACK: return QStringLiteral("通信を中止しました");
    // libcurl reports CURLE_WRITE_ERROR when a write callback takes fewer bytes than it was
    // offered, which is how OnBody in Http.cpp stops a reply beyond maxReplySize.
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR: return QStringLiteral("サーバの応答が大きすぎるため中止しました");
    case CURLE_READ_ERROR: return QStringLiteral("送るデータを読めませんでした");
    case CURLE_OUT_OF_MEMORY: return QStringLiteral("通信に使うメモリが足りません");
    case CURLE_LOGIN_DENIED:
      return QStringLiteral("サーバにログインできませんでした（ユーザー名かパスワードが違います）");
    case CURLE_REMOTE_ACCESS_DENIED: return QStringLiteral("サーバに拒否されました（アクセス権がありません）");
    case CURLE_REMOTE_FILE_NOT_FOUND: return QStringLiteral("サーバに指定のファイルかフォルダがありません");
    case CURLE_UPLOAD_FAILED: return QStringLiteral("サーバにファイルを書き込めませんでした");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_RANGE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return QStringLiteral("サーバの応答が正しくありません");
    // Set can leave such a code in refusal_. For CURLE_UNKNOWN_OPTION, which is 48, the text
    // carries コード 48.
    case CURLE_UNKNOWN_OPTION:
    case CURLE_NOT_BUILT_IN:
    case CURLE_FAILED_INIT:
      return QStringLiteral("通信ライブラリが必要な設定を受け付けません（コード %1）").arg(static_cast<int>(code));
    default: return QStringLiteral("通信に失敗しました（コード %1）").arg(static_cast<int>(code));
  }
}

}  // namespace

// libcurl counts its users, so each handle can start and stop it for itself, inside a host that uses it too.
CurlHandle::CurlHandle() : handle_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_easy_init() : nullptr) {
  // A failure of either start leaves handle_ null, so a constructed object always has a handle.
  if (!handle_) throw std::bad_alloc();
}

CurlHandle::~CurlHandle() {
  // The handle goes first, since its clean-up still closes connections with what the global
  // clean-up takes down.
  curl_easy_cleanup(handle_);
  curl_global_cleanup();
}

void CurlHandle::Reset() {
  curl_easy_reset(handle_);
  refusal_ = CURLE_OK;
}

std::optional<QString> CurlHandle::Perform() {
  const CURLcode code = refusal_ == CURLE_OK ? curl_easy_perform(handle_) : refusal_;
  // A refusal is recorded too, so LastCode never speaks of an earlier transfer after Perform.
  lastCode_ = code;
  if (code == CURLE_OK) return std::nullopt;
  return Describe(code, Info(CURLINFO_OS_ERRNO));
}

long CurlHandle::Info(CURLINFO fact) const {
  // Stays 0 if libcurl has no answer. The fact must be one that libcurl stores as a long: the
  // pointer's type is not checked here, which is why Connected asks for its curl_off_t itself.
  long value = 0;
  curl_easy_getinfo(handle_, fact, &value);
  return value;
}

bool CurlHandle::Connected() const {
  curl_off_t microseconds = 0;
  curl_easy_getinfo(handle_, CURLINFO_CONNECT_TIME_T, &microseconds);
  return microseconds > 0;
}

}  // namespace platform
