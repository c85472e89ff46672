#pragma once

#include <array>

#include "asset_out.h"

namespace tamsel::assetgen {

// One function per family of files, each in its own source file. A new family (the
// growth and sex pictures, say) is one more source file and one more line below.
void writeAdviceIcons(AssetOut& out);
void writeSideButtons(AssetOut& out);
void writeProblemPictures(AssetOut& out);
void writeStrainPictures(AssetOut& out);
void writeAdverts(AssetOut& out);
void writeWindowArt(AssetOut& out);
void writeAppIcon(AssetOut& out);
void writeSoundEffects(AssetOut& out);
void writeGrowthPictures(AssetOut& out);
void writePottingArt(AssetOut& out);
void writeTraderArt(AssetOut& out);

using Family = void (*)(AssetOut&);
inline constexpr std::array<Family, 11> families{
    writeAdviceIcons,    writeSideButtons, writeProblemPictures, writeStrainPictures,
    writeAdverts,        writeWindowArt,   writeAppIcon,         writeSoundEffects,
    writeGrowthPictures, writePottingArt,  writeTraderArt,
};

}  // namespace tamsel::assetgen
