#pragma once
// A strain's price as the store keeps it: two decimals, grouped from 1,000 on, so
// the whole text is read.
#include "kernel/elements.h"
#include "kernel/numbers.h"

namespace tamsel {

inline double PriceOf(const Text& price) { return WholeNumber(price.get()).value_or(0); }

}  // namespace tamsel
