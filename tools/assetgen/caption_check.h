#pragma once
// Every caption drawn into a picture is measured as it is drawn, against the pixels it
// was drawn over: it must stand out 4.5 : 1, or 3 : 1 when dimmed on a picture of
// something the player cannot use just now. A caption that falls short fails the next
// picture written, the one it was drawn for.
#include <QImage>
#include <QString>
#include <QStringList>

namespace tamsel::assetgen {

// Measures the caption `text` that turned `before` into `after`: every pixel it changed
// against the same pixel before it.
void checkCaption(const QString& text, const QImage& before, const QImage& after, double least);

// The captions measured since the last call that fell short, each told with the name of
// the picture they were drawn for.
QStringList takeShortCaptions(const QString& picture);

}  // namespace tamsel::assetgen
