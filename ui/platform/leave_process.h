#pragma once

namespace tamsel {

// The name a leaving child takes, so that the game can tell one on its way out (through its
// leak check, in a sanitizer build) from one that is stuck.
inline constexpr char kLeavingName[] = "tamsel-leaving";

// Ends a child process at once with that status, without the libraries' clean-up (which
// may wait on the sound server). It first closes the channel the game reads it by, if
// there is one, so the game knows it is on its way out; in a sanitizer build it then looks
// for leaks, which _exit would skip: a leak found ends it with the sanitizer's status.
[[noreturn]] void LeaveProcess(int status, int channel = -1);

}  // namespace tamsel
