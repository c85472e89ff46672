/*
 * Reduces an image to a small colour table by median cut and writes the result as a compressed
 * BMP. The distinct colours sit in one vector, and each Box is an index range of it;
 * reduceTo256Colours keeps cutting the costliest range until the limit is reached or no range can
 * be cut. Each final range becomes one table entry, its weighted average. encodeRle8Bmp takes only
 * the PalettedImage, so its indexes must number width times height and point into its colours.
 */
#include "palette_bmp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace tamsel::assetgen {
namespace {

struct ColourCount {
  QRgb colour;
  long count;
};

int channel(QRgb colour, int which) {
  return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

// A run of the colour list that will become one palette entry.
struct Box {
  // The range is half-open. Boxes do not overlap, so split can sort inside its own range without
  // disturbing the others.
  std::size_t begin;
  std::size_t end;
  long pixels = 0;
  int widest = 0;  // the channel with the largest spread
  int spread = 0;

  // How much error the box would leave if it stayed one colour.
  double cost() const { return end - begin < 2 ? -1 : double(spread) * spread * pixels; }
};

Box measure(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end) {
  Box box{begin, end};
  std::array<int, 3> low{255, 255, 255};
  std::array<int, 3> high{0, 0, 0};
  for (std::size_t i = begin; i < end; ++i) {
    box.pixels += colours[i].count;
    for (int c = 0; c < 3; ++c) {
      low[c] = std::min(low[c], channel(colours[i].colour, c));
      high[c] = std::max(high[c], channel(colours[i].colour, c));
    }
  }
  // The strict comparison settles ties for the earlier channel, red before green before blue. A
  // single colour leaves the spread at 0.
  for (int c = 0; c < 3; ++c)
    if (high[c] - low[c] > box.spread) {
      box.spread = high[c] - low[c];
      box.widest = c;
    }
  return box;
}

// Sorts the box along its widest channel and cuts it where half its pixels lie on each side.
std::pair<Box, Box> split(std::vector<ColourCount>& colours, const Box& box) {
  const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
  const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
  std::sort(first, last, [c = box.widest](const ColourCount& a, const ColourCount& b) {
    return channel(a.colour, c) < channel(b.colour, c);
  });
  long seen = 0;
  std::size_t cut = box.begin + 1;
  // Stopping one short of the end leaves at least one colour on both sides, even when the last one
  // holds most pixels. Counts 5, 1, 1, 1 are cut after the first, counts 1, 1, 1, 5 after the
  // third.
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    seen += colours[i].count;
    cut = i + 1;
    if (2 * seen >= box.pixels) break;
  }
  return {measure(colours, box.begin, cut), measure(colours, cut, box.end)};
}

QRgb average(const std::vector<ColourCount>& colours, const Box& box) {
  std::array<long, 3> sum{};
  for (std::size_t i = box.begin; i < box.end; ++i)
    for (int c = 0; c < 3; ++c) sum[c] += channel(colours[i].colour, c) * colours[i].count;
  // Adding half the divisor rounds to the nearest value: three pixels of 10 and one of 13 give (43
  // + 2) / 4 = 11. The box must not be empty, or this divides by zero.
  const auto mean = [&](int c) { return static_cast<int>((sum[c] + box.pixels / 2) / box.pixels); };
  return qRgb(mean(0), mean(1), mean(2));
}

std::vector<ColourCount> countColours(const QImage& image) {
  std::unordered_map<QRgb, long> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Forcing the top byte to opaque makes it irrelevant to the count. The lookup in
    // reduceTo256Colours must apply the same mask to find its keys.
    for (int x = 0; x < image.width(); ++x) ++counts[line[x] | 0xff000000u];
  }
  std::vector<ColourCount> colours;
  colours.reserve(counts.size());
  for (const auto& [colour, count] : counts) colours.push_back({colour, count});
  return colours;
}

// Low byte first, whatever the host's byte order: 2835 (0x0B13) becomes 13 0B.
void append16(QByteArray& out, std::uint16_t value) {
  out.append(static_cast<char>(value & 0xff));
  out.append(static_cast<char>(value >> 8));
}

void append32(QByteArray& out, std::uint32_t value) {
  append16(out, static_cast<std::uint16_t>(value & 0xffff));
  append16(out, static_cast<std::uint16_t>(value >> 16));
}

// Needs x below width, since the pixel at x is counted unchecked. The cap of 255 lets the run fit
// its one-byte count.
int runAt(const unsigned char* row, int x, int width) {
  int run = 1;
  while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
  return run;
}

