#pragma once
// The grow room's equipment: a humidifier, a fan and a heater, each owned or not,
// with its current setting. The menu bar's items hold it (see Blank); the pH
// tester is the store's phtest.

namespace tamsel {

class Game;

bool HumidifierOwned(Game& game);
// The humidifier's "On" item is the group's current setting.
bool HumidifierOn(Game& game);
bool FanOwned(Game& game);
bool HeaterOwned(Game& game);
// The current setting of the group, 1 to 5, or 0 for "Off"; read whether owned or not.
int FanSpeed(Game& game);
int HeaterPower(Game& game);

// The humidifier owned and its slider free to move, as a purchase or a code gives it.
void GiveHumidifier(Game& game);

}  // namespace tamsel
