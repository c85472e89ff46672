#include "drawn_texts.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>
#include <utility>

#include "contrast.h"

namespace tamsel::testing {
namespace {

// A text as the painter was asked to draw it.
struct TextItem {
  QString text;
  QRect place;
  const QWidget* by;
};

// Passes every drawing to two pictures: one without the texts, and one with them in a
// colour of their own that shows where they lie, even a text drawn in its face's colour.
class TextSplitter final : public QPaintEngine {
 public:
  enum Picture { kBare, kProbe };

  explicit TextSplitter(QSize size) : QPaintEngine(AllFeatures) {
    for (QImage& image : images_) {
      image = QImage(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::black);
    }
  }
  const QImage& image(Picture which) const { return images_[which]; }
  const std::vector<TextItem>& texts() const { return texts_; }

  bool begin(QPaintDevice*) override {
    for (int i = 0; i < 2; ++i) painters_[i].begin(&images_[i]);
    owned_ = systemClip();
    Unclip();
    return true;
  }
  bool end() override {
    for (QPainter& painter : painters_) painter.end();
    return true;
  }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    for (QPainter& p : painters_) {
      if (dirty & DirtyTransform) p.setTransform(state.transform());
      if (dirty & DirtyPen) p.setPen(state.pen());
      if (dirty & DirtyBrush) p.setBrush(state.brush());
      if (dirty & DirtyBrushOrigin) p.setBrushOrigin(state.brushOrigin());
      if (dirty & DirtyBackground) p.setBackground(state.backgroundBrush());
      if (dirty & DirtyBackgroundMode) p.setBackgroundMode(state.backgroundMode());
      if (dirty & DirtyFont) p.setFont(state.font());
      if (dirty & DirtyHints) {
        p.setRenderHints(p.renderHints(), false);
        p.setRenderHints(state.renderHints(), true);
      }
      if (dirty & DirtyCompositionMode) p.setCompositionMode(state.compositionMode());
      if (dirty & DirtyOpacity) p.setOpacity(state.opacity());
    }
    FollowOwner();
    if ((dirty & DirtyClipEnabled) && !state.isClipEnabled()) Unclip();
    if (dirty & DirtyClipRegion)
      Clip(state.clipOperation(),
           [&](QPainter& p, Qt::ClipOperation op) { p.setClipRegion(state.clipRegion(), op); });
    if (dirty & DirtyClipPath)
      Clip(state.clipOperation(),
           [&](QPainter& p, Qt::ClipOperation op) { p.setClipPath(state.clipPath(), op); });
  }

  void drawRects(const QRect* rects, int count) override {
    Each([&](QPainter& p) { p.drawRects(rects, count); });
  }
  void drawRects(const QRectF* rects, int count) override {
    Each([&](QPainter& p) { p.drawRects(rects, count); });
  }
  void drawLines(const QLine* lines, int count) override {
    Each([&](QPainter& p) { p.drawLines(lines, count); });
  }
  void drawLines(const QLineF* lines, int count) override {
    Each([&](QPainter& p) { p.drawLines(lines, count); });
  }
  void drawEllipse(const QRectF& box) override {
    Each([&](QPainter& p) { p.drawEllipse(box); });
  }
  void drawEllipse(const QRect& box) override {
    Each([&](QPainter& p) { p.drawEllipse(box); });
  }
  void drawPath(const QPainterPath& path) override {
    Each([&](QPainter& p) { p.drawPath(path); });
  }
  void drawPoints(const QPointF* points, int count) override {
    Each([&](QPainter& p) { p.drawPoints(points, count); });
  }
  void drawPoints(const QPoint* points, int count) override {
    Each([&](QPainter& p) { p.drawPoints(points, count); });
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    Each([&](QPainter& p) { Polygon(p, points, count, mode); });
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    Each([&](QPainter& p) { Polygon(p, points, count, mode); });
  }
  void drawPixmap(const QRectF& place, const QPixmap& pixmap, const QRectF& part) override {
    Each([&](QPainter& p) { p.drawPixmap(place, pixmap, part); });
  }
  void drawTiledPixmap(const QRectF& place, const QPixmap& pixmap, const QPointF& from) override {
    Each([&](QPainter& p) { p.drawTiledPixmap(place, pixmap, from); });
  }
  void drawImage(const QRectF& place, const QImage& image, const QRectF& part,
                 Qt::ImageConversionFlags flags) override {
    Each([&](QPainter& p) { p.drawImage(place, image, part, flags); });
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    FollowOwner();
    QPainter& probe = painters_[kProbe];
    const QColor ink = probe.pen().color();
    probe.setFont(item.font());
    probe.setPen(QColor(255 - ink.red(), 255 - ink.green(), 255 - ink.blue()));
    probe.drawText(at, item.text());
    probe.setPen(painters_[kBare].pen());
    // A little wider than the text: the picture's own layout may space it differently.
    const QRectF box = QFontMetricsF(item.font()).boundingRect(item.text()).translated(at);
    const QPaintDevice* device = state->painter()->device();
    texts_.push_back(
        {item.text(), probe.transform().mapRect(box).toAlignedRect().adjusted(-2, -1, 8, 1),
         device->devType() == QInternal::Widget ? static_cast<const QWidget*>(device) : nullptr});
  }

