/*
 * Joins the race card to the voting routes and the odds downloads. Votes arrive from the bet panel
 * as one line or from the navigation window as many, and both go through Place, which picks the
 * route by the race's venue. FetchOdds serves the navigation: it downloads, refreshes the card if
 * that is on the same race, and hands over a model of its own. A BusyCard blocks input during
 * both.
 */
#include "sorvane/betting/ui/BettingDesk.h"

#include "sorvane/betting/ui/FormBakenNavi.h"
#include "sorvane/betting/ui/FormIpatNinshoCode.h"
#include "sorvane/betting/ui/IpatBridge.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/RakutenRoute.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ui/BetPanel.h"
#include "sorvane/race/ui/FrameDenma.h"

namespace sorvane {
namespace {

// While one lives, the hourglass shows, and neither the main window nor any that it owns takes input.
class BusyCard {
 public:
  explicit BusyCard(TfraDenma& card) : card_(card) { card_.DisableControls(); }
  // As a destructor it also runs on an early return or an exception, so the card cannot stay
  // disabled.
  ~BusyCard() { card_.EnableControls(); }

 private:
  const WaitCursor waiting_;
  TfraDenma& card_;
};

}  // namespace

BettingDesk::BettingDesk(const Services& services, DataImports& imports, const ReferenceTables& tables, TfraDenma& card)
    : services_(services), imports_(imports), tables_(tables), card_(card) {
  auto* panel = new BetPanel(services, card);
  connect(panel, &BetPanel::VoteRequested, this, [this](RaceKey race, const Bet& bet, Yen stake) {
    // The panel votes one bet at a time; the array that wraps it lives until Place returns, which
    // the span needs.
    Place(race, std::array{BetLine{bet, stake}});
  });
  connect(panel, &BetPanel::TenkaiRequested, this, &BettingDesk::ShowNavigation);
}

// A window that is already open is used again and filled with the card's present race, so there is
// never a second one from here.
void BettingDesk::ShowNavigation() {
  auto* navigation = FindOpenWindow<TfrmBakenNavi>(card_);
  if (!navigation) navigation = new TfrmBakenNavi(services_, *this, &card_);
  navigation->RunBakenNavi(card_.Race());
  BringToFront(*navigation);
}

void BettingDesk::Place(const RaceKey& race, std::span<const BetLine> lines) {
  QWidget& mainWindow = *card_.window();
  // Asked before the BusyCard exists, while the main window, the parent of the question, still
  // takes input. Regional races go another way and need no IPAT account.
  if (!IsRegionalJo(race.joCode) && !EnsureIpatAccount(services_.config, &mainWindow)) return;
  const BusyCard busy(card_);
  const auto place = [&] {
    TTohyoKaime tohyo(services_);
    if (IsRegionalJo(race.joCode)) {
      RakutenRoute rakuten(imports_.regional);
      tohyo.TohyoNAR(race, lines, rakuten);
    } else {
      tohyo.TohyoIPAT(race, lines,
                      [&](SjisView request) { return IpatBetBridge(services_.config, mainWindow, request); });
    }
  };
  services_.log.Attempt("馬券ナビ - 投票", place, race.Detail());
}

// The BusyCard lasts through the download and both loads.
std::unique_ptr<TRace> BettingDesk::FetchOdds(const RaceKey& race) {
  const BusyCard busy(card_);
  if (!DownloadOdds(race)) return nullptr;
  // The card is touched only if it shows this race; the caller's model is loaded separately below,
  // so it does not depend on the card moving to another race.
  if (card_.Race().Key() == race && card_.Race().LoadOdds() == Result::Ok) card_.ShowOdds();
  auto model = std::make_unique<TRace>(services_, tables_);
  model->ResetRace(race);
  if (model->LoadOdds() != Result::Ok) return nullptr;
  return model;
}

bool BettingDesk::DownloadOdds(const RaceKey& race) {
  const bool regional = IsRegionalJo(race.joCode);
  // Each kind of venue has its own data link, and without it no download is tried. The warnings
  // are given here, so a caller has none to add for a failed download.
  if (!(regional ? services_.config.NVLinkUsable : services_.config.JVLinkInstalled)) {
    services_.messenger.Warn(regional ? "UmaConnがインストールされていません" : "JV-Linkがインストールされていません");
    return false;
  }
  const bool downloaded = imports_.OfJo(race.joCode).ImportRTData(OddsDataSpec, race.Bytes()) == Result::Ok;
  if (!downloaded) services_.messenger.Warn("オッズデータを取得できませんでした");
  return downloaded;
}

}  // namespace sorvane
