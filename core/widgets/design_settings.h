#pragma once
// The settings a window keeps for each drawn control it places, as named values.
// A value equal to its default is not kept, and a missing one reads as its
// default, so a design only holds what its author changed.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "widgets/control_picture.h"

namespace tamsel {

using DesignValue = std::variant<bool, std::int64_t, ControlPicture, std::string>;

class DesignSettings {
 public:
  using Entry = std::pair<std::string, DesignValue>;

  // Keeps a value under its name, in place of an earlier one.
  void Store(std::string_view name, DesignValue value);
  void Forget(std::string_view name);
  const DesignValue* Find(std::string_view name) const;
  // What is kept, in the order it was first written.
  const std::vector<Entry>& Entries() const { return entries_; }

  // A stored value of another kind, or a number the type cannot hold, reads as
  // the default too: a damaged design never stops a window from opening.
  template <class T>
  T Read(std::string_view name, const T& fallback) const {
    const DesignValue* stored = Find(name);
    if (!stored) return fallback;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      const auto* whole = std::get_if<std::int64_t>(stored);
      return whole && std::in_range<T>(*whole) ? static_cast<T>(*whole) : fallback;
    } else {
      const auto* value = std::get_if<T>(stored);
      return value ? *value : fallback;
    }
  }

  template <class T>
  void Write(std::string_view name, const T& value, const T& fallback) {
    if (value == fallback) {
      Forget(name);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      Store(name, static_cast<std::int64_t>(value));
    } else {
      Store(name, value);
    }
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tamsel
