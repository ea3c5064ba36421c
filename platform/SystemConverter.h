#pragma once

#include <memory>
#include <optional>

#include "platform/CodePage.h"

namespace platform {

// The operating system's own converter for one code page; CodePage.h is built on it.
class SystemConverter {
 public:
  static std::unique_ptr<SystemConverter> Open(const TSkCharsetList::Entry& charset);
  virtual ~SystemConverter() = default;

  // Both give nothing when the system can't convert the whole input.
  virtual std::optional<QString> ToWide(std::string_view bytes) = 0;
  virtual std::optional<std::string> FromWide(QStringView text) = 0;
};

}  // namespace platform
