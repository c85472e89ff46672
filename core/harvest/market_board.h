#pragma once
// The market board of the stash window.

namespace tamsel {

class Data;
class Stashharvest;

// Lists the fifteen stock strains and their prices afresh, row i for strain i.
// No row stays selected, and the strain to buy keeps its name and price.
void FillMarketBoard(Stashharvest& stash, const Data& data);

}  // namespace tamsel
