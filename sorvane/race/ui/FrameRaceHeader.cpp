/*
 * Builds the header's labels once and afterwards only changes their texts. LabelFor makes each
 * label that depends on the race and records it together with a pointer to the RaceHeaderTexts
 * member it shows, and Show walks through those pairs. A further text thus needs a LabelFor call
 * and a place in a layout, but no change to Show. Captions that stay the same are made by Caption
 * and are not recorded.
 */
#include "sorvane/race/ui/FrameRaceHeader.h"

#include <QGridLayout>

#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/race/RaceRows.h"

namespace sorvane {
namespace {

using Texts = RaceHeaderTexts;

// Enough for the texts beside it, so that what stands below does not move from race to race.
constexpr int PlateHeight = 70;

// Child widgets do not paint a ground of their own unless autoFillBackground is set. Palette roles
// are used in place of fixed colours, so the header follows the application's palette.
void Fill(QWidget& control, QPalette::ColorRole ground, QPalette::ColorRole ink) {
  control.setAutoFillBackground(true);
  control.setBackgroundRole(ground);
  control.setForegroundRole(ink);
}

QLabel* Caption(const char* name, const QString& text) {
  QLabel* caption = PlainLabel(name, text);
  SetFont(*caption, 11);
  return caption;
}

}  // namespace

TfraRaceHeader::TfraRaceHeader(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  QLabel* raceName = LabelFor(&Texts::raceName, "lblRaceName", 20, QFont::Bold);
  QLabel* joken = LabelFor(&Texts::joken, "lblJoken", 13);
  raceName->setWordWrap(true);
  joken->setWordWrap(true);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  // The middle column with race name and conditions takes all spare width; the number plate and
  // the facts keep theirs.
  grid->setColumnStretch(1, 1);
  grid->addWidget(MakeRaceNumber(), 0, 0, 3, 1);
  grid->addWidget(raceName, 0, 1);
  grid->addWidget(joken, 1, 1);
  grid->addWidget(MakeFacts(), 0, 2, 2, 1, Qt::AlignTop);
  // Spans the two columns right of the plate, below both the conditions and the facts.
  grid->addWidget(LabelFor(&Texts::syokin, "lblSyokin", 12), 2, 1, 1, 2);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Has to come after all labels are made, since Show reaches only those recorded so far.
  Show({});
}

void TfraRaceHeader::Show(const RaceHeaderTexts& texts) {
  // Trimming removes padding at both ends, which would otherwise shift centred and right-aligned
  // texts.
  for (const auto& [label, text] : labels_) label->setText((texts.*text).trimmed());
}

QLabel* TfraRaceHeader::LabelFor(QString Texts::*text, const char* name, int pixelSize, QFont::Weight weight) {
  QLabel* label = PlainLabel(name);
  SetFont(*label, pixelSize, weight);
  labels_.emplace_back(label, text);
  return label;
}

QWidget* TfraRaceHeader::MakeRaceNumber() {
  auto* plate = new QWidget;
  plate->setMinimumHeight(PlateHeight);
  Fill(*plate, QPalette::Highlight, QPalette::HighlightedText);
  QLabel* date = LabelFor(&Texts::kaisaiYMD, "lblKaisaiYMD", 12);
  QLabel* venue = LabelFor(&Texts::jomei, "lblJomei", 20, QFont::Bold);
  QLabel* number = LabelFor(&Texts::raceNo, "txtRaceNo", 36, QFont::Bold);
  // A plain label outside the recorded pairs, because its text is the same for every race.
  auto* unit = new QLabel("R");
  SetFont(*unit, 16, QFont::Bold);
  number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The plate keeps its width from race to race.
  number->setMinimumWidth(number->fontMetrics().horizontalAdvance("12"));
  venue->setMinimumWidth(venue->fontMetrics().horizontalAdvance("名古屋"));
  for (QLabel* label : {date, venue, number, unit}) label->setForegroundRole(QPalette::HighlightedText);

  auto* grid = new QGridLayout(plate);
  grid->setContentsMargins(10, 9, 10, 9);
  grid->setSpacing(2);
  grid->addWidget(date, 0, 0);
  grid->addWidget(venue, 1, 0);
  grid->addWidget(number, 0, 1, 2, 1);
  grid->addWidget(unit, 1, 2);
  return plate;
}

QWidget* TfraRaceHeader::MakeFacts() {
  const auto value = [this](QString Texts::*text, const char* name) { return LabelFor(text, name, 14, QFont::Bold); };
  // `widest` is a sample that is measured but never shown. The last caption comes from LabelFor,
  // unlike the other four, because its text changes with the race.
  const struct {
    QLabel* caption;
    QLabel* value;
    const char* widest;
  } facts[] = {
      {Caption("StaticText3", "発走"), value(&Texts::hassoTime, "txtHassoTime"), "00:00"},
      {Caption("StaticText4", "距離"), value(&Texts::kyoriString, "txtKyoriString"), "芝0000ｍ Aｺｰｽ"},
      {Caption("StaticText6", "頭数"), value(&Texts::tosu, "txtTosu"), "00頭"},
      {Caption("StaticText1", "天候"), value(&Texts::weather, "txtWeather"), "小雨"},
      {LabelFor(&Texts::babaCaption, "StaticText2", 11), value(&Texts::babaJotai, "txtBabaJotai"), "稍重"},
  };

  // The table's own colour shows between its cells as their rules.
  auto* table = new QWidget;
  Fill(*table, QPalette::Mid, QPalette::Text);
  auto* grid = new QGridLayout(table);
  // One pixel of margin and of spacing leaves the outer and inner rules visible.
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(1);
  for (int column = 0; const auto& fact : facts) {
    Fill(*fact.caption, QPalette::Midlight, QPalette::Text);
    Fill(*fact.value, QPalette::Base, QPalette::Text);
    fact.caption->setContentsMargins(0, 3, 0, 3);
    fact.value->setContentsMargins(5, 6, 5, 6);
    fact.caption->setAlignment(Qt::AlignCenter);
    fact.value->setAlignment(Qt::AlignCenter);
    // The extra 12 pixels cover the value's side margins of 5 each and leave 2 to spare.
    grid->setColumnMinimumWidth(column, fact.value->fontMetrics().horizontalAdvance(fact.widest) + 12);
    grid->addWidget(fact.caption, 0, column);
    // The increment belongs in this last use, as caption and value share one column.
    grid->addWidget(fact.value, 1, column++);
  }
  return table;
}

}  // namespace sorvane
