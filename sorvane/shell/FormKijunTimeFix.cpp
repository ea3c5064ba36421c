/*
 * Shows the reference times in a grid whose time column can be edited, with controls to add,
 * delete and save rows. KijunTimeEditor holds the data and decides what is accepted; the dialog
 * passes it the input and redraws from its rows. A grid row number is used directly as the
 * editor's row number, so the grid must keep the order of Rows(). Edited times go to the editor at
 * once, while adding and deleting rebuild the grid through ShowRows.
 */
#include "sorvane/shell/FormKijunTimeFix.h"

#include <QComboBox>
#include <QPushButton>

#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

// These indexes must follow the column list in the constructor and the order of the texts in
// ShowRows.
constexpr int TimeColumn = 3;
constexpr int OriginColumn = 4;
constexpr QColor PaleYellow(255, 255, 204);

}  // namespace

TfrmKijunTimeFix::TfrmKijunTimeFix(const Services& services, ReferenceTables& tables, QWidget* owner)
    : QDialog(owner),
      editor_(services, tables),
      grdKijunTimeFix_(
          new Grid("grdKijunTimeFix",
                   {{"競馬場", 68, Qt::AlignLeft},
                    {"トラック", 72, Qt::AlignLeft},
                    {"距離", 54, Qt::AlignRight},
                    {.title = "タイム", .width = 58, .alignment = Qt::AlignRight, .editable = true, .bold = true},
                    {"登録元", 58, Qt::AlignLeft}})),
      cboJomei_(Named<QComboBox>("cboJomei")),
      cboTrack_(Named<QComboBox>("cboTrack")),
      edtKyori_(new TRightEdit("edtKyori", 4)) {
  setObjectName("frmKijunTimeFix");
  setWindowTitle("基準タイム修正");
  cboJomei_->addItems(KijunTimeEditor::JoNames());
  cboTrack_->addItems(KijunTimeEditor::TrackNames());
  grdKijunTimeFix_->StretchColumn(1);

  GridModel& cells = grdKijunTimeFix_->Cells();
  // This limits the length alone. Content is a matter for Save, which can name a bad row.
  cells.SetValidator([](int, int, const QString& time) { return time.size() <= 4; });
  // The origin cell changes to the user's mark right away, without a full redraw that would
  // disturb the editing position.
  connect(&cells, &GridModel::CellEdited, this, [this, &cells](int row, int column) {
    editor_.SetTime(row, cells.Text(row, column));
    cells.SetText(row, OriginColumn, "利用者");
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grdKijunTimeFix_);
  layout->addLayout(RowOf({cboJomei_, cboTrack_, edtKyori_, new QLabel("m"), Stretch,
                           MakeButton("btnTsuika", "追加", &TfrmKijunTimeFix::btnTsuikaClick)}));
  layout->addLayout(RowOf({MakeButton("btnDelete", "削除", &TfrmKijunTimeFix::btnDeleteClick), Stretch,
                           MakeButton("btnToroku", "登録", &TfrmKijunTimeFix::btnTorokuClick),
                           MakeButton("btnClose", "閉じる", &TfrmKijunTimeFix::reject)}));
  resize(400, 520);

  editor_.Load();
  ShowRows();
}

// Qt sends Esc and the title bar's close button here, and btnClose is connected here too, so one
// question covers them. When the answer is no, the dialog simply stays open.
void TfrmKijunTimeFix::reject() {
  if (editor_.ConfirmClose()) QDialog::reject();
}

QWidget* TfrmKijunTimeFix::MakeButton(const char* name, const QString& caption, void (TfrmKijunTimeFix::*click)()) {
  auto* button = Named<QPushButton>(name, caption);
  button->setAutoDefault(false);  // Enter belongs to the grid
  connect(button, &QPushButton::clicked, this, click);
  return button;
}

// Call this after the editor's list has changed and before FocusTime, which takes its cell from
// the rebuilt rows.
void TfrmKijunTimeFix::ShowRows() {
  GridModel& cells = grdKijunTimeFix_->Cells();
  std::vector<QStringList> texts;
  for (const KijunRow& row : editor_.Rows())
    texts.push_back({row.JoText(), row.TrackText(), row.KyoriText(), row.time, row.own ? "利用者" : "配信"});
  cells.SetRows(texts);
  for (int row = 0; row < cells.rowCount(); ++row) cells.SetColors(row, TimeColumn, PaleYellow);
  grdKijunTimeFix_->WidenColumnsToTexts();
}

void TfrmKijunTimeFix::FocusTime(int row) {
  const QModelIndex cell = grdKijunTimeFix_->Cells().index(row, TimeColumn);
  grdKijunTimeFix_->setCurrentIndex(cell);
  grdKijunTimeFix_->scrollTo(cell);
  grdKijunTimeFix_->setFocus();
}

// NoData puts the cursor in the distance box, and other failures leave the screen as it is. After
// Ok the last row gets the focus, so the editor is expected to append what it adds.
void TfrmKijunTimeFix::btnTsuikaClick() {
  const Result result = editor_.Add(cboJomei_->currentText(), cboTrack_->currentText(), edtKyori_->text());
  if (result == Result::NoData) edtKyori_->setFocus();
  if (result != Result::Ok) return;
  ShowRows();
  FocusTime(grdKijunTimeFix_->Cells().rowCount() - 1);
}

void TfrmKijunTimeFix::btnDeleteClick() {
  const int row = grdKijunTimeFix_->currentIndex().row();
  if (row < 0) return;
  // The whole row is highlighted before Delete is called, so the user sees which one is meant.
  // Delete may return false, and then nothing is redrawn.
  grdKijunTimeFix_->selectRow(row);
  if (!editor_.Delete(row)) return;
  ShowRows();
  // The focus stays on the row that moved up, or goes to the new last one: deleting row 4 of rows
  // 0 to 4 gives min(4, 3) = 3. When the only row goes, the result is -1, which is no cell.
  FocusTime(std::min(row, grdKijunTimeFix_->Cells().rowCount() - 1));
}

void TfrmKijunTimeFix::btnTorokuClick() {
  const KijunTimeEditor::SaveOutcome outcome = editor_.Save();
  // The two parts of the outcome are looked at separately. The dialog stays open after a save, so
  // Saved can be emitted several times in one session.
  if (outcome.badRow) FocusTime(*outcome.badRow);
  if (outcome.saved) Q_EMIT Saved();
}

}  // namespace sorvane
