#pragma once

namespace tamsel {

// A desktop session ends its programs with SIGTERM (and a terminal with SIGINT
// or SIGHUP): the game then leaves its event loop and ends normally instead of
// being cut off.
void QuitOnTerminationSignals();

}  // namespace tamsel
