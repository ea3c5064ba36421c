#include <windows.h>

#include <gmock/gmock.h>
#include <oleauto.h>

#include <functional>

#include <QStringList>
#include <QUuid>

#include "platform/DataLink.h"
#include "platform/System.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A control, and its own factory, that knows every name, notes each call and answers as the test says.
class ScriptedControl : public IDispatch, public IClassFactory {
 public:
  QString lastCall;  // "Name(first,second,&)", with "&" for an argument by reference; "#2()" for a property
  std::function<HRESULT(std::vector<VARIANT>& arguments, VARIANT& answer)> script;

  STDMETHODIMP QueryInterface(REFIID id, void** out) override {
    *out = nullptr;
    if (id == IID_IUnknown || id == IID_IDispatch) *out = static_cast<IDispatch*>(this);
    if (id == IID_IClassFactory) *out = static_cast<IClassFactory*>(this);
    return *out ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** out) override { return QueryInterface(id, out); }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
    *id = FirstMethod + static_cast<DISPID>(names_.size());
    names_ << QString::fromWCharArray(*names);
    return S_OK;
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* given, VARIANT* answer, EXCEPINFO*, UINT*) override {
    std::vector<VARIANT> arguments(std::reverse_iterator(given->rgvarg + given->cArgs),
                                   std::reverse_iterator(given->rgvarg));
    QStringList texts;
    for (const VARIANT& argument : arguments) {
      texts << (argument.vt == VT_BSTR ? QString::fromWCharArray(argument.bstrVal)
                : argument.vt == VT_I4 ? QString::number(argument.lVal)
                                       : "&");
    }
    lastCall = names_.value(id - FirstMethod, '#' + QString::number(id)) + '(' + texts.join(',') + ')';
    answer->vt = VT_I4;
    answer->lVal = 0;
    return script ? script(arguments, *answer) : S_OK;
  }

 private:
  static constexpr DISPID FirstMethod = 100;
  QStringList names_;
};

class WindowsDataLink : public testing::Test {
 protected:
  // Puts the scripted control behind the identifier, for this process alone. An identifier that is not registered yet
  // gets a class without a server, which to everyone else still is a control that is not installed.
  std::unique_ptr<DataLink> Create(const QString& identifier, const RakutenNames& names = {}) {
    const std::wstring name = identifier.toStdWString();
    CLSID classId{};
    if (FAILED(CLSIDFromProgID(name.c_str(), &classId))) {
      const std::wstring id = QUuid::createUuidV5(QUuid(), identifier).toString().toStdWString();
      RegSetValueW(HKEY_CLASSES_ROOT, (name + L"\\CLSID").c_str(), REG_SZ, id.c_str(), 0);
      CLSIDFromString(id.c_str(), &classId);
    }
    CoRegisterClassObject(classId, static_cast<IClassFactory*>(&control_), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                          &registration_);
    return CreateDataLink(identifier, {}, names);
  }

  void TearDown() override { CoRevokeClassObject(registration_); }

  ComScope com_;
  ScriptedControl control_;
  DWORD registration_ = 0;
};

void PutText(VARIANT& reference, const wchar_t* text) {
  ASSERT_EQ(reference.vt, VT_BSTR | VT_BYREF);
  SysReAllocString(reference.pbstrVal, text);
}

TEST_F(WindowsDataLink, IsNullWhenNotInstalled) { EXPECT_EQ(CreateDataLink("No.SuchLink", {}), nullptr); }

TEST_F(WindowsDataLink, PassesArgumentsInOrderAndTakesOutputsBack) {
  const auto link = Create(JVLinkIdentifier);
  EXPECT_EQ(link->FukuFile("青，白星散", "C:/競馬/1.bmp"), 0);
  EXPECT_EQ(control_.lastCall, R"(JVFukuFile(青，白星散,C:\競馬\1.bmp))");
  link->SetParentWindow(77);
  EXPECT_EQ(control_.lastCall, "#21(77)");

  control_.script = [](std::vector<VARIANT>& arguments, VARIANT&) {
    *arguments.at(3).plVal = 5;
    *arguments.at(4).plVal = 2;
    PutText(arguments.at(5), L"20240601120000");
    return S_OK;
  };
  const DataLink::Opened opened = link->Open("RACE", "20240101000000", DataLink::Option::Setup);
  EXPECT_EQ(control_.lastCall, "JVOpen(RACE,20240101000000,3,&,&,&)");
  EXPECT_EQ(std::tie(opened.readCount, opened.downloadCount, opened.lastFileTimestamp),
            std::tuple(5, 2, "20240601120000"));
}

TEST_F(WindowsDataLink, ReadsNoFurtherThanTheArrayThatCameBack) {
  const auto link = Create(NVLinkIdentifier);
  int claimedLength = 4;
  control_.script = [&claimedLength](std::vector<VARIANT>& arguments, VARIANT& answer) {
    SAFEARRAY* array = arguments.at(0).pvarVal->parray;
    SAFEARRAYBOUND bound{5, 0};
    SafeArrayRedim(array, &bound);
    std::memcpy(array->pvData, "RA\r\n", 5);
    PutText(arguments.at(2), L"RA.nvd");
    answer.lVal = claimedLength;
    return S_OK;
  };
  const DataLink::Delivery delivery = link->Gets();
  EXPECT_EQ(control_.lastCall, "NVGets(&,110000,&)");
  EXPECT_EQ(delivery.record, "RA\r\n");
  EXPECT_EQ(delivery.fileName, "RA.nvd");
  claimedLength = LinkCode::EndOfFile;
  EXPECT_EQ(link->Gets().record, "");
  claimedLength = 6;
  EXPECT_THROW((void)link->Gets(), DataLinkError);
}

TEST_F(WindowsDataLink, VotesOnlyByTheNameInTheSettingsAndNeverTakesSilenceForSuccess) {
  const auto link = Create(NVLinkIdentifier, {.vote = "Chosen"});
  EXPECT_THAT([&link] { return link->Deposit(); }, ThrowsMessage<DataLinkError>(HasSubstr("RakutenNyukinName")));
  EXPECT_EQ(control_.lastCall, "");

  const auto vote = [&link] { return link->Vote("1234", "LINES", 0).code; };
  EXPECT_EQ(vote(), 0);
  EXPECT_EQ(control_.lastCall, "Chosen(1234,LINES,0,&,&,&,&)");

  control_.script = [](auto&, VARIANT& answer) { return VariantClear(&answer); };
  EXPECT_THROW(vote(), DataLinkError);
  control_.script = [](auto&, VARIANT&) { return E_FAIL; };
  EXPECT_THAT(vote, ThrowsMessage<DataLinkError>(HasSubstr("0x80004005")));
}

}  // namespace
}  // namespace platform
