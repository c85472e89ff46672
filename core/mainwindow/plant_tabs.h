#pragma once
// The titles of the three plant tabs and their copies on every page.

namespace tamsel {

class Game;
class Main1;

// The tab in front shows the plant's age, the others their strain names; then
// every page's header labels copy the titles.
void RefreshPlantTabCaptions(Game& game);
// The titles alone, without the header labels.
void SetPlantTabCaptions(Game& game, Main1& main1);
// Every page shows all three titles in its header labels.
void CopyTabCaptionsToHeaders(Main1& main1);

}  // namespace tamsel
