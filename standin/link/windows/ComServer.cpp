// The stand-in controls as an in-process COM server, for a program on Windows or under Wine. The library serves the
// folders `links/<identifier>` beside itself, as the plug-in of the other systems does, and answers late-bound calls
// only: it has no type library, as the callers need none.
//
// regsvr32 registers both program identifiers for the library where it stands, and regsvr32 /u removes them.
#include <windows.h>

#include <oleauto.h>
#include <olectl.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "standin/link/StandInLink.h"

namespace standin {
namespace {

using platform::DataLink;
using platform::DataLinkError;

// The names under which a caller can reach the Rakuten route: settings of the program, invented for the stand-in.
namespace Rakuten {
constexpr wchar_t Login[] = L"StandInLogin";
constexpr wchar_t Logout[] = L"StandInLogout";
constexpr wchar_t Vote[] = L"StandInVote";
constexpr wchar_t Deposit[] = L"StandInDeposit";
}  // namespace Rakuten

// The numbers by which Invoke is called. Those from Init on count up from 100. The names of the
// properties are in neither table below, so GetIDsOfNames does not find them and a caller has to
// use their numbers.
enum Member : DISPID {
  SavePath = 2,
  Version = 16,
  TotalReadFilesize = 17,
  CurrentReadFilesize = 18,
  ParentWindow = 21,
  Init = 100,
  Close,
  SetUIProperties,
  Open,
  Status,
  RTOpen,
  Cancel,
  Skip,
  Gets,
  FukuFile,
  CourseFile,
  CourseFile2,
  Login,
  Logout,
  Vote,
  Deposit,
};

struct Name {
  const wchar_t* text;
  Member member;
};

// The operations by the names that follow "JV" or "NV".
constexpr std::array LinkNames{
    Name{L"Init", Init},
    Name{L"Close", Close},
    Name{L"SetUIProperties", SetUIProperties},
    Name{L"Open", Open},
    Name{L"Status", Status},
    Name{L"RTOpen", RTOpen},
    Name{L"Cancel", Cancel},
    Name{L"Skip", Skip},
    Name{L"Gets", Gets},
    Name{L"FukuFile", FukuFile},
    Name{L"CourseFile", CourseFile},
    Name{L"CourseFile2", CourseFile2},
};
// Complete names without a prefix, which GetIDsOfNames knows for the regional control only.
constexpr std::array RakutenNames{Name{Rakuten::Login, Login}, Name{Rakuten::Logout, Logout}, Name{Rakuten::Vote, Vote},
                                  Name{Rakuten::Deposit, Deposit}};

// Ties a program identifier to its class ID. The identifier also names the folder under `links`
// and tells the link which control to play.
struct ControlClass {
  const char* identifier;
  CLSID id;
};

// DllGetClassObject pairs its factories with these entries by index. The registry keys are built
// from them as well, so after a change DllUnregisterServer no longer finds keys written under the
// old values.
constexpr std::array Classes{
    ControlClass{platform::JVLinkIdentifier,
                 {0xdb40d870, 0x6908, 0x4c73, {0x97, 0xdc, 0x4b, 0xbc, 0x5f, 0xc2, 0x67, 0x9c}}},
    ControlClass{platform::NVLinkIdentifier,
                 {0x027457ce, 0x4436, 0x4122, {0xa5, 0x2a, 0x0e, 0xbd, 0x7f, 0x1e, 0x25, 0x4f}}},
};

// Finds the module that contains this function's own address; a null module handle would mean the
// program's executable instead. The reference count is left alone, so there is nothing to free.
HMODULE ThisLibrary() {
  HMODULE library = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisLibrary), &library);
  return library;
}

QString ThisLibraryPath() {
  // Room for the longest path that Windows knows. The call returns the length without the
  // terminator, to which the text is then cut.
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(ThisLibrary(), path.data(), static_cast<DWORD>(path.size())));
  return QString::fromStdWString(path);
}

// Points into the text itself, so it is good only while that QString lives unchanged.
const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// The caller owns the result and has to free it or hand it on.
BSTR NewText(const QString& text) { return SysAllocStringLen(Wide(text), static_cast<UINT>(text.size())); }

// One argument, seen through a reference to a variant.
VARIANT& Value(VARIANT& argument) {
  return argument.vt == (VT_VARIANT | VT_BYREF) && argument.pvarVal ? *argument.pvarVal : argument;
}

// Converts whatever the caller passed, so the text "3" serves as 3. A VT_I4 owns no memory and
// needs no clearing, unlike the string in TextOf.
int NumberOf(VARIANT& argument) {
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &Value(argument), 0, VT_I4))) throw DataLinkError("数値の引数がありません");
  return converted.lVal;
}

