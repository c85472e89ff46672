#pragma once
// A number held as text, changed by an amount: the text is read as its leading
// number and the result written back in its shortest decimal form.
#include "kernel/elements.h"
#include "kernel/numbers.h"

namespace tamsel {

inline void AddToNumberText(Text& value, double amount) {
  value = ShortestDecimal(LeadingNumber(value.get()) + amount);
}

}  // namespace tamsel
