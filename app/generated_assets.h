#pragma once
// The pictures and sounds the build's asset generator made, by their game names
// ("\skin\images.bmp", "\12.wav"); the generator writes the definition.
#include <span>
#include <string_view>

namespace tamsel {

std::span<const std::string_view> GeneratedAssetNames();

}  // namespace tamsel
