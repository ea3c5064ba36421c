/*
 * Moves the program's settings between their members and the sections of an INI file. ReadSettings
 * and WriteSettings both run CarryAllKeys, which passes Sections to the table functions; a Section
 * reads when it has no target and writes when it has one, so a key listed once works both ways.
 * Parse must read back what Spell writes. On reading, a member's present value is its default, so
 * members are filled before the tables run. On writing, the file is source and target at once,
 * which lets entries without a member keep their value.
 */
#include "sorvane/foundation/SettingsFile.h"

#include <type_traits>

#include "platform/IniFile.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Numbers.h"

namespace sorvane {
namespace {

using Byte = std::uint8_t;
using Word = std::uint16_t;

// Value is also the type of the fallback, so the type of a default decides how its key is read.
// Text is taken as it stands, while a date or number that cannot be read gives the fallback.
template <typename Value>
Value Parse(const QString& text, const Value& fallback) {
  if constexpr (std::is_same_v<Value, QString>) {
    return text;
  } else if constexpr (std::is_same_v<Value, QDate>) {
    // Only the part before the first blank counts, so a time behind the date does no harm.
    const QDate date = QDate::fromString(text.section(' ', 0, 0), "yyyy/M/d");
    return date.isValid() ? date : fallback;
  } else {
    // A flag is true for any number but 0, and a byte given 300 holds 44.
    return static_cast<Value>(ToInt64(text, static_cast<std::int64_t>(fallback)));
  }
}

QString Spell(const QString& text) { return text; }
QString Spell(QDate date) { return ShortDateText(date); }
// Takes numbers, flags and enumerations: a flag becomes 0 or 1. The cast is needed because a
// scoped enumeration such as SetupState does not convert by itself.
QString Spell(auto number) { return QString::number(static_cast<qint64>(number)); }

// Carries the keys of one section from the file into their members or, given a target, from the members into that.
class Section {
 public:
  // Stores the pointers and the reference, not copies, so the name and the files must outlive the
  // Section.
  Section(const char* name, const platform::IniFile& source, platform::IniFile* target)
      : name_(name), source_(source), target_(target) {}

  // Arrays, TextRange and WindowSize go to the overloads below, which split them into single keys
  // that end up here.
  template <typename Value>
  void Key(const QString& key, Value& member) const {
    if (target_) {
      target_->WriteString(name_, key, Spell(member));
    } else {
      member = Read(key, member);
    }
  }

  // A key that is only ever changed by hand.
  template <typename Value>
  void ReadOnly(const QString& key, Value& member) const {
    // Ignores target_: on writing, the file's entry is left as it is.
    member = Read(key, member);
  }

  // Keys that installations have and nothing depends on.
  template <typename Value>
  void Kept(const QStringList& keys, const Value& fallback) const {
    // Reading has no member to fill, so there is nothing to do.
    if (!target_) return;
    // The value passes through Parse and Spell on its way back, so an unreadable number is
    // replaced by the default, and a missing key is added with it.
    for (const QString& key : keys) target_->WriteString(name_, key, Spell(Read(key, fallback)));
  }

  // Keys numbered from 1.
  template <typename Value, std::size_t Count>
  void Key(const QString& stem, std::array<Value, Count>& members) const {
    for (std::size_t i = 0; i < Count; ++i) {
      // Calling Key again lets the element's type pick the overload. The array counts from 0 and
      // the keys from 1: WakuColor[0] is WakuColor1.
      Key(stem + QString::number(i + 1) + (std::is_same_v<Value, TextRange> ? "_" : ""), members[i]);
    }
  }

  // The stem SimulationJokenKyori gives SimulationJokenKyori1 and SimulationJokenKyori2.
  void Key(const QString& stem, TextRange& range) const {
    Key(stem + "1", range.from);
    Key(stem + "2", range.to);
  }

  // The stem FormSeiseki gives FormSeisekiHeight and FormSeisekiWidth.
  void Key(const QString& stem, WindowSize& size) const {
    Key(stem + "Height", size.height);
    Key(stem + "Width", size.width);
  }

