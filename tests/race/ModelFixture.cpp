/*
 * Builds the records that the race tests read and puts them into the sandbox's store. The Add
 * methods start from a record with defaults and lay the caller's fields over it last, so a test
 * can override nearly anything. Tables are written to their files and loaded again at once, and
 * Load then runs the model's loading steps over whatever was stored.
 */
#include "tests/race/ModelFixture.h"

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"

namespace sorvane {
namespace {

// The parents of ancestor k are 2k + 2 and 2k + 3. Copying 6 to 22 therefore also copies 14 to 46
// and 15 to 47, and stops there, since 30 would go to 94, past the last ancestor.
void CopyAncestor(Sjis& block, int from, int to) {
  if (std::max(from, to) >= PedigreeBlock::AncestorCount) return;
  const Field head = AncestorSlot::Id.Through(AncestorSlot::Name);
  block.Put(PedigreeBlock::Ancestor(to)[head], block[PedigreeBlock::Ancestor(from)[head]]);
  for (const int parent : {2, 3}) CopyAncestor(block, 2 * from + parent, 2 * to + parent);
}

}  // namespace

std::string KeyText(const RaceKey& key) { return std::string(key.Bytes().Bytes()); }

Sjis MakePedigree(const std::vector<std::pair<int, int>>& sameHorse) {
  Sjis block(PedigreeBlock::Length, ' ');
  for (int k = 0; k < PedigreeBlock::AncestorCount; ++k) {
    block.PutNumber(PedigreeBlock::Ancestor(k)[AncestorSlot::Id], 1'000'000'000 + k);
    block.Put(PedigreeBlock::Ancestor(k)[AncestorSlot::Name], FormatSjis("A%d", k));
  }
  // The pairs are applied in order, so a later copy takes along what an earlier one has changed.
  for (const auto& [from, to] : sameHorse) CopyAncestor(block, from, to);
  return block;
}

void ModelFixture::AddRace(const RaceKey& key, int tosu, FieldTexts fields) {
  Sjis record =
      RaceRecord(RecordKind::RA, KeyText(key), {{RA::TrackCode, "11"}, {RA::Kyori, "1600"}, {RA::HassoTime, "1540"}});
  record.PutNumber(RA::TorokuTosu, tosu);
  PutRecord(store, With(record, fields));
}

void ModelFixture::AddEntry(const RaceKey& key, int umaban, FieldTexts fields) {
  PutRecord(store, RunnerRecord(KeyText(key), umaban, HorseId(umaban), fields));
}

void ModelFixture::AddField(const RaceKey& key, int tosu, FieldTexts raceFields) {
  AddRace(key, tosu, raceFields);
  for (int umaban = 1; umaban <= tosu; ++umaban) {
    AddEntry(key, umaban, {{SE::Wakuban, std::to_string(WakubanOf(umaban, tosu))}});
  }
}

void ModelFixture::AddPastRun(int horse, int days, const char* time, FieldTexts fields) {
  // The run is race 1 at Today's venue, counted back from Today even if the test loads another
  // race. The horse's number also serves as its number in that race.
  const RaceKey key{Today.date.addDays(-days), Today.joCode, 1};
  AddRace(key, 16);
  PutRecord(store, With(RunnerRecord(KeyText(key), horse, HorseId(horse), {{SE::Time, time}}), fields));
}

void ModelFixture::AddHorse(const std::string& horseId, FieldTexts fields) {
  PutRecord(store, With(NewRecord(RecordKind::UM, {{UM::HorseId, horseId}}), fields));
}

void ModelFixture::AddPedigree(const std::string& horseId, SjisView block) {
  Sjis record = PedigreeRecord(horseId);
  record.Put(StoredSK::Pedigree, block);
  PutRecord(store, record);
}

void ModelFixture::AddOdds(const RaceKey& key, const std::vector<std::pair<Kakeshiki, QStringList>>& items,
                           FieldTexts fields) {
  // The first bet type decides the record kind, so `items` must not be empty.
  const RecordKind kind = OddsKind(OddsRecord::BlockOf(items.front().first).Kind);
  Sjis record = RaceRecord(kind, KeyText(key));
  if (kind == RecordKind::O1) record.Put(O1::SoldFlag.All(), "777");
  for (const auto& [type, texts] : items) {
    for (int i = 0; i < texts.size(); ++i) record.Put(OddsRecord::BlockOf(type).Items[i], Sjis::FromText(texts[i]));
  }
  PutRecord(store, With(record, fields));
}

void ModelFixture::WriteLines(const QString& path, const QStringList& lines) {
  RewriteFile(path, Sjis::FromText(lines.join("\r\n") + "\r\n"));
}

void ModelFixture::SetKijun(const QStringList& lines) {
  // The file has to be written before the table is loaded from it.
  WriteLines(tables.KijunPath(), lines);
  tables.LoadKijunTime();
}

void ModelFixture::SetTable(Factor factor, const QStringList& lines) {
  WriteLines(tables.FactorPath(factor), lines);
  tables.LoadFactor(factor);
}

// All four loading steps must return Ok here, so a test that expects another result calls the
// steps itself. The runners are analysed last, when the entries and the late changes are in.
void ModelFixture::Load(TRace& model, const RaceKey& key) {
  model.ResetRace(key);
  EXPECT_EQ(model.LoadRaceInfoFromText(), Result::Ok);
  EXPECT_EQ(model.LoadDenmaInfo(), Result::Ok);
  EXPECT_EQ(model.LoadSokuhoRace(), Result::Ok);
  EXPECT_EQ(model.LoadSokuhoChange(), Result::Ok);
  model.AnalyzeRunners();
}

}  // namespace sorvane
