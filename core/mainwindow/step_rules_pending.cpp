// Step rules whose parts of the game are still to come. Each does nothing yet;
// the comment says what will fill it. A rule moves to its own file when built.
#include "mainwindow/step_rules.h"

namespace tamsel {

void ApplyMarketTrend(Game&) {}     // a running trend moves one price
void RollTraderEvent(Game&) {}      // a dealer, a trend or a friend, by chance

}  // namespace tamsel
