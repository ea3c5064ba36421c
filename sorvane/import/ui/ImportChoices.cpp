/*
 * Builds the page of import choices and turns them into an ImportPlan. The id of a mode button is
 * its ImportMode value and also the index of its group in groups_, so the checked id decides which
 * group is shown, what is checked and which parameters are taken. A newly checked button leads to
 * ShowShoriKubun(), which switches the group and emits ModeChanged. For a run, FindMistake() has
 * to be asked first, since TakePlan() relies on choices that passed it.
 */
#include "sorvane/import/ui/ImportChoices.h"

#include <span>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/import/StoredImport.h"

namespace sorvane {
namespace {

using Option = platform::DataLink::Option;

constexpr int DateLength = 8;
// Eight digits of date and six of time, as in 20240131093000.
constexpr int FromTimeLength = 14;
constexpr char SupplementSpec[] = "RCOV";

// The data spec and the control name can differ: DIFN has controls that end in DIFF. Rows are
// therefore looked up by dataSpec.
struct SpecChoice {
  const char* dataSpec;
  const char* name;  // ends the names of its controls
  const char* caption;
  bool checked;
};

// The regional link has the first two.
constexpr SpecChoice SpecChoices[]{
    {"RACE", "RACE", "レース情報", true},
    {"DIFN", "DIFF", "蓄積情報", true},
    {PedigreeSpec, "BLOD", "血統情報", true},
    {"SLOP", "SLOP", "坂路調教", false},
    {SupplementSpec, "RCOV", "蓄積系補てん情報", false},
};

std::span<const SpecChoice> ChoicesOf(LinkKind link) {
  // This takes entries from the front, so the order of the table counts: a new entry placed among
  // the first two would change what the regional link offers.
  return std::span(SpecChoices).first(link == LinkKind::Central ? std::size(SpecChoices) : 2);
}

QCheckBox* MakeCheckBox(const QString& name, const char* caption, bool checked) {
  auto* box = Named<QCheckBox>(qPrintable(name), caption);
  box->setChecked(checked);
  return box;
}

QLineEdit* MakeMaskedBox(const QString& name, const QString& mask) {
  auto* box = Named<QLineEdit>(qPrintable(name));
  // A 0 in a Qt mask accepts a digit but does not demand one, so a box can be left half filled.
  // FindMistakeIn() finds that by counting digits.
  box->setInputMask(mask + ";_");
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(mask + "000"));
  return box;
}

// Keeps the rows of a group together at its top left.
void PackRows(QGridLayout& grid) {
  // The stretch goes to the first unused row and column, so call this after the last widget has
  // been added.
  grid.setRowStretch(grid.rowCount(), 1);
  grid.setColumnStretch(grid.columnCount(), 1);
}

QGroupBox* MakeSabun() {
  auto* group = Named<QGroupBox>("grpSabun", "取得対象データ");
  auto* grid = new QGridLayout(group);
  grid->addWidget(PlainLabel("lblSabun", "最新処理以降に提供された差分データを対象とします。"));
  PackRows(*grid);
  return group;
}

}  // namespace

QString ImportChoices::SpecRow::FromTime() const {
  // text() includes the separators of the mask: 2024/01/31 and 09:30:00 become 20240131093000.
  // Unfilled places are missing from it, which makes the result shorter than FromTimeLength.
  QString digits = date->text() + time->text();
  return digits.removeIf([](QChar character) { return character < '0' || character > '9'; });
}

// NotGetOdds() is already called in the initializer list. It reads link_ and config_, which
// therefore have to stay declared ahead of the check boxes.
ImportChoices::ImportChoices(LinkKind link, const QString& version, TConfig& config)
    : link_(link),
      config_(config),
      modes_(new QButtonGroup(this)),
      edtSetupFromYY_(new TRightEdit("edtSetupFromYY", 4)),
      edtSetupFromMM_(new TRightEdit("edtSetupFromMM", 2)),
      chkOptionSetup_(MakeCheckBox("chkOptionSetup", "セットアップ・モード", false)),
      chkNotGetOdds_(MakeCheckBox("chkNotGetOdds", "オッズを取得しない", NotGetOdds())) {
  setObjectName("tabSettei");
  auto* left = new QVBoxLayout;
  left->addWidget(MakeShoriKubun(version));
  left->addWidget(chkNotGetOdds_);
  left->addWidget(chkOptionSetup_);
  left->addStretch();

  // The order must follow the ImportMode values. The set-up group is made even if an old regional
  // control gets no button for it, because without it the code change group would slip from index
  // 3 to 2.
  groups_ = {MakeSabun(), MakeKobetsuSettei(), MakeSetup()};
  if (link_ == LinkKind::Regional) groups_.push_back(MakeCodeChange());
  auto* row = new QHBoxLayout(this);
  row->addLayout(left);
  for (QGroupBox* group : groups_) row->addWidget(group, 1);

  connect(modes_, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
    // A change of mode toggles two buttons, the old one off and the new one on. Only the second
    // counts.
    if (chosen) ShowShoriKubun();
  });
  LoadTimestamps();
  // No button is checked before this point. It comes after the connection so that the first choice
  // already hides the other groups.
  SetMode(ImportMode::Differential);
}