QString TextOf(VARIANT& argument) {
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &Value(argument), 0, VT_BSTR)))
    throw DataLinkError("文字の引数がありません");
  // Copied out before the clearing below frees the string. A null BSTR has length 0 and gives an
  // empty text.
  QString text = QString::fromWCharArray(converted.bstrVal, static_cast<qsizetype>(SysStringLen(converted.bstrVal)));
  VariantClear(&converted);
  return text;
}

// Puts a result into an argument by reference, whichever kind of reference the caller made.
void Give(VARIANT& argument, int number) {
  if (argument.vt == (VT_I4 | VT_BYREF)) {
    *argument.plVal = number;
  } else if (argument.vt == (VT_VARIANT | VT_BYREF)) {
    // Releases what the caller's variant held before it is overwritten; a string or an array in it
    // would leak otherwise.
    VariantClear(argument.pvarVal);
    argument.pvarVal->vt = VT_I4;
    argument.pvarVal->lVal = number;
  } else {
    // A plain value cannot carry a result back, so it is an error instead of a silent loss.
    throw DataLinkError("数値の出力引数が参照ではありません");
  }
}

void Give(VARIANT& argument, const QString& text) {
  if (argument.vt == (VT_BSTR | VT_BYREF)) {
    // The old string belongs to the argument and is freed here; the new one passes to the caller.
    SysFreeString(*argument.pbstrVal);
    *argument.pbstrVal = NewText(text);
  } else if (argument.vt == (VT_VARIANT | VT_BYREF)) {
    VariantClear(argument.pvarVal);
    argument.pvarVal->vt = VT_BSTR;
    argument.pvarVal->bstrVal = NewText(text);
  } else {
    throw DataLinkError("文字の出力引数が参照ではありません");
  }
}

// Replaces the array that the caller handed in by one of the record's bytes, as the real controls do.
void GiveBytes(VARIANT& argument, std::string_view bytes) {
  if (argument.vt != (VT_VARIANT | VT_BYREF)) throw DataLinkError("バイト配列の引数が参照ではありません");
  // Made before the old array is cleared, so that running out of memory leaves the caller's
  // argument as it was. Empty bytes give an array of length 0.
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  if (!array) throw std::bad_alloc();
  // Nobody else knows the new array yet, so it can be filled without locking.
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(array->pvData));
  VariantClear(argument.pvarVal);
  argument.pvarVal->vt = VT_ARRAY | VT_UI1;
  argument.pvarVal->parray = array;
}

// One control as a COM object. It owns its StandInLink and does no work of its own: GetIDsOfNames
// turns a name into a number, Invoke puts the arguments in order and catches exceptions, and Carry
// converts the values and calls the link.
class Control final : public IDispatch {
 public:
  Control(const char* identifier, const QString& folder)
      : regional_(QString(identifier) == platform::NVLinkIdentifier), link_(identifier, folder) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  ~Control() = default;

