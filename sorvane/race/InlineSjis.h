#pragma once

#include <array>
#include <cstdint>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// Up to `Capacity` Shift-JIS bytes held in place. The race model copies its fields out of the store with it: that costs
// no allocation, and an import cannot pull the bytes away from under a race that is on screen.
template <int Capacity>
class InlineSjis {
  static_assert(Capacity <= 255);

 public:
  InlineSjis() = default;
  explicit InlineSjis(SjisView text) { *this = text; }

  // Bytes that do not fit are cut off, here and in +=.
  InlineSjis& operator=(SjisView text) {
    size_ = 0;
    return *this += text;
  }
  InlineSjis& operator+=(SjisView text) {
    const int count = std::min(text.size(), Capacity - size_);
    std::copy_n(text.data(), count, bytes_.data() + size_);
    size_ += count;
    return *this;
  }

  SjisView View() const { return SjisView({bytes_.data(), size_}); }
  operator SjisView() const { return View(); }
  bool empty() const { return size_ == 0; }
  int ToInt(int fallback = 0) const { return View().ToInt(fallback); }
  QString ToText() const { return View().ToText(); }

  bool operator==(const InlineSjis& other) const { return View() == other.View(); }

 private:
  std::array<char, Capacity> bytes_{};
  std::uint8_t size_ = 0;
};

}  // namespace sorvane
