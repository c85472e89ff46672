#pragma once
#include <functional>

namespace tamsel {

// Runs `work` once, in the event loop, after the first window of the program is
// on screen: start-up work the first window does not need waits for it.
void AfterFirstWindowShown(std::function<void()> work);

}  // namespace tamsel
