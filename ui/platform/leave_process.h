#pragma once

namespace tamsel {

// Ends a child process at once with that status, without the libraries' clean-up (which
// may wait on the sound server). It first closes the channel the game reads it by, if
// there is one, so the game knows it is on its way out; in a sanitizer build it then looks
// for leaks, which _exit would skip: a leak found ends it with the sanitizer's status.
[[noreturn]] void LeaveProcess(int status, int channel = -1);

}  // namespace tamsel
