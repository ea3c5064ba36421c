/*
 * Builds names by joining words from fixed lists. Horse and person names are a pure function of a
 * number, so the same number gives the same name without anything being stored. Stakes names,
 * silks and areas are drawn from the caller's generator instead, and each call moves it on. Each
 * list is split once, on first use, and kept.
 */
#include "standin/racing/Names.h"

#include <QStringList>

namespace standin {
namespace {

using Words = std::vector<Sjis>;

// Splits at plain spaces only, so no word may contain one, and a doubled space would add an empty
// word.
Words Split(const char* words) {
  Words result;
  for (const QString& word : QString(words).split(' ')) result.push_back(Sjis::FromText(word));
  return result;
}

// Each word in katakana, then in Latin letters.
const Words& Heads() {
  static const Words words = Split(
      "アオゾラ Aozora アカツキ Akatsuki アサギリ Asagiri アンバー Amber イザヨイ Izayoi ウミカゼ Umikaze "
      "エコー Echo オーロラ Aurora オリオン Orion カゲロウ Kagero カザハナ Kazahana キララ Kirara "
      "クレナイ Kurenai コハク Kohaku コバルト Cobalt サザナミ Sazanami サフラン Saffron シグレ Shigure "
      "シリウス Sirius シロガネ Shirogane スバル Subaru セピア Sepia ソヨカゼ Soyokaze タソガレ Tasogare "
      "チドリ Chidori ツキカゲ Tsukikage トパーズ Topaz ナギサ Nagisa ネオン Neon ノーブル Noble "
      "ハヤセ Hayase ヒスイ Hisui フブキ Fubuki ブレイズ Blaze プリズム Prism ベルガ Berga "
      "ホムラ Homura ポプラ Poplar マホロバ Mahoroba ミカヅキ Mikazuki ミスト Mist ムラクモ Murakumo "
      "メノウ Meno モエギ Moegi ヤマビコ Yamabiko ユウナギ Yunagi ヨイマチ Yoimachi ライラ Lyra "
      "ラピス Lapis リンドウ Rindo ルミナ Lumina レグルス Regulus ローレル Laurel ワカクサ Wakakusa "
      "カエデ Kaede ケヤキ Keyaki シオサイ Shiosai セセラギ Seseragi ツバメ Tsubame ハルカゼ Harukaze "
      "ヒバリ Hibari ミズホ Mizuho ヤマブキ Yamabuki ルリ Ruri");
  return words;
}

// Laid out as in Heads: a word missing from either script would shift every later pair.
const Words& Tails() {
  static const Words words = Split(
      "アロー Arrow アリア Aria ウイング Wing ウェーブ Wave エース Ace オーブ Orb オペラ Opera カノン Canon "
      "ガーデン Garden キャロル Carol クラウン Crown クレスト Crest グライド Glide ゲイル Gale コメット Comet "
      "コンパス Compass サーガ Saga シグナル Signal シャトル Shuttle ジャーニー Journey スパーク Spark "
      "ステップ Step ストリーム Stream セイル Sail ソナタ Sonata タイド Tide タンゴ Tango ダンサー Dancer "
      "チャイム Chime テンポ Tempo トレイル Trail ドリーム Dream ナイト Knight ノヴァ Nova ハーバー Harbor "
      "ハープ Harp バラード Ballad パレット Palette ビーコン Beacon ピアス Pierce フレア Flare フォルテ Forte "
      "ブリーズ Breeze ブルーム Bloom ベル Bell ホープ Hope ボレロ Bolero ポルカ Polka マーチ March "
      "ミラージュ Mirage メロディ Melody ライト Light ラダー Rudder ランタン Lantern リズム Rhythm リボン Ribbon "
      "ルーン Rune レガート Legato ロード Road ロンド Rondo ワルツ Waltz キャンバス Canvas");
  return words;
}

// Both are indexes of the katakana word; the Latin one follows at + 1.
struct NameParts {
  int head;
  int tail;
};

// The stride is prime, so it visits every pair of words before it repeats one.
NameParts PartsOf(int number) {
  // Halved because each entry takes two words. Adding or removing an entry changes the modulus and
  // so renames nearly all horses.
  const int heads = static_cast<int>(Heads().size() / 2);
  const int tails = static_cast<int>(Tails().size() / 2);
  // With 64 heads and 62 tails the cycle is 3968 pairs. Number 1 gives pair 1543, so head 1543 %
  // 64 = 7 and tail 1543 / 64 = 24: Aurora Sonata. The product is taken in 64 bits so that large
  // numbers do not overflow; the number must not be negative.
  const int pair = static_cast<int>(std::int64_t{number} * 1543 % (heads * tails));
  return {2 * (pair % heads), 2 * (pair / heads)};
}

}  // namespace

Sjis HorseName(int number) {
  const auto [head, tail] = PartsOf(number);
  return Heads()[head] + Tails()[tail];
}

Sjis LatinHorseName(int number) {
  const auto [head, tail] = PartsOf(number);
  return Heads()[head + 1] + " " + Tails()[tail + 1];
}

Sjis PersonName(int number) {
  static const Words families = Split(
      "青柳 秋庭 朝倉 天野 有坂 井筒 稲葉 岩瀬 宇野 江波 大槻 奥寺 小暮 笠原 梶井 片桐 神谷 桐生 久住 倉持 "
      "小峰 榊原 篠崎 白石 須永 瀬尾 高津 立花 千種 土屋 鳥居 永瀬 灰谷 日向 深町 真壁 水城 森谷 八代 若宮");
  static const Words givens = Split("蒼太 郁也 栄治 薫平 恭介 慧一 紗英 峻吾 千尋 透真 直澄 遥希 文哉");
  // The 40 family names and 13 given names have no common factor, so a pairing returns only after
  // 520 numbers. Number 40 has the first family name again, but given name 40 % 13 = 1.
  return families[number % families.size()] + givens[number % givens.size()];
}

Sjis StakesName(Random& random, bool graded) {
  static const Words subjects = Split(
      "暁光 青嵐 朝凪 薄氷 雲海 花霞 寒月 銀嶺 薫風 紅玉 木枯 彩雲 残照 潮騒 秋麗 春暁 蒼穹 月虹 灯台 虹橋 "
      "白帆 氷雨 碧空 星霜 水鏡 夕映 雪嶺 流星");
  static const Words gradedEndings = Split("記念 大賞典 賞 ステークス");
  static const Words plainEndings = Split("特別 賞 ステークス");
  // Drawn in a statement of its own, because the operands of + have no fixed order of evaluation
  // and the two draws could otherwise change places.
  const Sjis& subject = random.Pick(subjects);
  return subject + random.Pick(graded ? gradedEndings : plainEndings);
}

Sjis Silks(Random& random) {
  static const Words colours = Split("白 黒 赤 青 黄 緑 桃 紫 茶 鼠 水色 海老");
  static const Words patterns = Split("一本輪 二本輪 襷 十字襷 縦縞 元禄 菱山形");
  // Splits into a bare comma and a comma followed by the word for sleeves.
  static const Words joints = Split("， ，袖");
  const int count = static_cast<int>(colours.size());
  const int body = random.Below(count);
  // An offset of 1 to count - 1 never leads back to the body colour: with 12 colours, body 10 and
  // offset 3 give 13 % 12 = 1. The sleeves may repeat either colour.
  Sjis silks = colours[body] + joints[0] + colours[(body + random.Between(1, count - 1)) % count];
  silks += random.Pick(patterns);
  return silks + joints[1] + random.Pick(colours);
}

Sjis ProductionArea(Random& random) {
  static const Words areas = Split("浦河町 新冠町 日高町 安平町 千歳市 青森 米 英 愛 仏");
  return random.Pick(areas);
}

}  // namespace standin