// One row: runs of three or more as (count, index); stretches of three or more mixed pixels
// as (0, count, indexes..., padding to an even length); anything shorter as runs.
void encodeRow(QByteArray& out, const unsigned char* row, int width) {
  // The row 5 5 5 5 1 2 3 7 7 becomes 04 05, then 00 05 01 02 03 07 07 00: the pair of sevens is
  // too short to end the mixed stretch, and the last zero is padding.
  int x = 0;
  while (x < width) {
    if (runAt(row, x, width) >= 3) {
      const int run = runAt(row, x, width);
      out.append(static_cast<char>(run));
      out.append(static_cast<char>(row[x]));
      x += run;
      continue;
    }
    const int start = x;
    while (x < width && x - start < 255 && runAt(row, x, width) < 3) ++x;
    const int length = x - start;
    // After a zero byte, the values 0, 1 and 2 mean end of line, end of bitmap and a position
    // jump, so a stretch of one or two pixels cannot be written as a literal count.
    if (length >= 3) {
      out.append('\0');
      out.append(static_cast<char>(length));
      out.append(reinterpret_cast<const char*>(row + start), length);
      if (length % 2) out.append('\0');
    } else {
      for (int i = start; i < x; ++i) {
        out.append('\1');
        out.append(static_cast<char>(row[i]));
      }
    }
  }
}

}  // namespace

PalettedImage reduceTo256Colours(const QImage& source, int maxColours) {
  // The ceiling of 256 keeps every table index within an unsigned char; zero or a negative number
  // counts as 1.
  const auto limit = static_cast<std::size_t>(std::clamp(maxColours, 1, 256));
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::vector<ColourCount> colours = countColours(image);
  if (colours.empty()) return {};
  std::vector<Box> boxes{measure(colours, 0, colours.size())};
  while (boxes.size() < limit) {
    const auto worst = std::max_element(
        boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.cost() < b.cost(); });
    // Two distinct opaque colours differ in some channel, so a box that can still be cut costs
    // more than 0.
    if (worst->cost() < 0) break;  // every box holds a single colour
    const auto [low, high] = split(colours, *worst);
    *worst = low;
    // push_back may move the vector and invalidate worst, so the low half has to be stored before
    // it.
    boxes.push_back(high);
  }

  PalettedImage result{image.width(), image.height(), {}, {}};
  std::unordered_map<QRgb, unsigned char> indexOf;
  for (const Box& box : boxes) {
    for (std::size_t i = box.begin; i < box.end; ++i)
      indexOf[colours[i].colour] = static_cast<unsigned char>(result.colours.size());
    // Appended after the loop above, because the table's size until then is this box's index. A
    // box of one colour averages to exactly that colour.
    result.colours.push_back(average(colours, box));
  }
  result.indexes.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      result.indexes.push_back(indexOf[line[x] | 0xff000000u]);
  }
  return result;
}

QByteArray encodeRle8Bmp(const PalettedImage& image) {
  // Rows go bottom-up; every row ends with an end-of-line mark but the last, which ends the bitmap.
  QByteArray pixels;
  for (int y = image.height - 1; y >= 0; --y) {
    encodeRow(pixels, image.indexes.data() + static_cast<std::size_t>(y) * image.width,
              image.width);
    pixels.append('\0');
    pixels.append(y == 0 ? '\1' : '\0');
  }

  constexpr std::uint32_t fileHeader = 14;
  constexpr std::uint32_t infoHeader = 40;
  const auto colourCount = static_cast<std::uint32_t>(image.colours.size());
  // With 256 colours the pixels start at byte 1078. The rows are encoded first because the header
  // states their compressed size.
  const std::uint32_t offset = fileHeader + infoHeader + 4 * colourCount;
  QByteArray out;
  out.append("BM");
  append32(out, offset + static_cast<std::uint32_t>(pixels.size()));
  append32(out, 0);
  append32(out, offset);
  append32(out, infoHeader);
  append32(out, static_cast<std::uint32_t>(image.width));
  append32(out, static_cast<std::uint32_t>(image.height));
  append16(out, 1);  // planes
  append16(out, 8);  // bits per pixel
  append32(out, 1);  // run-length compression, 8 bits
  append32(out, static_cast<std::uint32_t>(pixels.size()));
  append32(out, 2835);  // 72 dots per inch
  append32(out, 2835);
  // Written out because a zero here would mean a full table of 256 entries.
  append32(out, colourCount);
  append32(out, 0);
  for (QRgb colour : image.colours) {
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append('\0');
  }
  out.append(pixels);
  return out;
}

}  // namespace tamsel::assetgen
