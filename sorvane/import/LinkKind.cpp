#include "sorvane/import/LinkKind.h"

#include <algorithm>

#include "platform/DataLink.h"

namespace sorvane {
namespace {

constexpr LinkTraits CentralTraits{
    .identifier = platform::JVLinkIdentifier,
    .softwareId = "SA561092/SD470385/SORVANE/Ver.1.2.4",
    .letters = "JV",
    .product = "JV-Link",
    .area = "中央",
    .caption = "JRA-VAN Data Lab.データ インポート処理",
    .runStart = "JRA-VAN Data Lab.蓄積系データ インポート開始",
    .runEnd = "JRA-VAN Data Lab.蓄積系データ インポート終了",
    .firstYear = 1986,
    .testDays = 7,
};

constexpr LinkTraits RegionalTraits{
    .identifier = platform::NVLinkIdentifier,
    .softwareId = "SA904417/SD238950/SORVANE/Ver.1.2.4",
    .letters = "NV",
    .product = "UmaConn",
    .area = "地方",
    .caption = "地方競馬データ インポート処理",
    .runStart = "地方競馬 蓄積系データ インポート開始",
    .runEnd = "地方競馬 蓄積系データ インポート終了",
    .firstYear = 2005,
    .testDays = 2,
};

struct LinkError {
  int code;
  bool serious;
  const char* text;
  const char* regionalText = nullptr;  // where it differs
};

constexpr LinkError OtherError{0, false, "その他エラー"};

constexpr LinkError LinkErrors[]{
    {0, false, "正常"},
    {-1, false, "該当データなし"},
    {-2, false, "セットアップダイアログでキャンセルが押された"},
    {-3, false, OtherError.text, "NVReadエラー。ファイルダウンロード中。少し待ってから再開してください。"},
    {-100, false, "パラメタが不正あるいはレジストリへの保存に失敗"},
    {-101, true, "sidが設定されていない"},
    {-102, true, "sidが64byteを超えている"},
    {-103, true, "sidが不正"},
    {-111, false, "dataspecパラメタが不正"},
    {-112, false, "fromdateパラメタが不正"},
    {-113, false, "todateパラメタが不正"},
    {-114, false, "keyパラメタが不正"},
    {-115, false, "optionパラメタが不正"},
    {-116, false, "dataspecとoptionの組み合わせが不正"},
    {-201, true, "JVInitが行われていない", "NVInitが行われていない"},
    {-202, true, "前回のJVOpen/JVRTOpenに対してJVCloseが呼ばれていない",
     "前回のNVOpen/NVRTOpenに対してNVCloseが呼ばれていない"},
    {-203, true, "JVOpenが行われていない", "NVOpenが行われていない"},
    {-211, true, "レジストリ内容が不正"},
    {-301, true, "認証エラー"},
    {-302, true, "サービスキーの有効期限切れ"},
    {-303, true, "サービスキーが設定されていない"},
    {-304, false, "JRAレーシングビュアー連携機能認証エラー", "NARレーシングビュアー連携機能認証エラー"},
    {-401, true, "JV-Link内部エラー", "UmaConn内部エラー"},
    {-402, true, "ダウンロードしたファイルが異常（サイズ=0）"},
    {-403, true, "ダウンロードしたファイルが異常（データ内容）"},
    {-411, true, "サーバエラー（HTTPステータス404NotFound）"},
    {-412, true, "サーバエラー（HTTPステータス403Forbidden）"},
    {-413, true, "サーバエラー（HTTPステータス200,403,404以外）"},
    {-421, true, "サーバエラー（サーバの応答が不正）"},
    {-431, true, "サーバエラー（サーバアプリケーション内部エラー）"},
    {-501, true, "セットアップ処理においてCD-ROMが無効"},
    {-502, true, "ダウンロード失敗"},
    {-503, true, "ファイルが見つからない"},
    {-504, true, "サーバメンテナンス中"},
    {-999, false, "Pelmarq固有のエラー"},
};

const LinkError& ErrorOf(int code) {
  const auto found = std::ranges::find(LinkErrors, code, &LinkError::code);
  return found == std::end(LinkErrors) ? OtherError : *found;
}

}  // namespace

const LinkTraits& TraitsOf(LinkKind kind) { return kind == LinkKind::Central ? CentralTraits : RegionalTraits; }

QString LinkErrorText(LinkKind kind, int code) {
  const LinkError& error = ErrorOf(code);
  const char* text = kind == LinkKind::Regional && error.regionalText ? error.regionalText : error.text;
  return QString::number(code) + " （" + text + "）";
}

bool IsErrorSerious(int code) { return ErrorOf(code).serious; }

}  // namespace sorvane
