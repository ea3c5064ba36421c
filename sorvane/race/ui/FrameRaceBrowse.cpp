/*
 * Lists the races of an area or of a past day and has the race card show the selected one.
 * FillRaceList gives the card its race table and fills the list from that same table, so a line
 * number is also an index into it. Wherever code changes the list or its selection, the list's
 * signals are blocked and SelectRace loads the race by a direct call; a selection by the user
 * reaches the card through the signal.
 */
#include "sorvane/race/ui/FrameRaceBrowse.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/race/ui/FormKakoRaceShow.h"
#include "sorvane/race/ui/FrameDenma.h"

namespace sorvane {
namespace {

// The values of the setting SortRaceBrowseIndex.
enum SortOrder { ByRace, ByTime };

constexpr int LineHeight = 18;

}  // namespace

TfraRaceBrowse::TfraRaceBrowse(const Services& services, KaisaiList& kaisaiList, TfraDenma& card, QWidget* parent)
    : QWidget(parent),
      services_(services),
      raceList_(services, kaisaiList),
      card_(card),
      cboDispArea_(Named<QComboBox>("cboDispArea")),
      sortOrder_(new QButtonGroup(this)),
      listBoxRace_(Named<QListWidget>("ListBoxRace")) {
  setObjectName("fraRaceBrowse1");
  // The button ids are the SortOrder values, so a click delivers exactly the number that is stored
  // in the setting.
  sortOrder_->addButton(new QRadioButton("標準"), ByRace);
  sortOrder_->addButton(new QRadioButton("時刻"), ByTime);

  auto* rgrSortRaceBrowse = Named<QGroupBox>("rgrSortRaceBrowse", "表示順");
  rgrSortRaceBrowse->setLayout(RowOf({sortOrder_->button(ByRace), sortOrder_->button(ByTime)}));
  rgrSortRaceBrowse->layout()->setContentsMargins(4, 3, 2, 3);
  rgrSortRaceBrowse->layout()->setSpacing(0);
  cboDispArea_->setMinimumWidth(fontMetrics().horizontalAdvance("明日の中央・地方") + 28);
  // The list's own width hint is ignored. The panel, fixed in width, is sized by the area box and
  // the sort group and not by the race labels.
  listBoxRace_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  listBoxRace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 0, 4);
  column->setSpacing(4);
  column->addWidget(cboDispArea_);
  column->addWidget(rgrSortRaceBrowse);
  column->addWidget(listBoxRace_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

  // `activated`, like `idClicked` below, is sent only for the user's choice. Refilling the box or
  // checking a button from code therefore does not start another refresh.
  connect(cboDispArea_, &QComboBox::activated, this, &TfraRaceBrowse::cboDispAreaChange);
  connect(sortOrder_, &QButtonGroup::idClicked, this, &TfraRaceBrowse::rgrSortRaceBrowseClick);
  connect(listBoxRace_, &QListWidget::currentRowChanged, &card_, &TfraDenma::ShowRace);
  connect(&card_, &TfraDenma::RaceListOutdated, this, &TfraRaceBrowse::KeepShownRaceInNewList);
}

int TfraRaceBrowse::RaceCount() const { return listBoxRace_->count(); }

int TfraRaceBrowse::GetRaceIndex() const { return listBoxRace_->currentRow(); }

void TfraRaceBrowse::SelectRace(int index) {
  // Unblocked, a changed row would load the race through the signal and then again below, while an
  // unchanged row would send no signal at all. The direct call loads it exactly once in both
  // cases.
  const QSignalBlocker quiet(listBoxRace_);
  listBoxRace_->setCurrentRow(index);
  card_.ShowRace(index);
}

void TfraRaceBrowse::RefreshRaceList() {
  // The result is not needed here: the list is rebuilt whether or not the links are set up.
  SetUpLinksOf(ShownArea());
  SortFillAndShowFirst();
}

void TfraRaceBrowse::SortFillAndShowFirst() {
  // Any stored value other than ByTime counts as ByRace, so there is always a button to check.
  const SortOrder order = services_.config.SortRaceBrowseIndex == ByTime ? ByTime : ByRace;
  sortOrder_->button(order)->setChecked(true);
  if (order == ByTime)
    raceList_.SortKaisaiListByTime();
  else
    raceList_.SortKaisaiListByRace();
  raceList_.SetKaisaiFlags();
  FillRaceList();
  // With an empty list this loads nothing, as the card ignores an index outside its table;
  // FillRaceList has hidden the card by then.
  SelectRace(0);
}

// The past day while it is shown, else the area of the settings, which a look at a past day leaves as the user chose
// it.
QString TfraRaceBrowse::ShownArea() const {
  return raceList_.PastDate().isEmpty() ? services_.config.RaceBrowseDispArea : raceList_.PastDate();
}

// When the area of the settings has no races today, the fallback's are listed. The setting stays for a day that has.
void TfraRaceBrowse::FillRaceList() {
  const QStringList areas = raceList_.DispAreas();
  const QString wanted = ShownArea();
  const QString chosen = areas.contains(wanted) ? wanted : raceList_.FallbackArea();
  cboDispArea_->clear();
  cboDispArea_->addItems(areas);
  // If no area could be chosen, the index is -1 and the box shows no selection.
  cboDispArea_->setCurrentIndex(static_cast<int>(areas.indexOf(chosen)));

  card_.SetRaceTable(raceList_.RacesOf(chosen.isEmpty() ? wanted : chosen));
  const QSignalBlocker quiet(listBoxRace_);
  listBoxRace_->clear();
  for (const _DenmaRaceKey& race : card_.RaceTable())
    (new QListWidgetItem(race.Label(), listBoxRace_))->setSizeHint({0, LineHeight});
  card_.setVisible(RaceCount() > 0);
}

void TfraRaceBrowse::KeepShownRaceInNewList() {
  // Read before the refill, which clears the selection.
  const int line = GetRaceIndex();
  FillRaceList();
  if (card_.RaceIndex() < 0) return SelectRace(std::min(line, RaceCount() - 1));
  const QSignalBlocker quiet(listBoxRace_);
  // Only the selection moves. The card already shows this race, so it is not loaded again.
  listBoxRace_->setCurrentRow(card_.RaceIndex());
}

void TfraRaceBrowse::cboDispAreaChange() {
  const QString area = cboDispArea_->currentText();
  // Choosing the past day that is already listed needs no link. If the set-up fails, the setting
  // stays as it was and the refill below puts the box back.
  if (area != raceList_.PastDate() && SetUpLinksOf(area)) {
    services_.config.RaceBrowseDispArea = area;
    if (!raceList_.PastDate().isEmpty()) {
      // The past day has to end before the signal. Its receiver fetches the meeting list before
      // returning, so the refill below works on the new one.
      raceList_.EndPastDay();
      Q_EMIT KaisaiListNeeded();
    }
  }
  SortFillAndShowFirst();
}

bool TfraRaceBrowse::SetUpLinksOf(const QString& area) {
  const TConfig& config = services_.config;
  bool allSetUp = true;
  bool justSetUp = false;
  for (const LinkKind link : RaceList::LinksOfArea(area)) {
    const bool central = link == LinkKind::Central;
    // A reference into the settings, not a copy: the second test below must see what the receiver
    // of SetupNeeded has written there.
    const SetupState& state = central ? config.SetupKubunJRA : config.SetupKubunNAR;
    if (state == SetupState::SetUp) continue;
    Q_EMIT SetupNeeded(link);
    if (state != SetupState::SetUp)
      allSetUp = false;
    else if (central ? config.JVLinkInstalled : config.NVLinkUsable)
      justSetUp = true;
  }
  // Told once after the loop, so an area with two links brings up a single message.
  if (justSetUp)
    ShowInformation(this, "認証に成功しましたので詳細出馬表を表示します。\r\nソフトを再起動してください。");
  return allSetUp;
}

void TfraRaceBrowse::rgrSortRaceBrowseClick(int order) {
  // Stored first, because the refresh reads the order back from the settings.
  services_.config.SortRaceBrowseIndex = order;
  RefreshRaceList();
}

void TfraRaceBrowse::actKakoRaceShowExecute() {
  services_.log.AddTagged("メインフォーム", "「過去レース表示」起動");
  TfrmKakoRaceShow picker(services_, window());
  if (picker.exec() != QDialog::Accepted) return;
  try {
    // Inside the try, so that an exception from building or showing the day is logged and does not
    // escape into Qt's event loop.
    raceList_.BuildKaisaiListFromStore(picker.Date());
    RefreshRaceList();
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "FormMain - 過去レース表示", error.what());
  }
}

}  // namespace sorvane
