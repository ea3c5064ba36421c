// How the race model reads its odds, and what they say about the bet types on sale.
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

// The bet types that share the record O1.
constexpr std::array O1Types{Kakeshiki::Tansho, Kakeshiki::Fukusho, Kakeshiki::Wakuren};
constexpr char OnSale = '7';

const char* OperationOf(Kakeshiki type) {
  constexpr std::array Operations{"RaceClass - 単複枠オッズ読込", "RaceClass - 馬連オッズ読込",
                                  "RaceClass - ワイドオッズ読込", "RaceClass - 馬単オッズ読込",
                                  "RaceClass - ３連複オッズ読込", "RaceClass - ３連単オッズ読込"};
  return Operations.at(OddsRecord::BlockOf(type).Kind - 1);
}

bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }

int AllNines(Field field) {
  int nines = 0;
  for (int i = 0; i < field.length; ++i) nines = nines * 10 + 9;
  return nines;
}

// Nothing when one of the numbers is unreadable.
std::optional<Kumiban> ReadKumiban(const OddsRecord::Block& block, SjisView item) {
  std::array<int, MaxLegs> numbers{};
  for (int leg = 0; leg < block.Numbers.count; ++leg) {
    numbers[leg] = item[block.Numbers[leg]].ToInt(-1);
    if (numbers[leg] < 0) return std::nullopt;
  }
  return Kumiban{numbers[0], numbers[1], numbers[2]};
}

// The cell of an item whose odds field holds `odds`; nothing when the rest of it is unreadable.
std::optional<_OddsCell> ReadCell(Kakeshiki type, SjisView item, int odds) {
  const OddsRecord::Block& block = OddsRecord::BlockOf(type);
  _OddsCell cell{.odds = odds == 0 ? AllNines(block.Odds) : odds};
  if (type == Kakeshiki::Tansho) cell.ninki = item[block.Ninki].ToInt();
  if (type == Kakeshiki::Fukusho && odds != 0) {
    const int high = item[block.HighOdds].ToInt(-1);
    if (high < 0) return std::nullopt;
    cell = {.odds = (odds + high) / 2, .low = odds, .high = high};
  }
  return cell;
}

}  // namespace

Result TRace::LoadOdds() {
  for (const Kakeshiki type : AllKakeshiki) {
    odds_.Clear(type);
    oddsSold_[IndexOf(type)] = false;
  }
  if (LoadOddsRecord(O1Types) != Result::Ok) return Result::Failure;
  if (!HasOdds()) return Result::NoData;
  for (const Kakeshiki type : std::span(AllKakeshiki).subspan(O1Types.size())) {
    if (LoadOddsOfType(type) != Result::Ok) return Result::Failure;
  }
  return Result::Ok;
}

Result TRace::LoadOddsOfType(Kakeshiki type) { return IsOffered(type) ? LoadOddsRecord({&type, 1}) : Result::Failure; }

Result TRace::LoadOddsWithWin(Kakeshiki type) {
  if (!IsOffered(type)) return Result::Failure;
  // The win odds first, since loading their record notes afresh what it says was sold, also of a type of it that was
  // found damaged.
  const std::array types{Kakeshiki::Tansho, type};
  if (OddsRecord::BlockOf(type).Kind == OddsRecord::BlockOf(Kakeshiki::Tansho).Kind) {
    return LoadOddsRecord(std::span(types).first(type == Kakeshiki::Tansho ? 1 : 2));
  }
  if (LoadOddsRecord(std::span(types).first(1)) == Result::Failure) return Result::Failure;
  return LoadOddsRecord(std::span(types).last(1));
}

Result TRace::LoadOddsRecord(std::span<const Kakeshiki> types) try {
  const int kind = OddsRecord::BlockOf(types.front()).Kind;
  for (const Kakeshiki type : types) odds_.Clear(type);
  // Until the record says otherwise; reading it may fail.
  NoteSale(types.front(), {});
  const Record record = services_.store.Find(OddsKind(kind), key_.Bytes());
  NoteSale(types.front(), record);
  if (kind == 1 && !HasOdds()) return Result::Ok;

  for (const Kakeshiki type : types) {
    if (!oddsSold_[IndexOf(type)]) continue;
    const Repeated& items = OddsRecord::BlockOf(type).Items;
    for (int i = 0; i < items.count; ++i) {
      const SjisView item = record[items[i]];
      if (SetOddsItem(type, item)) continue;
      oddsSold_[IndexOf(type)] = false;
      services_.log.LogError(Result::Exception, OperationOf(type), "オッズの値が不正です",
                             key_.Detail() + "\r\n" + item.ToText());
      if (type == Kakeshiki::Tansho) return Result::Failure;
    }
  }
  return Result::Ok;
} catch (const std::exception& error) {
  services_.log.LogError(Result::Exception, OperationOf(types.front()), DescribeException(error), key_.Detail());
  return Result::Failure;
}

void TRace::NoteSale(Kakeshiki type, SjisView record) {
  if (OddsRecord::BlockOf(type).Kind != 1) {
    oddsSold_[IndexOf(type)] = !record.empty();
    return;
  }
  for (int i = 0; i < O1::SoldFlag.count; ++i) oddsSold_[i] = record.Byte(O1::SoldFlag[i]) == OnSale;
  oddsKubun_ = record.Byte(O1::DataKubun);
}

bool TRace::SetOddsItem(Kakeshiki type, SjisView item) {
  const OddsRecord::Block& block = OddsRecord::BlockOf(type);
  if (!IsDigit(item.Byte(block.Numbers[0]))) return true;
  // Dashes or stars stand for the odds of a scratched horse.
  const int odds = item[block.Odds].ToInt(-1);
  if (odds < 0) return true;

  const auto kumiban = ReadKumiban(block, item);
  const auto cell = ReadCell(type, item, odds);
  if (!kumiban || !cell) return false;
  const bool unused = *kumiban == Kumiban();
  if (!unused && !odds_.Set(type, *kumiban, *cell)) {
    LogOutOfRange("LoadOdds", type == Kakeshiki::Wakuren ? "枠番" : "馬番", item[block.Numbers.All()].ToText());
  }
  return true;
}

bool TRace::IsKakeshikiSold(Kakeshiki type) const {
  if (!IsOffered(type)) return false;
  if (HasOdds()) return oddsSold_[IndexOf(type)];

  // In small fields 馬連 took the place of 枠連 in 2005.
  constexpr int Obihiro = 83;
  const bool largeField = Tosu() > WakuCount;
  switch (type) {
    case Kakeshiki::Wakuren: return largeField || key_.date.year() < 2005;
    case Kakeshiki::Umaren: return largeField || key_.date.year() >= 2005;
    case Kakeshiki::Wide: return key_.joCode != Obihiro;
    default: return true;
  }
}

}  // namespace sorvane