// The check box is a child widget and is destroyed later, by the QWidget base, so it can still be
// read here. The settings must outlive the page.
ImportChoices::~ImportChoices() { NotGetOdds() = chkNotGetOdds_->isChecked(); }

bool& ImportChoices::NotGetOdds() const {
  return link_ == LinkKind::Central ? config_.NotGetOddsJV : config_.NotGetOddsNV;
}

QGroupBox* ImportChoices::MakeShoriKubun(const QString& version) {
  auto* group = Named<QGroupBox>("rgrShoriKubun", "処理区分");
  auto* column = new QVBoxLayout(group);
  const auto add = [&](ImportMode mode, const char* caption) {
    auto* button = new QRadioButton(caption);
    modes_->addButton(button, static_cast<int>(mode));
    column->addWidget(button);
  };
  add(ImportMode::Differential, "通常 （差分データ）");
  add(ImportMode::Individual, "個別設定 （メンテナンス）");
  // The versions are compared as text, character by character, not as numbers.
  if (link_ == LinkKind::Central || version >= NVSetupVersion) add(ImportMode::Setup, "セットアップ （年次指定）");
  if (link_ == LinkKind::Regional) add(ImportMode::CodeChange, "コード変更");
  return group;
}

QGroupBox* ImportChoices::MakeKobetsuSettei() {
  auto* group = Named<QGroupBox>("grpKobetsuSettei", "取得対象データ・開始日時 個別設定");
  auto* grid = new QGridLayout(group);
  for (const SpecChoice& choice : ChoicesOf(link_)) {
    const QString name = choice.name;
    kobetsuRows_.push_back({choice.dataSpec, MakeCheckBox("chkKobetsu" + name, choice.caption, choice.checked)});
    AddTimeBoxes(kobetsuRows_.back(), *grid, "edtKobetsuDate" + name, "edtKobetsuTime" + name);
  }
  PackRows(*grid);
  return group;
}

QGroupBox* ImportChoices::MakeSetup() {
  auto* group = Named<QGroupBox>("grpSetup", "取得対象データ");
  auto* column = new QVBoxLayout(group);
  for (const SpecChoice& choice : ChoicesOf(link_)) {
    // The conversion to QString makes this a comparison of characters; two plain pointers would be
    // compared by address.
    if (choice.dataSpec == QString(SupplementSpec)) continue;
    // These rows get no date and time boxes, as one starting month serves them all.
    // FindMistakeIn() passes over the null date.
    setupRows_.push_back(
        {choice.dataSpec, MakeCheckBox(QString("chkSetup") + choice.name, choice.caption, choice.checked)});
    column->addWidget(setupRows_.back().box);
  }
  edtSetupFromYY_->setText(QString::number(TraitsOf(link_).firstYear));
  edtSetupFromMM_->setText("1");
  column->addLayout(
      RowOf({new QLabel("開始年月："), edtSetupFromYY_, new QLabel("年"), edtSetupFromMM_, new QLabel("月"), Stretch}));
  column->addStretch();
  return group;
}

QGroupBox* ImportChoices::MakeCodeChange() {
  auto* group = Named<QGroupBox>("grpCodeChange", "取得対象データ");
  auto* grid = new QGridLayout(group);
  codeChangeRows_.push_back({CodeChangeSpec, MakeCheckBox("chkChangeCodeCHAN", "コード変更情報", true)});
  AddTimeBoxes(codeChangeRows_.back(), *grid, "edtDateCHAN", "edtTimeCHAN");
  PackRows(*grid);
  return group;
}

void ImportChoices::AddTimeBoxes(SpecRow& row, QGridLayout& grid, const QString& dateName, const QString& timeName) {
  row.date = MakeMaskedBox(dateName, "0000/00/00");
  row.time = MakeMaskedBox(timeName, "00:00:00");
  // An empty QGridLayout already counts one row, so the first boxes go into row 1.
  const int line = grid.rowCount();
  grid.addWidget(row.box, line, 0);
  grid.addWidget(row.date, line, 1);
  grid.addWidget(row.time, line, 2);
}

ImportMode ImportChoices::Mode() const { return static_cast<ImportMode>(modes_->checkedId()); }

QString ImportChoices::ModeText() const { return modes_->checkedButton()->text(); }

// The mode must have a button: button() returns null for one that MakeShoriKubun() left out.
// Setting the mode that is already chosen emits nothing.
void ImportChoices::SetMode(ImportMode mode) { modes_->button(static_cast<int>(mode))->setChecked(true); }

