#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <vector>

namespace tamsel::assetgen {

// An image reduced to at most 256 colours: a colour table and one index per pixel, row by row.
struct PalettedImage {
  int width = 0;
  int height = 0;
  std::vector<QRgb> colours;
  std::vector<unsigned char> indexes;
};

// Keeps every colour of a picture with maxColours colours or fewer (at most 256); otherwise
// splits the colours by median cut, weighted by how many pixels use them, so large smooth
// areas keep their shades.
PalettedImage reduceTo256Colours(const QImage& image, int maxColours = 256);

// An 8-bit palette BMP with run-length compression: the pictures stay small on disk and any
// BMP reader, Qt's included, shows them as drawn.
QByteArray encodeRle8Bmp(const PalettedImage& image);

}  // namespace tamsel::assetgen
