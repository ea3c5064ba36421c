/*
 * Drives the dialog for the IPAT accounts as a user would, typing rows, choosing one and pressing
 * OK, and checks what reaches the config and the per-user store. Message boxes are answered and
 * recorded by a helper, so a test reads them afterwards. Opening the dialog anew shows what was
 * really stored.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "sorvane/betting/ui/FormIpatNinshoCode.h"
#include "sorvane/betting/ui/IpatBridge.h"
#include "sorvane/foundation/Files.h"
#include "tests/platform/OwnUserFolder.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

const QStringList Complete{"ABCD1234", "12345678", "1111", "2222"};

class IpatNinshoCodeTest : public testing::Test, protected Sandbox {
 protected:
  IpatNinshoCodeTest() { Open(); }

  void Open() {
    dialog = std::make_unique<TfrmIpatNinshoCode>(config, nullptr);
    dialog->show();
  }
  QLineEdit& Box(const QString& name) const { return *dialog->findChild<QLineEdit*>(name); }
  // Codes go in the order of the names, with the row number appended. A shorter list leaves the
  // remaining boxes as they were.
  void TypeRow(int number, const QStringList& codes) {
    const QStringList names{"edtInetID", "edtKanyushaNo", "edtAnshoNo", "edtParsNo"};
    for (int code = 0; code < codes.size(); ++code) Box(names[code] + QString::number(number)).setText(codes[code]);
  }
  void Click(const char* name) { dialog->findChild<QAbstractButton*>(name)->click(); }

  // Declared before the dialog, so the user folder is in place when the constructor opens it and
  // outlives it at the end.
  platform::OwnUserFolder userFolder;
  BoxAnswerer boxes;
  std::unique_ptr<TfrmIpatNinshoCode> dialog;
};

TEST_F(IpatNinshoCodeTest, TheChosenRowBecomesActiveAndAllRowsComeBack) {
  TypeRow(1, Complete);
  TypeRow(4, {"WXYZ9876", "87654321", "3333", "4444"});
  // The comma and the quotes must survive being stored and read back.
  Box("edtName4").setText("即PAT, \"週末\"");
  Click("radUse4");
  Click("btnOK");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(std::tuple(config.IpatAccountNo, config.IpatInetID, config.IpatAnshoNo), std::tuple(4, "WXYZ9876", "3333"));

  Open();
  EXPECT_EQ(Box("edtName4").text(), "即PAT, \"週末\"");
  EXPECT_EQ(Box("edtParsNo1").text(), "2222");
  EXPECT_EQ(Box("edtAnshoNo1").displayText(), "****");
  EXPECT_TRUE(dialog->findChild<QAbstractButton*>("radUse4")->isChecked());
}

TEST_F(IpatNinshoCodeTest, AFaultyRowKeepsTheDialogOpenAndStoresNothing) {
  // Only the first fault of a row is told: the first case also lacks its second code. Full-width
  // digits are refused although there are four of them. An empty row is faulty here because it is
  // the chosen one.
  const std::tuple<QStringList, QString, QString> cases[] = {
      {{"ABCD123", "", "1111", "2222"}, "INET-IDは8文字でなければなりません", "edtInetID2"},
      {{"ABCD1234", "", "", ""}, "加入者番号は8文字でなければなりません", "edtKanyushaNo2"},
      {{"ABCD1234", "12345678", "１１１１", "2222"}, "暗証番号は4文字でなければなりません", "edtAnshoNo2"},
      {{"ABCD1234", "12345678", "1111", "222"}, "P-ARS番号は4文字でなければなりません", "edtParsNo2"},
      {{"", "", "", ""}, "選択された口座の項目に不備があります", "edtParsNo2"},
  };
  TypeRow(1, Complete);
  Click("radUse2");
  for (const auto& [codes, message, focus] : cases) {
    TypeRow(2, codes);
    Click("btnOK");
    // Emptied after each case, so a message left over from an earlier one cannot satisfy the next.
    EXPECT_EQ(std::exchange(boxes.shown, {}), QStringList{message});
    EXPECT_EQ(dialog->focusWidget()->objectName(), focus);
  }
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(ReadIpatAccounts()[0].account, _IpatAccount());
}

TEST_F(IpatNinshoCodeTest, AFailureToStoreIsShownAndChangesNothing) {
  // A folder where the value's file belongs makes storing it fail.
  EnsureFolder(userFolder.Path("values/IPATCODE3"));
  TypeRow(1, Complete);
  Click("radUse1");
  Click("btnOK");
  EXPECT_EQ(boxes.shown, QStringList{"IPAT認証コードを保存できませんでした"});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(config.IpatInetID, "");
  EXPECT_FALSE(ReadIpatAccounts()[0].inUse);
}

TEST_F(IpatNinshoCodeTest, LeavingWithoutAChosenAccountTakesAYes) {
  config.IpatInetID = "FORMERID";
  TypeRow(1, Complete);
  // The single No serves the first click; the second click then goes through and clears the former
  // ID.
  boxes.answers = {QMessageBox::No};
  Click("btnOK");
  EXPECT_TRUE(dialog->isVisible());
  Click("btnOK");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(config.IpatInetID, "");

  QWidget window;
  // Set before the call, because the bridge opens the dialog itself when no account is active.
  boxes.onDialog = [](QDialog& again) { again.findChild<QAbstractButton*>("btnOK")->click(); };
  EXPECT_EQ(SokuPatNyukinBridge(config, window), -900) << "OK without an account is no account";
}

}  // namespace
}  // namespace sorvane
