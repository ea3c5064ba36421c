/*
 * Builds each list afresh on every call, from literals or from the shared name functions, and
 * keeps no state between calls. Areas and venues come from one table, in which the displayed area
 * name is also the key. The lists with codes pair each text with its number, so a choice need not
 * be recognised by its wording.
 */
#include "sorvane/race/ConditionLists.h"

#include "sorvane/foundation/CodeTables.h"

namespace sorvane {
namespace {

struct Area {
  QString name;
  QStringList venues;
};

// A venue may stand under several areas, so a change to one has to be made in each of them.
std::vector<Area> Areas() {
  return {
      {"中央", {"札幌", "函館", "福島", "新潟", "東京", "中山", "中京", "京都", "阪神", "小倉"}},
      {"地方",
       {"門別", "盛岡", "水沢", "浦和", "船橋", "大井", "川崎", "金沢", "笠松", "名古屋", "園田", "姫路", "高知",
        "佐賀", "帯広"}},
      {"南関東", {"浦和", "船橋", "大井", "川崎"}},
      {"南関東以外の地方", {"門別", "盛岡", "水沢", "金沢", "笠松", "名古屋", "園田", "姫路", "高知", "佐賀", "帯広"}},
  };
}

}  // namespace

QStringList FillAreaCombo() {
  QStringList items;
  for (const Area& area : Areas()) items.append(area.name);
  return items;
}

// An area that matches no name exactly gives just the empty item.
QStringList FillJomeiCombo(const QString& area) {
  QStringList items{QString()};
  for (const Area& candidate : Areas()) {
    if (candidate.name == area) items += candidate.venues;
  }
  return items;
}

QStringList FillTrackCombo() { return {QString(), TrackKindName(1), TrackKindName(2), TrackKindName(3)}; }

std::vector<ComboItem> FillShubetsuCombo() {
  return {{},
          {"サラ系２歳", 11},
          {"サラ系３歳", 12},
          {"サラ系３歳以上", 13},
          {"サラ系４歳以上", 14},
          {"サラ障害３歳以上", 18},
          {"サラ障害４歳以上", 19},
          {"アラブ系２歳", 21},
          {"アラブ系３歳", 22},
          {"アラブ系３歳以上", 23},
          {"アラブ系４歳以上", 24}};
}

std::vector<ComboItem> FillJokenCombo() {
  return {
      {}, {"１勝クラス", 5}, {"２勝クラス", 10}, {"３勝クラス", 16}, {"新馬", 701}, {"未勝利", 703}, {"オープン", 999}};
}

std::vector<ComboItem> FillJuryoCombo() {
  std::vector<ComboItem> items;
  for (int code = 0; code <= 4; ++code) items.push_back({JuryoName(code), code});
  return items;
}

QStringList FillKakeshikiCombo() {
  QStringList items;
  for (const Kakeshiki type : AllKakeshiki) items.append(KakeshikiName(type));
  return items;
}

// Kind 2 reads index 1, "ダート"; kinds 0 and 4 give the indices -1 and 3, outside the list, and so
// the fallback.
QString TrackKindName(int kind) { return QStringList{"芝", "ダート", "障害"}.value(kind - 1, "＊"); }

}  // namespace sorvane
