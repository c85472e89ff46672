#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamsel::assetgen {

// 16-bit PCM mono RIFF/WAVE; samples in [-1, 1] are clipped.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace tamsel::assetgen