void ImportChoices::ShowShoriKubun() {
  for (QGroupBox* group : groups_) group->hide();
  groups_[modes_->checkedId()]->show();
  const bool offersOption = link_ == LinkKind::Central && Mode() == ImportMode::Individual;
  chkOptionSetup_->setVisible(offersOption);
  // Otherwise the tick would survive unseen and apply again on the next visit to the individual
  // mode.
  if (!offersOption) chkOptionSetup_->setChecked(false);
  // This goes last because a listener may call SetMode() from it, and the nested switch must find
  // this one finished.
  Q_EMIT ModeChanged();
}

void ImportChoices::LoadTimestamps() {
  for (const auto* rows : {&kobetsuRows_, &codeChangeRows_}) {
    for (const SpecRow& row : *rows) {
      const QString stamp = LastFileTimestamp(config_, link_, row.dataSpec);
      // The stamp 20240131093000 fills the boxes with 2024/01/31 and 09:30:00. An empty stamp
      // leaves both blank.
      row.date->setText(stamp.left(DateLength));
      row.time->setText(stamp.mid(DateLength));
    }
  }
}

std::optional<ImportChoices::Mistake> ImportChoices::FindMistake() const {
  switch (Mode()) {
    case ImportMode::Individual: return FindMistakeIn(kobetsuRows_);
    case ImportMode::Setup: return FindSetupMistake();
    case ImportMode::CodeChange: return FindMistakeIn(codeChangeRows_);
    default: return std::nullopt;
  }
}

std::optional<ImportChoices::Mistake> ImportChoices::FindMistakeIn(const std::vector<SpecRow>& rows) {
  if (std::ranges::none_of(rows, &QCheckBox::isChecked, &SpecRow::box))
    return Mistake{"取得対象データ種別が指定されていません", rows.front().box};
  for (const SpecRow& row : rows) {
    if (row.date && row.FromTime().size() != FromTimeLength) return Mistake{"日付・時刻の指定が不正です", row.date};
  }
  return std::nullopt;
}

std::optional<ImportChoices::Mistake> ImportChoices::FindSetupMistake() const {
  const int firstYear = TraitsOf(link_).firstYear;
  // The texts are checked before Number() is used on them, here and later in SetupParams().
  if (!IsNumeric(edtSetupFromYY_->text())) return Mistake{"開始年の指定が不正です", edtSetupFromYY_};
  if (!IsNumeric(edtSetupFromMM_->text())) return Mistake{"開始月の指定が不正です", edtSetupFromMM_};
  if (edtSetupFromYY_->Number() < firstYear)
    return Mistake{Format("開始年は%d年以降である必要があります", firstYear), edtSetupFromYY_};
  return FindMistakeIn(setupRows_);
}

ImportPlan ImportChoices::TakePlan() {
  ImportPlan plan{.mode = Mode(), .filter = {Wants("RACE"), Wants("DIFN"), Wants(PedigreeSpec)}};
  switch (plan.mode) {
    case ImportMode::Differential: plan.paras = SabunParams(link_); break;
    case ImportMode::Individual: plan.paras = KobetsuParams(); break;
    case ImportMode::Setup: plan.paras = {SetupParams()}; break;
    case ImportMode::CodeChange: plan.paras = {{CodeChangeSpec, codeChangeRows_.front().FromTime()}}; break;
  }
  // back() needs at least one entry, which in the individual mode is assured by FindMistake(). A
  // code change entry is kept for later individual runs; KobetsuParams() puts it at the end, so
  // such a run stores the same entry again.
  if (plan.paras.back().dataSpec == CodeChangeSpec) lastCodeChange_ = plan.paras.back();
  return plan;
}

std::vector<_ImportPara> ImportChoices::KobetsuParams() const {
  const Option option = chkOptionSetup_->isChecked() ? Option::Setup : Option::Normal;
  std::vector<_ImportPara> paras;
  for (const SpecRow& row : kobetsuRows_) {
    // The supplement keeps its own option even when the set-up box is ticked.
    if (row.box->isChecked())
      paras.push_back({row.dataSpec, row.FromTime(), row.dataSpec == SupplementSpec ? Option::Supplement : option});
  }
  if (lastCodeChange_) paras.push_back(*lastCodeChange_);
  return paras;
}

_ImportPara ImportChoices::SetupParams() const {
  // The first day of the month at midnight: year 1990 and month 4 give 19900401000000.
  _ImportPara para{.fromTime = Format("%d%.2d01000000", edtSetupFromYY_->Number(), edtSetupFromMM_->Number()),
                   .option = Option::Setup};
  for (const SpecRow& row : setupRows_) {
    // All specs share one request, their names strung together: RACE and SLOP give RACESLOP.
    if (row.box->isChecked()) para.dataSpec += row.dataSpec;
  }
  return para;
}

// In every mode, it is the individual mode's boxes that say which record types are taken.
bool ImportChoices::Wants(const QString& dataSpec) const {
  const auto row = std::ranges::find(kobetsuRows_, dataSpec, &SpecRow::dataSpec);
  // A spec without a row counts as not wanted, as the pedigree data does on the regional link.
  return row != kobetsuRows_.end() && row->box->isChecked();
}

}  // namespace sorvane
