/*
 * Calls COM objects through IDispatch and carries arguments and answers in owned VARIANTs. Call
 * finds a method's number by its name, Get and Put are given the number, and all three end in
 * Invoke, which turns a failed HRESULT into an exception. A variant made by ValueReference or
 * Reference points into another one, which must stay alive and in place until the call returns.
 */
#include "platform/windows/Automation.h"

#include <utility>
#include <vector>

#include "platform/DataLink.h"
#include "platform/windows/Win32.h"

namespace platform {
namespace {

void Check(HRESULT result, const QString& what, const QString& detail = {}) {
  if (SUCCEEDED(result)) return;
  // The unsigned cast keeps a failure code, which is negative as an HRESULT, from printing with a
  // minus sign: DISP_E_TYPEMISMATCH reads 0x80020005.
  const QString code = QString::number(static_cast<quint32>(result), 16).toUpper();
  throw DataLinkError(QString("%1に失敗しました (0x%2) %3").arg(what, code, detail).trimmed().toStdString());
}

// SysStringLen gives 0 for a null BSTR, which so becomes an empty text.
QString TextOf(BSTR text) { return QString::fromWCharArray(text, static_cast<qsizetype>(SysStringLen(text))); }

// The description of an exception that the object raised; frees its texts.
QString TakeDescription(EXCEPINFO& exception) {
  // A server may put off writing its texts until this callback asks for them, so it has to run
  // before they are read.
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  QString description = TextOf(exception.bstrDescription);
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) SysFreeString(text);
  return description;
}

}  // namespace

Variant::Variant(int number) {
  value_.vt = VT_I4;
  value_.lVal = number;
}

Variant::Variant(const QString& text) {
  value_.vt = VT_BSTR;
  value_.bstrVal = SysAllocStringLen(Wide(text), static_cast<UINT>(text.size()));
  if (!value_.bstrVal) throw std::bad_alloc();
}

// The source is left as VT_EMPTY, so only one of the two frees the contents.
Variant::Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}

Variant& Variant::operator=(Variant&& other) noexcept {
  // The old value moves into the other variant and is freed when that one is destroyed.
  std::swap(value_, other.value_);
  return *this;
}

Variant Variant::ByteArray(int size) {
  Variant array;
  array.value_.vt = VT_ARRAY | VT_UI1;
  array.value_.parray = SafeArrayCreateVector(VT_UI1, 0, size);
  if (!array.value_.parray) throw std::bad_alloc();
  return array;
}

Variant Variant::ValueReference() {
  Variant reference;
  // A number of type VT_I4 is passed as VT_I4 | VT_BYREF. Clearing a by-reference variant frees
  // nothing behind it, so the temporary can go while this object keeps its value.
  reference.value_.vt = value_.vt | VT_BYREF;
  reference.value_.byref = &value_.llVal;  // where every kind of value starts
  return reference;
}

Variant Variant::Reference() {
  Variant reference;
  // Here the callee gets the variant itself and may exchange its contents, type included.
  reference.value_.vt = VT_VARIANT | VT_BYREF;
  reference.value_.pvarVal = &value_;
  return reference;
}

Variant Variant::Converted(VARTYPE type) const {
  Variant converted;
  Check(VariantChangeType(&converted.value_, const_cast<VARIANT*>(&value_), 0, type), "戻り値の変換");
  return converted;
}

int Variant::ToInt() const {
  // Automation would make it 0, which is the code for success.
  if (value_.vt == VT_EMPTY) Check(DISP_E_TYPEMISMATCH, "戻り値の変換");
  return Converted(VT_I4).value_.lVal;
}

QString Variant::ToString() const { return TextOf(Converted(VT_BSTR).value_.bstrVal); }

std::string_view Variant::Bytes() const {
  if (value_.vt != (VT_ARRAY | VT_UI1) || !value_.parray || value_.parray->cDims != 1) return {};
  return {static_cast<const char*>(value_.parray->pvData), value_.parray->rgsabound[0].cElements};
}

std::unique_ptr<AutomationObject> AutomationObject::Create(const QString& identifier) {
  // Comes first because its ComScope enters COM, which the calls below depend on.
  std::unique_ptr<AutomationObject> object(new AutomationObject);
  CLSID classId{};
  if (FAILED(CLSIDFromProgID(Wide(identifier), &classId))) return nullptr;
  const HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_PPV_ARGS(&object->dispatch_));
  if (result == REGDB_E_CLASSNOTREG) return nullptr;  // as a 32-bit control is for a 64-bit program
  Check(result, identifier + "の生成");
  return object;
}

AutomationObject::~AutomationObject() {
  // This body runs before the members are destroyed, so the object is released while com_ is still
  // in place.
  if (dispatch_) dispatch_->Release();
}

Variant AutomationObject::Call(const QString& method, std::initializer_list<Variant> arguments) {
  // DISPPARAMS wants the arguments from last to first: {a, b, c} is passed as c, b, a. The copies
  // are shallow and are not cleared, since the variants in the list still own the contents.
  std::vector<VARIANT> lastFirst;
  for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument) {
    lastFirst.push_back(argument->value_);
  }
  return Invoke(method, IdOf(method), DISPATCH_METHOD,
                {lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0});
}

Variant AutomationObject::Get(DISPID property) {
  return Invoke("プロパティ" + QString::number(property), property, DISPATCH_PROPERTYGET, {});
}

void AutomationObject::Put(DISPID property, Variant value) {
  // A property put must pass its new value as an argument named DISPID_PROPERTYPUT.
  DISPID name = DISPID_PROPERTYPUT;
  Invoke("プロパティ" + QString::number(property), property, DISPATCH_PROPERTYPUT, {&value.value_, &name, 1, 1});
}

DISPID AutomationObject::IdOf(const QString& method) {
  if (const auto known = ids_.constFind(method); known != ids_.cend()) return *known;
  auto* name = const_cast<wchar_t*>(Wide(method));
  DISPID id = DISPID_UNKNOWN;
  Check(dispatch_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), method + "の検索");
  // Reached only after a successful lookup, so a failed one is not remembered.
  return ids_[method] = id;
}

Variant AutomationObject::Invoke(const QString& label, DISPID member, WORD kind, DISPPARAMS parameters) {
  Variant answer;
  EXCEPINFO exception{};
  const HRESULT result =
      dispatch_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &answer.value_, &exception, nullptr);
  // The structure starts zeroed, so a failure that raised no exception adds an empty description.
  if (FAILED(result)) Check(result, label + "の呼び出し", TakeDescription(exception));
  return answer;
}

}  // namespace platform
