/*
 * Keeps named values in a flat list searched by exact, case-sensitive name; Store overwrites in
 * place or appends, so a name occurs once and keeps its first position.
 */
#include "widgets/design_settings.h"

#include <algorithm>

namespace tamsel {
namespace {

auto Named(std::string_view name) {
  return [name](const DesignSettings::Entry& entry) { return entry.first == name; };
}

}  // namespace

void DesignSettings::Store(std::string_view name, DesignValue value) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), Named(name));
  if (found != entries_.end())
    found->second = std::move(value);
  else
    entries_.emplace_back(std::string(name), std::move(value));
}

void DesignSettings::Forget(std::string_view name) { std::erase_if(entries_, Named(name)); }

// The pointer leads into the vector, so use it before the next Store or Forget.
const DesignValue* DesignSettings::Find(std::string_view name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), Named(name));
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace tamsel
