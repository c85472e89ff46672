#pragma once
// What the drawn controls share on the Qt side: their colour values, the
// desktop's edges around a groove, and their pictures.
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <string_view>

#include "kernel/folders.h"
#include "widgets/control_picture.h"

namespace tamsel {

// A colour value, with a desktop colour taken from the palette.
QColor ToQColor(std::uint32_t colour, const QPalette& palette);
// A colour value as the classic desktop shows it, desktop colour codes included.
QColor ClassicColour(std::uint32_t colour);
// Pixel pens: a line that stops short of its end point, stepped like the desktop's;
// an outline whose corners (x1, y1) and (x2, y2) are both drawn; and a chevron three
// pixels thick pointing down at (cx, cy + 3).
void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour);
void DrawBox(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour);
void DrawChevron(QPainter& painter, int cx, int cy, const QColor& colour);
// The bits of edge name the outer and inner borders, raised or sunken; 0 draws nothing.
void DrawEdge(QPainter& painter, const QRect& area, int edge, const QPalette& palette);
// A picture of the game by its name, with the size the control lays out from;
// a missing file gives no picture.
ControlPicture ControlPictureOf(const Folders& folders, std::string_view name);
// The picture to paint, the slider's own default knob included.
QPixmap PixmapOf(const Folders& folders, const ControlPicture& picture);

// Where a control finds the pictures its items name; none gives empty pictures.
using PictureSource = std::function<QPixmap(const ControlPicture&)>;
// A picture laid over the back colour first, so its clear parts take that
// colour, then scaled to size; a disabled one comes out greyed like the desktop's.
QPixmap ItemPicture(const QPixmap& picture, bool enabled, const QColor& back, QSize size);

}  // namespace tamsel
