#pragma once
// The market board of the stash window.

namespace tamsel {

class Data;
class Stashharvest;

// Lists the fifteen stock strains and their prices afresh, row i for strain i.
// No row stays selected, and the strain to buy keeps its name and price.
void FillMarketBoard(Stashharvest& stash, const Data& data);

// The board afresh with the first strain to buy at its current price. Setting the
// chooser here is not the player's choice, so no choice rule runs.
void RefreshMarketBoard(Stashharvest& stash, const Data& data);

}  // namespace tamsel