  void DateRange(const QString& stem, const QString& yearWord, const QString& tail, DateTexts& texts) const {
    // The names pair with the boxes of DateTexts by position, so DateBoxCount must not exceed the
    // six given here. With stem FacterSyukei, year word YYYY and tail _2, the first box is
    // FacterSyukeiYYYY1_2. The year word is a parameter because the back-test's keys use YY.
    const QString parts[] = {yearWord + "1", "MM1", "DD1", yearWord + "2", "MM2", "DD2"};
    for (int box = 0; box < DateBoxCount; ++box) Key(stem + parts[box] + tail, texts[box]);
  }

 private:
  template <typename Value>
  Value Read(const QString& key, const Value& fallback) const {
    // An empty text that comes back from the file is still a value: it replaces a text default
    // such as the 10 of SyukeiDataNum.
    const std::optional<QString> text = source_.Read(name_, key);
    return text ? Parse(*text, fallback) : fallback;
  }

  const char* name_;
  const platform::IniFile& source_;
  platform::IniFile* target_;
};

// A key that bears the name of its member.
#define KEY(member) section.Key(#member, settings.member)

// KEY needs `section` and `settings` under these names and takes the key from the member's name.
// Renaming a member therefore renames its key, and a value stored under the former name is no
// longer found.
void SystemKeys(const Section& section, Settings& settings) {
  KEY(LogOutput);
  section.Kept({"AutoDelete"}, true);
  section.Kept({"LogHozonKikan"}, 7);
  section.Kept({"SokuhoDataHozonKikan"}, 14);
  // The type of the default matters: with Byte{1}, an entry of 257 is written back as 1.
  section.Kept({"DataOptionJRA", "DataOptionNAR"}, Byte{1});
  KEY(SetupKubunJRA), KEY(SetupKubunNAR);
  KEY(TalvenorProductCode);
}

void CurrentInformationKeys(const Section& section, Settings& settings) {
  KEY(TOKU), KEY(RACE), KEY(DIFN), KEY(BLDN), KEY(SLOP), KEY(YSCH), KEY(TCOV), KEY(RCOV);
  KEY(RACENV), KEY(DIFNNV), KEY(YSCHNV), KEY(CHANNV);
  KEY(Date0B15JV), KEY(Date0B15NV), KEY(NotGetOddsJV), KEY(NotGetOddsNV);
  // Through these entries a rebuild that is still owed can be known at the next start.
  KEY(UMImportFlg), KEY(RAImportFlg), KEY(SEImportFlg), KEY(SDImportFlg);
  KEY(HRImportFlg), KEY(HNImportFlg), KEY(SKImportFlg), KEY(CodeChangeUndoFlg);
  section.Kept({"FormMainTop", "FormMainLeft"}, 0);
  section.Kept({"FormMainHeight"}, 740);
  section.Kept({"FormMainWidth"}, 1024);
  section.Kept({"FormMainMaximize"}, true);
  KEY(ChildFormMaximize);
  section.Kept({"FormRaceBrowseHeight", "FormRaceBrowseWidth", "FormDenmaHeight", "FormDenmaWidth",
                "FormShushiKanriWin5Height", "FormShushiKanriWin5Width"},
               0);
  KEY(FormBakenSimulation), KEY(FormSeiseki), KEY(FormBakenNavi), KEY(FormShushiKanri);
  section.Kept({"DenmaCommentCellWidth"}, 200);
  section.Kept({"DenmaCommentCellHeight"}, 42);
}

void DisplayKeys(const Section& section, Settings& settings) {
  KEY(InbreedRowNum), KEY(AllInbreedRow), KEY(WakuColor), KEY(WakuFontWhite);
  // These keys end in letters, so the numbering array overload cannot serve: the five colours go
  // to MarkRankColorA to MarkRankColorE.
  for (char rank = 'A'; ColorValue & color : settings.MarkRankColor)
    section.Key(QString("MarkRankColor") + rank++, color);
  section.Kept({"TotalHyosuTansyo"}, 50);
  section.Kept({"TotalHyosuUmaren"}, 170);
  section.Kept({"TotalHyosuUmatan"}, 250);
  section.Kept({"TotalHyosuSanrenpuku"}, 400);
  section.Kept({"TotalHyosuSanrentan"}, 1600);
  section.Kept({"MainToolBarVisible", "RaceBrowseMainHassoJun", "DateChuoOnly", "DateChihoOnly"}, true);
  section.Kept({"RaceBrowseMainBikoRan"}, Byte{0});
  KEY(RaceBrowseDispArea), KEY(SortRaceBrowseIndex);
  section.Kept({"BachuHeikinTekichuRitsuHoshiki"}, Word{0});
  section.Kept({"BachuHeikinTekichuRitsuMulti"}, false);
  section.Kept({"DenmaPackTohyoKakeshiki"}, Byte{4});
  section.Kept({"SeisekiCommentHeight"}, Word{445});
  KEY(KakoRaceShowYY), KEY(KakoRaceShowMM), KEY(KakoRaceShowDD);
  KEY(ShushiKanriRaceHeight), KEY(OutputTextFileMaxRow);
}

void NavigationKeys(const Section& section, Settings& settings) {
  KEY(NaviHaibunType), KEY(NaviHaibunTanka), KEY(NaviHaibunTotalKingaku);
  KEY(NaviJokenOdds), KEY(NaviJokenOdds2), KEY(NaviJokenOddsRange);
  KEY(NaviNumber1), KEY(NaviNumber2), KEY(NaviJokenNumberRange);
  KEY(NaviDefaultHaibunTekiyo), KEY(NaviDefaultHaibunType);
  KEY(NaviDefaultHaibunTanka), KEY(NaviDefaultHaibunTotalKingaku);
  KEY(NaviHaibunTekichuRitsuKubun), KEY(NagashiMatome);
  // QString() makes these entries text, so whatever the file holds is written back unchanged.
  section.Kept({"NaviJokenTekichuRitsu", "NaviJokenKitaichi", "NaviJokenHyoukachi", "NaviJokenTekichuRitsu2",
                "NaviJokenKitaichi2", "NaviJokenHyoukachi2", "NaviJokenHeikinTekichuRitsuKeisu"},
               QString());
  section.Kept({"NaviJokenTekichuRitsuRange", "NaviJokenKitaichiRange", "NaviJokenHyoukachiRange",
                "NaviJokenHeikinTekichuRitsuEnabled"},
               false);
}

void FactorKeys(const Section& section, Settings& settings) {
  KEY(TaisyoRaceNum), KEY(DivSyukeiKeisu), KEY(SyukeiFacterIndex);
  // The factor's number ends each of its keys: SyukeiDataNum_1 belongs to FacterSyukei[0].
  // Reordering the array would give the factors each other's values.
  for (int number = 1; FacterSyukeiSettings & factor : settings.FacterSyukei) {
    const QString tail = "_" + QString::number(number++);
    section.DateRange("FacterSyukei", "YYYY", tail, factor.range);
    section.Key("FacterSyukeiDef" + tail, factor.FacterSyukeiDef);
    section.Key("SyukeiChakujun" + tail, factor.SyukeiChakujun);
    section.Key("SyukeiDataNum" + tail, factor.SyukeiDataNum);
  }
  KEY(HaigoFIndex), KEY(HaigoMIndex), KEY(ChokyosiBetu), KEY(HaigoBetu);
  section.DateRange("TvnrOutput", "YYYY", "", settings.TvnrOutput);
  KEY(TvnrOutputChkKetto), KEY(TvnrOutputChkInbreed), KEY(TvnrOutputChkUmaban), KEY(TvnrOutputChkKisyu);
  // BlendRatios pairs each key with a pointer to its member, so a weight added to that table is
  // carried without a change here.
  for (const BlendRatioSetting& blend : BlendRatios) section.Key(blend.key, settings.*blend.ratio);
}

// In the order in which a condition file holds them.
void SimulationJokenKeys(const Section& section, SimulationAreaKey areaKey, _SimulationJokenRec& joken) {
  // Takes a member of any type and leaves the choice of overload to Section: BabaJotai becomes
  // SimulationJokenBabaJotai1 to SimulationJokenBabaJotai4.
  const auto key = [&](const QString& name, auto& member) { section.Key("SimulationJoken" + name, member); };
  section.DateRange("SimulationJoken", "YY", "", joken.Date);
  // One member has two names. Reading with the wrong areaKey finds no entry under that name and
  // leaves the area at its default, 0.
  key(areaKey == SimulationAreaKey::Settings ? "JRAFlagIndex" : "TohyoAreaIndex", joken.TohyoAreaIndex);
  key("JomeiIndex", joken.JomeiIndex), key("TrackIndex", joken.TrackIndex);
  key("Kyori", joken.Kyori), key("KyoriRange", joken.KyoriRange), key("BabaJotai", joken.BabaJotai);
  key("ShubetsuIndex", joken.ShubetsuIndex), key("JokenIndex", joken.JokenIndex), key("JuryoIndex", joken.JuryoIndex);
  key("Tosu", joken.Tosu), key("TosuRange", joken.TosuRange), key("RaceNo", joken.RaceNo);
  // The favourite's number stands inside the name and the range's digit behind it: the upper odds
  // of the second favourite are SimulationJoken2banNinkiOdds2.
  for (int favourite = 1; TextRange & odds : joken.NinkiOdds) key(QString("%1banNinkiOdds").arg(favourite++), odds);
  key("KakeshikiIndex", joken.KakeshikiIndex);
  key("Odds", joken.Odds), key("OddsRange", joken.OddsRange), key("TaishobaIndex", joken.TaishobaIndex);
  for (int place = 1; _SimulationJokenRec::Uma & uma : joken.Umas) {
    // The underscore parts the place from the range's digit: Rank1_2 is the upper rank for first
    // place.
    const QString tail = QString::number(place++) + "_";
    key("Rank" + tail, uma.Rank), key("Percent" + tail, uma.Percent);
    key("TanshoNinki" + tail, uma.TanshoNinki), key("TanshoOdds" + tail, uma.TanshoOdds);
  }
  key("KingakuHaibunIndex", joken.KingakuHaibunIndex), key("HaibunKingaku", joken.HaibunKingaku);
  key("ShukeiTanniIndex", joken.ShukeiTanniIndex);
}

void SimulationKeys(const Section& section, Settings& settings) {
  SimulationJokenKeys(section, SimulationAreaKey::Settings, settings.SimulationJoken);
  section.ReadOnly("HaibunTekichuRitsuKubun", settings.HaibunTekichuRitsuKubun);
}

void ColumnWidthKeys(const Section& section, Settings& settings) {
  // Names and widths meet by position: the fifth, Kaime, has the default 178. A new column needs
  // the same index in both arrays, and a name too many would read past the widths.
  constexpr std::array Columns{"UkeNo",         "Time",     "Jomei",        "RaceNo",  "Kaime",
                               "Tensu",         "Tanka",    "KonyuKingaku", "Tekichu", "HaraimodoshiKingaku",
                               "HenkanKingaku", "BetShushi"};
  for (std::size_t i = 0; i < Columns.size(); ++i) {
    section.Key(QString("ColShushiKanriDetail") + Columns[i], settings.ColShushiKanriDetail[i]);
  }
  const QString win5 = "ColShushiKanriWin5Detail";
  section.Kept({win5 + "UkeNo", win5 + "Time", win5 + "Tensu", win5 + "Tanka", win5 + "Tekichu"}, Word{56});
  section.Kept({win5 + "Kaime"}, Word{178});
  section.Kept({win5 + "KonyuKingaku"}, Word{82});
  section.Kept({win5 + "ZanzonTensu"}, Word{72});
  section.Kept({win5 + "HaraimodoshiKingaku", win5 + "HenkanKingaku", win5 + "BetShushi"}, Word{96});
}

void IpatKeys(const Section& section, Settings& settings) {
  KEY(AutoZandakaKanri);
  // Of the IpatLatest entries only IpatLatestKanriDate has a member; the figures and the update
  // time are carried over from the file.
  section.Kept({"IpatLatestKaishiKingaku", "IpatLatestKonyuKingaku", "IpatLatestHaraimodoshiKingaku",
                "IpatLatestGendogaku", "IpatLatestKonyuKanouKensu"},
               Yen{0});
  section.Kept({"IpatLatestUpdateTime"}, QString());
  KEY(IpatLatestKanriDate);
}

void NarKeys(const Section& section, Settings& settings) {
  KEY(NARLatestKaishiKingaku), KEY(NARLatestKonyuKingaku), KEY(NARLatestHaraimodoshiKingaku), KEY(NARLatestGendogaku);
  KEY(NARLatestKonyuKanouKensu), KEY(NARLatestUpdateTime), KEY(NARLatestKanriDate);
  KEY(RakutenLoginName), KEY(RakutenLogoutName), KEY(RakutenVoteName), KEY(RakutenNyukinName);
}

void HostKeys(const Section& section, Settings& settings) {
  KEY(MakerHost), KEY(PartnerHost), KEY(BlogHost), KEY(IpatHost);
  KEY(CentralServiceHost), KEY(RegionalProviderHost), KEY(MemberHost);
}

void AdminKeys(const Section& section, Settings& settings) {
  // UploadPassword is copied as it stands, so it must already be in its protected form when
  // settings are written.
  KEY(AdminCode), KEY(UploadHost), KEY(UploadUser), KEY(UploadPassword);
}

#undef KEY

void CarryAllKeys(Settings& settings, const QDateTime& now, const platform::IniFile& source,
                  platform::IniFile* target) {
  SystemKeys({"System", source, target}, settings);
  Section("Database", source, target).Kept({"CommitKensuJV"}, Word{500});
  CurrentInformationKeys({"CurrentInformation", source, target}, settings);
  // Four tables and LatestDate share this section, so no key name may occur in two of them.
  const Section custom("CustomSetting", source, target);
  DisplayKeys(custom, settings);
  NavigationKeys(custom, settings);
  FactorKeys(custom, settings);
  SimulationKeys(custom, settings);
  // A month ago is written only while the file has no LatestDate. Nothing else in the tables
  // depends on `now`.
  custom.Kept({"LatestDate"}, TimeStamp(now.addMonths(-1)));
  ColumnWidthKeys({"ColWidths", source, target}, settings);
  IpatKeys({"Ipat", source, target}, settings);
  NarKeys({"NAR", source, target}, settings);
  HostKeys({"Hosts", source, target}, settings);
  AdminKeys({"Admin", source, target}, settings);
}

}  // namespace

Settings ReadSettings(const platform::IniFile& file, const QDateTime& now) {
  Settings settings;
  // A first start on the 20th gives stamps for the 13th. CHANNV is absent because its member has a
  // fixed default; Date0B15JV and Date0B15NV stay empty until the file supplies them.
  for (const auto stamp :
       {&Settings::TOKU, &Settings::RACE, &Settings::DIFN, &Settings::BLDN, &Settings::SLOP, &Settings::YSCH,
        &Settings::TCOV, &Settings::RCOV, &Settings::RACENV, &Settings::DIFNNV, &Settings::YSCHNV}) {
    settings.*stamp = TimeStamp(now.addDays(-7));
  }
  settings.IpatLatestKanriDate = settings.NARLatestKanriDate = now.date().addDays(-1);
  CarryAllKeys(settings, now, file, nullptr);
  return settings;
}

_SimulationJokenRec ReadSimulationJoken(const platform::IniFile& file, const char* section, SimulationAreaKey areaKey) {
  // A fresh record makes a missing key give its default, not a value from conditions loaded
  // earlier.
  _SimulationJokenRec joken;
  SimulationJokenKeys({section, file, nullptr}, areaKey, joken);
  return joken;
}

// `joken` is a copy because the shared table takes a changeable reference; with a target set, its
// members are only read.
void WriteSimulationJoken(_SimulationJokenRec joken, const char* section, SimulationAreaKey areaKey,
                          platform::IniFile& file) {
  SimulationJokenKeys({section, file, &file}, areaKey, joken);
}

// Taken by value because ReadOnly assigns to HaibunTekichuRitsuKubun on writing too; through a
// reference, that would change the caller's settings.
void WriteSettings(Settings settings, const QDateTime& now, platform::IniFile& file) {
  CarryAllKeys(settings, now, file, &file);
}

}  // namespace sorvane
