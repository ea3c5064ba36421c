#include "tests/race/ModelFixture.h"

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"

namespace sorvane {
namespace {

FieldTexts WithDefaults(FieldTexts fields, const FieldTexts& defaults) {
  fields.insert(fields.begin(), defaults.begin(), defaults.end());
  return fields;
}

void CopyAncestor(Sjis& block, int from, int to) {
  if (std::max(from, to) >= PedigreeBlock::AncestorCount) return;
  const Field head = AncestorSlot::Id.Through(AncestorSlot::Name);
  block.Put(PedigreeBlock::Ancestor(to)[head], block[PedigreeBlock::Ancestor(from)[head]]);
  for (const int parent : {2, 3}) CopyAncestor(block, 2 * from + parent, 2 * to + parent);
}

}  // namespace

Sjis MakeRecord(SjisView type, int length, const FieldTexts& fields) {
  Sjis record = type + Sjis(length - type.size() - CrLf.size(), ' ') + CrLf;
  for (const auto& [field, text] : fields) record.Put(field, Sjis::FromText(text));
  return record;
}

Sjis MakeRaceRecord(SjisView type, int length, const RaceKey& race, FieldTexts fields) {
  const QString key = race.Bytes().ToText();
  return MakeRecord(type, length,
                    WithDefaults(std::move(fields), {{RaceHead::DataKubun, "7"},
                                                     {RaceHead::MakeDate, key},
                                                     {RaceHead::DateAndJo, key},
                                                     {RaceHead::RaceNum, key.right(2)}}));
}

Sjis MakePedigree(const std::vector<std::pair<int, int>>& sameHorse) {
  Sjis block(PedigreeBlock::Length, ' ');
  for (int k = 0; k < PedigreeBlock::AncestorCount; ++k) {
    block.PutNumber(PedigreeBlock::Ancestor(k)[AncestorSlot::Id], 1'000'000'000 + k);
    block.Put(PedigreeBlock::Ancestor(k)[AncestorSlot::Name], FormatSjis("A%d", k));
  }
  for (const auto& [from, to] : sameHorse) CopyAncestor(block, from, to);
  return block;
}

void ModelFixture::Store(RecordKind kind, SjisView record) {
  store.Merge(kind, record, [](SjisView, SjisView) { return true; });
}

void ModelFixture::AddRace(const RaceKey& key, int tosu, FieldTexts fields) {
  const FieldTexts defaults{
      {RA::TorokuTosu, Format("%.2d", tosu)}, {RA::TrackCode, "11"}, {RA::Kyori, "1600"}, {RA::HassoTime, "1540"}};
  Store(RecordKind::RA, MakeRaceRecord("RA", RA::Length, key, WithDefaults(std::move(fields), defaults)));
}

void ModelFixture::AddEntry(const RaceKey& key, int umaban, FieldTexts fields) {
  const FieldTexts defaults{{SE::Umaban, Format("%.2d", umaban)}, {SE::HorseId, HorseId(umaban)}, {SE::Age, "04"}};
  const Sjis record = MakeRaceRecord("SE", SE::Length, key, WithDefaults(std::move(fields), defaults));
  Store(RecordKind::SE, record);
  Store(RecordKind::SD, record);
}

void ModelFixture::AddField(const RaceKey& key, int tosu, const FieldTexts& raceFields) {
  AddRace(key, tosu, raceFields);
  for (int umaban = 1; umaban <= tosu; ++umaban) {
    AddEntry(key, umaban, {{SE::Wakuban, QString::number(WakubanOf(umaban, tosu))}});
  }
}

void ModelFixture::AddPastRun(int horse, int days, const QString& time, FieldTexts fields) {
  const RaceKey key{Today.date.addDays(-days), Today.joCode, 1};
  AddRace(key, 16);
  AddEntry(key, horse, WithDefaults(std::move(fields), {{SE::Time, time}}));
}

void ModelFixture::AddPedigree(const QString& horseId, SjisView block) {
  Sjis record = MakeRecord(
      "", StoredSK::Length,
      {{StoredSK::HorseId, horseId}, {StoredSK::Received, "SK120240101" + horseId}, {StoredSK::BirthYear, "2020"}});
  record.Put(StoredSK::Pedigree, block);
  Store(RecordKind::SK, record);
}

void ModelFixture::AddOdds(const RaceKey& key, const std::vector<std::pair<Kakeshiki, QStringList>>& items,
                           FieldTexts fields) {
  const int kind = OddsRecord::BlockOf(items.front().first).Kind;
  FieldTexts defaults;
  if (kind == 1) defaults.emplace_back(O1::SoldFlag.All(), "777");
  for (const auto& [type, texts] : items) {
    for (int i = 0; i < texts.size(); ++i) defaults.emplace_back(OddsRecord::BlockOf(type).Items[i], texts[i]);
  }
  Store(OddsKind(kind), MakeRaceRecord(FormatSjis("O%d", kind), OddsRecord::Lengths[kind - 1], key,
                                       WithDefaults(std::move(fields), defaults)));
}

void ModelFixture::WriteLines(const QString& path, const QStringList& lines) {
  RewriteFile(path, Sjis::FromText(lines.join("\r\n") + "\r\n"));
}

void ModelFixture::SetKijun(const QStringList& lines) {
  WriteLines(tables.KijunPath(), lines);
  tables.LoadKijunTime();
}

void ModelFixture::SetTable(Factor factor, const QStringList& lines) {
  WriteLines(tables.FactorPath(factor), lines);
  tables.LoadFactor(factor);
}

void ModelFixture::Load(TRace& model, const RaceKey& key) {
  model.ResetRace(key);
  EXPECT_EQ(model.LoadRaceInfoFromText(), Result::Ok);
  EXPECT_EQ(model.LoadDenmaInfo(), Result::Ok);
  EXPECT_EQ(model.LoadSokuhoRace(), Result::Ok);
  EXPECT_EQ(model.LoadSokuhoChange(), Result::Ok);
  model.AnalyzeRunners();
}

}  // namespace sorvane