  STDMETHODIMP QueryInterface(REFIID id, void** out) override {
    *out = id == IID_IUnknown || id == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    if (!*out) return E_NOINTERFACE;
    // Each pointer handed out counts as a reference, which the caller gives back with Release.
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    // Kept in a local, because the members are gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // Names after the first stand for arguments, which this object does not know by name. They
    // stay unknown and make the whole call answer DISP_E_UNKNOWNNAME, even when the first name was
    // found.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (count == 0) return DISP_E_UNKNOWNNAME;
    const std::wstring name = names[0];
    const std::wstring prefix = regional_ ? L"NV" : L"JV";
    for (const Name& known : LinkNames) {
      // Case does not matter: "jvopen" finds Open on one control, while "NVOpen" is unknown to it.
      if (_wcsicmp(name.c_str(), (prefix + known.text).c_str()) == 0) ids[0] = known.member;
    }
    for (const Name& known : RakutenNames) {
      if (regional_ && _wcsicmp(name.c_str(), known.text) == 0) ids[0] = known.member;
    }
    return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
  }

  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* answer,
                      EXCEPINFO* exception, UINT*) override {
    // The caller's arguments come last first.
    std::vector<VARIANT*> arguments;
    // Three arguments are taken as rgvarg[2], [1], [0], so index 0 is the first one written. The
    // pointers lead to the caller's own variants, through which Give writes results.
    for (UINT i = parameters->cArgs; i > 0; --i) arguments.push_back(&parameters->rgvarg[i - 1]);
    VARIANT result;
    VariantInit(&result);
    // No C++ exception may cross the COM boundary. What Carry throws, such as a DataLinkError told
    // by the script, becomes DISP_E_EXCEPTION with its text as the description.
    try {
      const HRESULT done = Carry(static_cast<Member>(member), kind, arguments, result);
      // The plain copy passes ownership of any string to the caller. If no answer is wanted, the
      // result has to be cleared here.
      if (answer)
        *answer = result;
      else
        VariantClear(&result);
      return done;
    } catch (const std::exception& error) {
      VariantClear(&result);
      if (exception) {
        *exception = {};
        exception->scode = E_FAIL;
        exception->bstrSource = NewText("StandInLink");
        exception->bstrDescription = NewText(QString::fromUtf8(error.what()));
      }
      return DISP_E_EXCEPTION;
    }
  }

 private:
  // The codes of the link, failures included, travel in `result` with S_OK. Another HRESULT means
  // that the member is not known, and a missing or unfit argument is thrown.
  HRESULT Carry(Member member, WORD kind, const std::vector<VARIANT*>& given, VARIANT& result) {
    const auto argument = [&given](std::size_t index) -> VARIANT& {
      // Checked at each use, so surplus arguments are ignored and missing ones end in an
      // exception.
      if (index >= given.size()) throw DataLinkError("引数が足りません");
      return *given[index];
    };
    const auto number = [&result](int value) {
      result.vt = VT_I4;
      result.lVal = value;
      return S_OK;
    };
    const auto text = [&result](const QString& value) {
      result.vt = VT_BSTR;
      result.bstrVal = NewText(value);
      return S_OK;
    };

    // The window handle is the one property that can be set. Below this point methods and property
    // reads go the same way, whatever `kind` says.
    if (kind & DISPATCH_PROPERTYPUT) {
      if (member != ParentWindow) return DISP_E_MEMBERNOTFOUND;
      link_.SetParentWindow(static_cast<std::uintptr_t>(NumberOf(argument(0))));
      return S_OK;
    }
    switch (member) {
      // The link works with forward slashes; paths are converted here on their way out and in.
      case SavePath: return text(QDir::toNativeSeparators(link_.SavePath()));
      case Version: return text(link_.Version());
      case TotalReadFilesize: return number(link_.TotalReadFilesize());
      case CurrentReadFilesize: return number(link_.CurrentReadFilesize());
      case ParentWindow: return number(0);
      // Answers 0 even when the link has refused; the next open tells.
      case Init: link_.Init(TextOf(argument(0))); return number(0);
      case Close: return number(link_.Close());
      case SetUIProperties: link_.SetUIProperties(); return number(0);
      case Open: {
        const auto option = static_cast<DataLink::Option>(NumberOf(argument(2)));
        const DataLink::Opened opened = link_.Open(TextOf(argument(0)), TextOf(argument(1)), option);
        // The outputs are written for failing codes too, so the caller's variables hold no
        // leftovers from an earlier call.
        Give(argument(3), opened.readCount);
        Give(argument(4), opened.downloadCount);
        Give(argument(5), opened.lastFileTimestamp);
        return number(opened.code);
      }
      case Status: return number(link_.Status());
      case RTOpen: return number(link_.RTOpen(TextOf(argument(0)), TextOf(argument(1))));
      case Cancel: link_.Cancel(); return number(0);
      case Skip: link_.Skip(); return number(0);
      case Gets: {
        const DataLink::Delivery delivery = link_.Gets();
        // The second argument is not looked at: the array takes the size of the record. An answer
        // without a record replaces the caller's array by an empty one.
        GiveBytes(argument(0), delivery.record);
        Give(argument(2), delivery.fileName);
        return number(delivery.code);
      }
      case FukuFile:
        return number(link_.FukuFile(TextOf(argument(0)), QDir::fromNativeSeparators(TextOf(argument(1)))));
      case CourseFile: {
        const DataLink::Course course = link_.CourseFile(TextOf(argument(0)));
        Give(argument(1), QDir::toNativeSeparators(course.picturePath));
        Give(argument(2), course.explanation);
        return number(course.code);
      }
      case CourseFile2:
        return number(link_.CourseFile2(TextOf(argument(0)), QDir::fromNativeSeparators(TextOf(argument(1)))));
      // The numbers of the Rakuten route get here on either control. On the one that is not
      // regional, the link throws and Invoke reports the exception.
      case Login: return number(link_.Login(TextOf(argument(0)), TextOf(argument(1))));
      case Logout: return number(link_.Logout());
      case Vote: {
        const DataLink::VoteReceipt receipt =
            link_.Vote(TextOf(argument(0)), TextOf(argument(1)), NumberOf(argument(2)));
        Give(argument(3), receipt.purchaseAmount);
        Give(argument(4), receipt.betsStillAllowed);
        Give(argument(5), receipt.purchaseLimit);
        Give(argument(6), receipt.resultText);
        return number(receipt.code);
      }
      case Deposit: return number(link_.Deposit());
    }
    // Reached by numbers outside the enumeration, as Invoke casts the caller's number unchecked.
    return DISP_E_MEMBERNOTFOUND;
  }

  const bool regional_;
  // Starts at 1 for whoever creates the object; CreateInstance gives that one back.
  std::atomic<ULONG> references_ = 1;
  StandInLink link_;
};

