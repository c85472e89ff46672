#pragma once
// The lamp chosen for a plant and the power class it gives.
#include <optional>
#include <string>

namespace tamsel {

// "1" to "6" for the 70, 150, 250, 400, 600 and 1000 W lamps of either family;
// no class for any text that is not one of the twelve lamps sold.
std::optional<int> WattageCodeOfLamp(const std::string& lampName);

}  // namespace tamsel
