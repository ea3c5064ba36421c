#include "sorvane/betting/ui/FormIpatNinshoCode.h"

#include <algorithm>

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"

namespace sorvane {
namespace {

constexpr std::array<const char*, IpatCodes.size()> CodeBoxNames{"edtInetID", "edtKanyushaNo", "edtAnshoNo",
                                                                 "edtParsNo"};
enum Column { UseColumn, NameColumn, FirstCodeColumn };

template <class Control>
Control* Numbered(const char* prefix, int number) {
  return Named<Control>((prefix + QByteArray::number(number)).constData());
}

}  // namespace

TfrmIpatNinshoCode::TfrmIpatNinshoCode(TConfig& config, QWidget* parent) : QDialog(parent), config_(config) {
  setObjectName("frmIpatNinshoCode");
  setWindowTitle("IPAT認証コード");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel("Label7", "使用するPAT認証コードを選択／入力して下さい"));
  layout->addLayout(MakeAccountTable());
  layout->addStretch();
  auto* btnOK = Named<QPushButton>("btnOK", "OK");
  auto* btnCancel = Named<QPushButton>("btnCancel", "キャンセル");
  layout->addLayout(RowOf({Stretch, btnOK, btnCancel}));
  btnOK->setDefault(true);
  setFixedSize(sizeHint().expandedTo({474, 283}));

  connect(btnOK, &QPushButton::clicked, this, &TfrmIpatNinshoCode::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowRows(ReadIpatAccounts());
  rows_.front().edtName->setFocus();
}

QGridLayout* TfrmIpatNinshoCode::MakeAccountTable() {
  auto* table = new QGridLayout;
  table->addWidget(new QLabel("使用"), 0, UseColumn, Qt::AlignBottom);
  table->addWidget(new QLabel("識別名（任意）"), 0, NameColumn, Qt::AlignBottom);
  for (int code = 0; code < std::ssize(IpatCodes); ++code)
    table->addWidget(new QLabel(IpatCodes[code].name), 0, FirstCodeColumn + code, Qt::AlignBottom);
  for (int number = 1; number <= IpatAccountCount; ++number) {
    const RowControls& row = rows_[number - 1] = MakeRow(number);
    table->addWidget(row.radUse, number, UseColumn, Qt::AlignHCenter);
    table->addWidget(row.edtName, number, NameColumn);
    for (int code = 0; code < std::ssize(IpatCodes); ++code)
      table->addWidget(row.edtCodes[code], number, FirstCodeColumn + code);
  }
  table->setColumnStretch(NameColumn, 1);
  table->setVerticalSpacing(10);
  return table;
}

TfrmIpatNinshoCode::RowControls TfrmIpatNinshoCode::MakeRow(int number) {
  RowControls row{Numbered<QRadioButton>("radUse", number), Numbered<QLineEdit>("edtName", number), {}};
  for (int code = 0; code < std::ssize(IpatCodes); ++code) {
    auto* box = row.edtCodes[code] = Numbered<QLineEdit>(CodeBoxNames[code], number);
    box->setMaxLength(IpatCodes[code].length);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(IpatCodes[code].length + 3, 'W')));
    if (IpatCodes[code].member != &_IpatAccount::AnshoNo) continue;
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("lineedit-password-character: 42");  // "*"
  }
  return row;
}

void TfrmIpatNinshoCode::ShowRows(const IpatAccountRows& rows) {
  for (int row = 0; row < IpatAccountCount; ++row) {
    const auto& [account, inUse] = rows[row];
    rows_[row].radUse->setChecked(inUse);
    rows_[row].edtName->setText(account.Name);
    for (int code = 0; code < std::ssize(IpatCodes); ++code)
      rows_[row].edtCodes[code]->setText(account.*IpatCodes[code].member);
  }
}

IpatAccountRows TfrmIpatNinshoCode::TypedRows() const {
  IpatAccountRows rows;
  for (int row = 0; row < IpatAccountCount; ++row) {
    auto& [account, inUse] = rows[row];
    inUse = rows_[row].radUse->isChecked();
    account.Name = rows_[row].edtName->text();
    for (int code = 0; code < std::ssize(IpatCodes); ++code)
      account.*IpatCodes[code].member = rows_[row].edtCodes[code]->text();
  }
  return rows;
}

void TfrmIpatNinshoCode::btnOKClick() {
  const IpatAccountRows rows = TypedRows();
  if (const std::optional<IpatAccountFault> fault = CheckIpatAccounts(rows)) {
    ShowError(this, fault->message);
    if (fault->code) rows_[fault->row].edtCodes[*fault->code]->setFocus();
    return;
  }
  if (std::ranges::none_of(rows, &StoredIpatAccount::inUse) &&
      !Confirm(this, "使用する口座が選択されていませんが終了しますか？", Buttons::YesNo))
    return;
  if (!StoreIpatAccounts(rows, config_)) return ShowError(this, "IPAT認証コードを保存できませんでした");
  accept();
}

bool EnsureIpatAccount(TConfig& config, QWidget* parent) {
  if (!config.IpatInetID.isEmpty()) return true;
  return TfrmIpatNinshoCode(config, parent).exec() == QDialog::Accepted && !config.IpatInetID.isEmpty();
}

}  // namespace sorvane