// Makes controls of one class. The two factories are static objects, so they are not counted:
// AddRef and Release answer fixed numbers, and QueryInterface hands out the pointer without
// counting.
class Factory final : public IClassFactory {
 public:
  explicit Factory(const ControlClass& controlClass) : class_(controlClass) {}

  STDMETHODIMP QueryInterface(REFIID id, void** out) override {
    *out = id == IID_IUnknown || id == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }  // lives as long as the library
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** out) override {
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    try {
      // Built from the library's own place, so the working directory of the program does not
      // matter.
      const QString folder = QFileInfo(ThisLibraryPath()).absolutePath() + "/links/" + class_.identifier;
      auto* control = new Control(class_.identifier, folder);
      // The new object starts with one reference and this adds the caller's. Release then drops
      // the first, leaving one. If the interface is unknown, none was added and Release deletes
      // the object.
      const HRESULT result = control->QueryInterface(id, out);
      control->Release();
      return result;
    } catch (const std::exception&) {
      return E_FAIL;
    }
  }
  // There is no lock to count, since DllCanUnloadNow refuses in any case.
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  const ControlClass& class_;
};

std::wstring TextOfId(const CLSID& id) {
  // The form in braces takes 38 characters and a terminator.
  std::array<wchar_t, 40> text{};
  StringFromGUID2(id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

bool SetKey(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  // In bytes, with the terminator that REG_SZ calls for: three characters make 8. A null name sets
  // the key's default value, and missing keys are created on the way.
  const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), size) == ERROR_SUCCESS;
}

}  // namespace
}  // namespace standin

using standin::Classes;

extern "C" HRESULT __stdcall DllGetClassObject(REFCLSID classId, REFIID id, void** out) {
  // Built at the first request and kept to the end of the process, which is what lets Factory do
  // without counting.
  static std::array factories{standin::Factory(Classes[0]), standin::Factory(Classes[1])};
  for (std::size_t i = 0; i < Classes.size(); ++i) {
    if (IsEqualCLSID(classId, Classes[i].id)) return factories[i].QueryInterface(id, out);
  }
  *out = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

// The library keeps Qt's code in the process, which is not to be unloaded from under it.
extern "C" HRESULT __stdcall DllCanUnloadNow() { return S_FALSE; }

extern "C" HRESULT __stdcall DllRegisterServer() {
  // The full path goes into the registry, so a library that has been moved has to be registered
  // again.
  const std::wstring library = standin::ThisLibraryPath().toStdWString();
  for (const standin::ControlClass& control : Classes) {
    const std::wstring identifier = QString(control.identifier).toStdWString();
    const std::wstring classKey = L"CLSID\\" + standin::TextOfId(control.id);
    // Links the identifier to the class ID and back, then names the library. The first failure
    // stops the chain and leaves the earlier keys; a later run overwrites them. "Apartment" makes
    // COM bring the calls to the thread that owns the object, so the link's unguarded session is
    // not entered from two threads at once.
    const bool written = standin::SetKey(identifier + L"\\CLSID", nullptr, standin::TextOfId(control.id)) &&
                         standin::SetKey(classKey, nullptr, identifier) &&
                         standin::SetKey(classKey + L"\\ProgID", nullptr, identifier) &&
                         standin::SetKey(classKey + L"\\InprocServer32", nullptr, library) &&
                         standin::SetKey(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    if (!written) return SELFREG_E_CLASS;
  }
  return S_OK;
}

// Removes both keys of each control with all that lies below them. The results are not looked at,
// so keys that are already gone do not matter and a second run succeeds as well.
extern "C" HRESULT __stdcall DllUnregisterServer() {
  for (const standin::ControlClass& control : Classes) {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, QString(control.identifier).toStdWString().c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + standin::TextOfId(control.id)).c_str());
  }
  return S_OK;
}
