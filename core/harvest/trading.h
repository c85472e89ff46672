#pragma once
// What bought product cost, shared by every purchase: the market board's and the
// dealer's.
#include <string>

#include "kernel/currency.h"

namespace tamsel {

class Stashharvest;

// What the row paid before plus what is paid now, spread over all its grams, kept
// to cents and written without trailing zeros (5.4).
std::string AveragePricePaid(const Stashharvest& stash, int row, Currency grams, Currency price);

}  // namespace tamsel
