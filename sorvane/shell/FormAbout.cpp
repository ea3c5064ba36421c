/*
 * Shows the product version over a centred OK button in a box that keeps the size its layout asks
 * for, and logs its opening and the OK press.
 */
#include "sorvane/shell/FormAbout.h"

#include <QPushButton>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/import/ui/ProductPanel.h"
#include "sorvane/shell/Product.h"

namespace sorvane {

TfrmAbout::TfrmAbout(TErrorLog& log, QWidget* owner) : QDialog(owner) {
  setObjectName("frmAbout");
  setWindowTitle("バージョン情報");
  log.AddTagged(windowTitle(), "生成");

  auto* panel = new ProductPanel;
  panel->SetTexts({}, {}, ProductVersion);
  auto* btnOK = Named<QPushButton>("btnOK", "OK");
  // The lambda keeps a reference to the log, so the log must outlive the dialog.
  connect(btnOK, &QPushButton::clicked, this, [this, &log] {
    log.AddTagged(windowTitle(), "「OK」ボタン");
    accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(panel);
  layout->addLayout(RowOf({Stretch, btnOK, Stretch}));
}

}  // namespace sorvane
