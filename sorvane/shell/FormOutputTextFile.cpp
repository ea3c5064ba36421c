/*
 * Fills the box with the stored row limit and writes it back when the dialog finishes, while the
 * execute button accepts only numeric text.
 */
#include "sorvane/shell/FormOutputTextFile.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/shell/DialogParts.h"

namespace sorvane {

TfrmOutputTextFile::TfrmOutputTextFile(TConfig& config, QWidget* owner)
    : QDialog(owner), edtMaxRow_(new TRightEdit("edtMaxRow", 6, TRightEdit::DigitsAndPoint)) {
  setObjectName("frmOutputTextFile");
  setWindowTitle("テキストファイル出力");
  edtMaxRow_->setText(QString::number(config.OutputTextFileMaxRow));
  // QDialog emits finished for accept and reject alike. The handler holds the settings by
  // reference, so they must outlive the dialog.
  connect(this, &QDialog::finished, this, [this, &config] { config.OutputTextFileMaxRow = edtMaxRow_->Number(20); });

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addStrut(260);  // room for the caption
  layout->addLayout(RowOf({new QLabel("最大出力行数"), edtMaxRow_, Stretch}));
  layout->addLayout(ConfirmRow(*this, "btnExecute", "実行", [this] { btnExecuteClick(); }));
}

void TfrmOutputTextFile::btnExecuteClick() {
  // Returning before accept keeps the dialog open for a correction.
  if (!IsNumeric(edtMaxRow_->text())) return RefuseInput(*edtMaxRow_, "入力された値が不正です");
  accept();
}

}  // namespace sorvane
