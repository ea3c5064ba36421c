#pragma once

#include <cstdint>
#include <memory>

#include "platform/DataLink.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

// One link's control, created on first use, and the steps that every use of it shares.
class LinkControl {
 public:
  // Without `control`, the one installed for `kind` is used.
  LinkControl(LinkKind kind, const Services& services, std::unique_ptr<platform::DataLink> control);

  LinkKind Kind() const { return kind_; }
  const LinkTraits& Traits() const { return TraitsOf(kind_); }
  // `pattern` with the link's two letters for "%1": "Form%1Link" gives "FormJVLink".
  QString Named(const char* pattern) const { return QString(pattern).replace("%1", Traits().letters); }

  void SetParentWindow(std::uintptr_t handle) { parentWindow_ = handle; }
  std::uintptr_t ParentWindow() const { return parentWindow_; }

  // The control. Like its own operations, these throw DataLinkError.
  platform::DataLink& Get();
  platform::DataLink* operator->() { return &Get(); }
  // Precedes every open.
  void Init() { Get().Init(Traits().softwareId); }

  // The rest throws nothing.

  // What `work` gives; when it throws, `fallback` and an error entry that names `step` (a pattern as for Named).
  template <class Value, class Work>
  Value Attempt(const char* step, Value fallback, Work work) {
    try {
      return work();
    } catch (const std::exception& error) {
      LogException(step, error);
      return fallback;
    }
  }
  // Tries to bring the control back after an exception.
  void InitAgain();
  // Follows every open; a failure makes an error entry.
  void CloseLink();
  // Four digits; empty without a control.
  QString Version();
  // Writes a day-log line tagged with the import window's caption.
  void Log(const QString& text) const;

 private:
  void LogException(const char* step, const std::exception& error);

  const LinkKind kind_;
  const Services services_;
  std::unique_ptr<platform::DataLink> control_;
  bool ready_ = false;
  std::uintptr_t parentWindow_ = 0;
};

}  // namespace sorvane
