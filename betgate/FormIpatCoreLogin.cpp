#include <QRegularExpression>

#include "betgate/ClassJson.h"
#include "betgate/ClassLog.h"
#include "betgate/FormIpatCore.h"

namespace betgate {
namespace {

constexpr const char* TopPage = "/";
constexpr const char* InetIdPage = "/pw_080_i.cgi";
constexpr const char* LoginPage = "/2017/pw_890_i.cgi";

constexpr const char* InetIdInput = R"(<input.*name="inetid".*>)";

struct HiddenField {
  const char* fieldPattern;
  const char* valuePattern;
};

constexpr HiddenField Uh{R"(<INPUT.*NAME=uh.*VALUE="[a-zA-Z0-9]{6}")", R"re(VALUE="([a-zA-Z0-9]{6})")re"};
constexpr HiddenField G{R"(<INPUT.*NAME=g.*VALUE="[0-9]{3}")", R"re(VALUE="([0-9]{3})")re"};

// In these patterns a dot stops at a line end of either kind.
QRegularExpressionMatch Match(const char* pattern, const QString& text) {
  return QRegularExpression(QString("(*ANYCRLF)") + pattern).match(text);
}

// Empty when the page has no such field.
QString ReadHiddenField(const HiddenField& field, const QString& page) {
  return Match(field.valuePattern, Match(field.fieldPattern, page).captured()).captured(1);
}

}  // namespace

// What is logged about a page that carries the hidden fields.
struct TfrmIpatCore::HtmlPage {
  const char* noUh;
  const char* noG;
  const char* noField;  // the verdict after either of the two above
  const char* reached;
};

Result TfrmIpatCore::SetCodes(const AccountCodes& codes) {
  return RunStep("■SetCodes", "認証コード格納時に例外発生 …… ", [&] {
    if (codes.InetID.size() != 8) return Fail("INET-IDの長さが不正");
    if (codes.KanyushaNo.size() != 8) return Fail("加入者番号の長さが不正");
    if (codes.AnshoNo.size() != 4) return Fail("暗証番号の長さが不正");
    if (codes.ParsNo.size() != 4) return Fail("PARS-NOの長さが不正");

    codes_ = codes;
    for (const QString& code : {codes.InetID, codes.KanyushaNo, codes.AnshoNo, codes.ParsNo}) redactor_.AddSecret(code);
    return Succeed("認証コードOK");
  });
}

Result TfrmIpatCore::LogIn(const QString& noTopPageText) {
  if (const Result result = SubOpenLoginPage(); result != Result::Ok) return Fail(noTopPageText, result);
  if (const Result result = SubInputInetID(); result != Result::Ok) {
    return Fail("加入者情報入力画面に遷移できませんでした。", result);
  }
  if (const Result result = SubInput3Codes(); result != Result::Ok) {
    return Fail("メニュー画面にアクセスできませんでした。", result);
  }
  return Result::Ok;
}

Result TfrmIpatCore::SubOpenLoginPage() {
  return RunStep("■SubOpenLoginPage", "INET-ID画面に遷移時に例外発生：", [&] {
    const Reply reply = client_.Post(TopPage, {});
    if (!Match(InetIdInput, reply.text).hasMatch()) {
      return Reject(reply, "INET-ID画面に遷移できませんでした。inetidなし");
    }
    return ReadHiddenFields(reply, {.noUh = "INET-ID画面に遷移できませんでした。uhなし",
                                    .noG = "INET-ID画面に遷移できませんでした。gなし",
                                    .noField = "INET-ID画面に遷移できませんでした。uhまたはgが見つからない",
                                    .reached = "INET-ID画面に遷移できました。"});
  });
}

Result TfrmIpatCore::SubInputInetID() {
  return RunStep("■SubInputInetID", "加入者情報入力画面に遷移時に例外発生：", [&] {
    const Reply reply = client_.Post(InetIdPage, {{"inetid", codes_.InetID}, {"uh", hiddenUh_}, {"g", hiddenG_}});
    for (const char* form : {"FORM1", "FORM2", "FORM3"}) {
      if (!reply.text.contains(form)) return Reject(reply, "FORM1,2,3が見つからない");
    }
    return ReadHiddenFields(reply, {.noUh = "加入者情報入力画面に遷移できませんでした。uhが見つからない。",
                                    .noG = "加入者情報入力画面に遷移できませんでした。gが見つからない。",
                                    .noField = "加入者情報入力画面に遷移できませんでした。uhまたはgが見つからない。",
                                    .reached = "加入者情報入力画面に遷移できました。"});
  });
}

// Both fields are looked for, and each one missing is named, before the page is given up.
Result TfrmIpatCore::ReadHiddenFields(const Reply& reply, const HtmlPage& page) {
  // The field uh carries the session as "u" does after the log-in, and is kept out of the log as that is.
  hiddenUh_ = ReadHiddenField(Uh, reply.text);
  redactor_.AddSecret(hiddenUh_);
  if (hiddenUh_.isEmpty()) log_.AddErrorLog(page.noUh);
  hiddenG_ = ReadHiddenField(G, reply.text);
  if (hiddenG_.isEmpty()) log_.AddErrorLog(page.noG);
  if (hiddenUh_.isEmpty() || hiddenG_.isEmpty()) return Reject(reply, page.noField);
  return Succeed(page.reached);
}

Result TfrmIpatCore::SubInput3Codes() {
  return RunStep("■SubInput3Codes", "メニュー画面に遷移時に例外発生：", [&] {
    // The three codes go in the field in which the service's answer to them is carried from then on.
    hiddenU_ = codes_.KanyushaNo + codes_.AnshoNo + codes_.ParsNo;
    const Reply reply = client_.Post(LoginPage, SessionFields("1001"));
    if (!reply.IsOk()) return Reject(reply, "HTTP: " + reply.StatusText());
    TJson json;
    if (json.SetJson(reply.text) != Result::Ok) {
      return Reject(reply, "メニュー画面に遷移できませんでした。JSONパースエラー");
    }

    hiddenU_ = json.GetValue("u");
    hiddenNm_ = json.GetValue("nm");
    redactor_.AddSecret(hiddenU_);
    if (hiddenU_.isEmpty() || hiddenNm_.isEmpty() || json.GetValue("mzj").isEmpty()) {
      return Reject(reply, "メニュー画面に遷移できませんでした。u,nm,mzjが見つからない");
    }
    return Succeed("メニュー画面に遷移できました。");
  });
}

}  // namespace betgate
