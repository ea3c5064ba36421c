/*
 * Puts a result code into words by cutting its digits into three parts and looking up each in a
 * table of its own. The text for an unknown outcome comes from the same table of reasons, so the
 * log and the caption word it alike.
 */
#include "betgate/ErrorCaptions.h"

#include <QStringList>

#include "betgate/CodeText.h"
#include "betgate/Fields.h"

namespace betgate {
namespace {

// For example, 3115805 splits into screen 31, step 15 and reason 805.
constexpr int CodeDigits = 7;
constexpr Field Screen{1, 2};
constexpr Field Step{3, 2};
constexpr Field Reason{5, 3};

constexpr int UnknownOutcome = 899;

constexpr CodeText Screens[] = {
    {0, ""},
    {31, "画面：買い目送信時"},
    {32, "画面：合計金額送信時"},
    {33, "画面：投票結果受信時"},
    {39, "画面：その他"},
};

constexpr CodeText Steps[] = {
    {0, ""},
    {1, "処理：認証コードチェック"},
    {2, "処理：投票パラメタ変換"},
    {3, "処理：IEオブジェクト生成"},
    {11, "処理：トップページへのアクセス"},
    {12, "処理：ログイン"},
    {13, "処理：お知らせページ通過"},
    {14, "処理：メインメニュー"},
    {15, "処理：投票"},
    {16, "処理：合計金額"},
    {17, "処理：投票結果"},
    {21, "処理：照会ログイン"},
    {22, "処理：照会"},
};

constexpr CodeText Reasons[] = {
    {0, "結果コード：正常"},
    {1, "理由：パラメタにデータがありません"},
    {2, "理由：通信タイムオーバーとなりました"},
    {3, "理由：アクセスに失敗しました"},
    {4, "理由：パラメタが不正です"},
    {5, "理由：IPATサイトにアクセスできませんでした。有効な時刻かどうかをご確認下さい。"},
    {11, "理由：ログインに失敗しました。アカウントをご確認いただくか、再試行して下さい。"},
    {803, "理由：購入限度額を超過しました。購入限度額をご確認下さい。"},
    {804, "理由：投票ベット数の上限を超過しました。残ベット数をご確認下さい。"},
    {805, "理由：全件が締切でした。"},
    {891, "理由：締切または取消により、投票は受け付けられませんでした。"},
    {UnknownOutcome,
     "理由：原因を特定できないエラーでお申し込みの投票は受け付けられませんでした。\r\n"
     "これまでの投票内容を必ずＩＰＡＴ照会メニューまたはＰＡＴサービスセンターにてご確認ください。"},
    {900, "理由：エラー全般（原因が特定できません）"},
    {901, "理由：キャンセルされました"},
    {999, "理由：予期せぬエラーが発生しました"},
};

// `unknownLabel` must end with an opening bracket, which is closed here: an unlisted step 18
// becomes "不明(18)".
QString Explain(QStringView digits, std::span<const CodeText> table, const QString& unknownLabel) {
  return LookUp(table, digits.toInt(), unknownLabel + digits.toString() + ")");
}

}  // namespace

QString GetIpatErrorCaption(int code) {
  if (code == 0) return {};
  // The sign is dropped, in 64 bits because the absolute value of the lowest int does not fit an
  // int. Padding keeps the parts in place: 11 becomes "0000011", which is reason 011 and not
  // screen 11.
  const QString digits = QString::number(qAbs(qint64{code})).rightJustified(CodeDigits, u'0');
  QStringList lines{"IPAT連携エラー詳細", Explain(Screen.In(digits), Screens, "画面：("),
                    Explain(Step.In(digits), Steps, "不明("), Explain(Reason.In(digits), Reasons, "理由：不明(")};
  // Parts with an empty caption are removed, as the join would turn them into blank lines. A null
  // QString compares equal to an empty one.
  lines.removeAll(QString());
  return lines.join("\r\n");
}

QString UnknownOutcomeText() { return LookUp(Reasons, UnknownOutcome, {}); }

}  // namespace betgate
