#pragma once

#include <windows.h>

#include <oleauto.h>

#include <initializer_list>
#include <memory>
#include <string_view>

#include <QHash>
#include <QString>

#include "platform/System.h"

// Late-bound calls to a COM object. Every failure throws DataLinkError.
namespace platform {

// Owns an automation value.
class Variant {
 public:
  Variant() { VariantInit(&value_); }
  Variant(int number);
  Variant(const QString& text);
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant&& other) noexcept;
  ~Variant() { VariantClear(&value_); }

  static Variant ByteArray(int size);

  // Arguments through which the callee changes this object: the number or text in it, or the whole variant.
  Variant ValueReference();
  Variant Reference();

  // Any value that automation can turn into one will do; an empty variant is no number.
  int ToInt() const;
  QString ToString() const;

  // The bytes of a byte array, valid as long as it is; empty for any other value.
  std::string_view Bytes() const;

 private:
  friend class AutomationObject;

  Variant Converted(VARTYPE type) const;

  VARIANT value_{};
};

class AutomationObject {
 public:
  // Null when no class is registered under that program identifier.
  static std::unique_ptr<AutomationObject> Create(const QString& identifier);

  AutomationObject(const AutomationObject&) = delete;
  AutomationObject& operator=(const AutomationObject&) = delete;
  ~AutomationObject();

  Variant Call(const QString& method, std::initializer_list<Variant> arguments = {});
  Variant Get(DISPID property);
  void Put(DISPID property, Variant value);

 private:
  AutomationObject() = default;

  DISPID IdOf(const QString& method);
  Variant Invoke(const QString& label, DISPID member, WORD kind, DISPPARAMS parameters);

  ComScope com_;
  IDispatch* dispatch_ = nullptr;
  QHash<QString, DISPID> ids_;
};

}  // namespace platform
