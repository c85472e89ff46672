#pragma once
// What each code does. Every effect writes through the owning window's elements,
// so that window's change rules run as they would for any other write.

namespace tamsel {

class Game;

void EmptySeedStock(Game& game);
void ResetBredStrains(Game& game);
void ClearLastSaveSlot(Game& game);
void ResetSavedGameList(Game& game);
void ShowStateStore(Game& game);
void SetCashTo1000(Game& game);
void MarkFeminizedStrainsGrown(Game& game);
void SetAllStrainPricesToTen(Game& game);
void MakeAllPlantsFemale(Game& game);
void MarkNorthernLightsGrown(Game& game);
void MarkHazeGrown(Game& game);
void GiveHumidifierCheat(Game& game);

}  // namespace tamsel
