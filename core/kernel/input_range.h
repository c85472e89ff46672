#pragma once
// What the player's windows can send. A handler given a slot, row or button
// number checks it here and does nothing when no element has that number, so a
// call no window can make never reaches past the end of an array. Slider values
// are brought into range by the slider itself (kernel/elements.h).
#include <cstddef>
#include <iterator>

namespace tamsel {

// Whether number names one of elements, counted from first (0, or 1 for lists
// that count from 1).
template <class Elements>
constexpr bool InRange(int number, const Elements& elements, int first = 0) {
  return number >= first && static_cast<std::size_t>(number - first) < std::size(elements);
}

}  // namespace tamsel
