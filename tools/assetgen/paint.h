#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <initializer_list>

namespace tamsel::assetgen {

QImage canvas(int width, int height, const QColor& fill);
// Starts antialiased painting on an image; the caller ends it by letting the painter go.
void beginPainting(QPainter& painter, QImage& image);

QFont uiFont(qreal pixelSize, bool bold = false);
// How far a caption must stand out from what it is drawn over: 4.5 : 1, or 3 : 1 on the
// dimmed picture of something the player cannot use just now.
enum class Legibility { full, dimmed };
// Draws a caption into the painter's picture and measures it there; one that falls short
// fails the picture (caption_check.h).
void caption(QPainter& p, const QRectF& box, const QString& text, qreal pixelSize,
             const QColor& colour, bool bold = true, int flags = Qt::AlignCenter | Qt::TextWordWrap,
             Legibility legibility = Legibility::full);

// One-pixel lines drawn from the outside in, then the face inside them.
void framedPanel(QPainter& p, const QRect& box, const QColor& face,
                 std::initializer_list<QColor> rim);
// Cream panel inside a wooden frame: the look of every text window.
void woodFramedPanel(QPainter& p, const QRect& box, int frameWidth);
void woodGrain(QPainter& p, const QRectF& box, const QColor& base, int seed);
// Raised wooden button; a lit one glows green at the rim (hover and pressed looks).
void woodButton(QPainter& p, const QRectF& box, bool lit);
// Round badge with a short label, used to tell small pictures apart.
void badge(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QString& label);
void sunSymbol(QPainter& p, QPointF centre, qreal radius);
void potSymbol(QPainter& p, const QRectF& box);

}  // namespace tamsel::assetgen