 private:
  void Each(const std::function<void(QPainter&)>& draw) {
    FollowOwner();
    for (QPainter& p : painters_) draw(p);
  }
  static void Polygon(QPainter& p, const auto* points, int count, PolygonDrawMode mode) {
    if (mode == PolylineMode)
      p.drawPolyline(points, count);
    else if (mode == ConvexMode)
      p.drawConvexPolygon(points, count);
    else
      p.drawPolygon(points, count, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  }
  // The widgets of a window share one painter, each given the part of the picture it
  // owns in turn; a widget's own clips start afresh inside its part.
  void FollowOwner() {
    if (systemClip() == owned_) return;
    owned_ = systemClip();
    Unclip();
  }
  void Unclip() {
    for (QPainter& p : painters_) {
      if (owned_.isEmpty()) {
        p.setClipping(false);
        continue;
      }
      const QTransform transform = p.transform();
      p.resetTransform();
      p.setClipRegion(owned_);
      p.setTransform(transform);
    }
  }
  void Clip(Qt::ClipOperation operation,
            const std::function<void(QPainter&, Qt::ClipOperation)>& clip) {
    if (operation == Qt::NoClip) return Unclip();
    if (operation == Qt::ReplaceClip) Unclip();
    for (QPainter& p : painters_) clip(p, owned_.isEmpty() ? operation : Qt::IntersectClip);
  }

  std::array<QImage, 2> images_;
  std::array<QPainter, 2> painters_;
  std::vector<TextItem> texts_;
  QRegion owned_;
};

// A picture to render a widget into that hands the drawing to the splitter.
class SplitDevice final : public QImage {
 public:
  explicit SplitDevice(TextSplitter& splitter, QSize size)
      : QImage(size, QImage::Format_ARGB32_Premultiplied), splitter_(splitter) {}
  QPaintEngine* paintEngine() const override { return &splitter_; }

 private:
  TextSplitter& splitter_;
};

// The entry of a menu, or the title of a menu bar, at a point of it.
const QAction* ActionAt(const QWidget& widget, QPoint at) {
  if (const auto* menu = qobject_cast<const QMenu*>(&widget)) return menu->actionAt(at);
  if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) return bar->actionAt(at);
  return nullptr;
}

// Menu entries and menu bar titles are disabled one by one, their widget staying enabled.
bool DrawnDisabled(const TextItem& item, const QWidget& rendered) {
  if (!item.by) return !rendered.isEnabled();
  if (const QAction* action = ActionAt(*item.by, item.by->mapFrom(&rendered, item.place.center())))
    return !action->isEnabled();
  return !item.by->isEnabled();
}

// How far a text stands out in the picture the player sees, against the same pixels
// without the texts. 1 for a text that is there but cannot be seen, 0 for one that left
// no pixel at all.
double Measure(const QImage& shown, const TextSplitter& splitter, const QRect& place) {
  const QImage& bare = splitter.image(TextSplitter::kBare);
  const QImage& probe = splitter.image(TextSplitter::kProbe);
  std::vector<double> contrasts;
  bool covered = false;
  const QRect inside = place & bare.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb under = bare.pixel(x, y);
      if (shown.pixel(x, y) != under) contrasts.push_back(Contrast(shown.pixel(x, y), under));
      covered = covered || probe.pixel(x, y) != under;
    }
  if (contrasts.empty()) return covered ? 1 : 0;
  return StandOut(std::move(contrasts));
}

}  // namespace

std::vector<DrawnText> MeasureTexts(QWidget& widget) {
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  TextSplitter splitter(widget.size());
  SplitDevice device(splitter, widget.size());
  widget.render(&device);
  std::vector<DrawnText> measured;
  for (const TextItem& item : splitter.texts()) {
    const double contrast = Measure(shown, splitter, item.place);
    if (contrast > 0)
      measured.push_back({item.text, item.place, item.by, DrawnDisabled(item, widget), contrast});
  }
  return measured;
}

}  // namespace tamsel::testing
