#pragma once
#include "platform/view_host.h"

namespace tamsel {

// Tells the host which view shows each window of the game.
void RegisterViews(ViewHost& host);

}  // namespace tamsel
