/*
 * Draws seven buttons in a row from one picture and lays a clickable spot over each. The strip
 * paints the normal look, and a spot paints over it only when it has a picture or is pressed.
 * Moves and clicks on a spot run the callbacks it was given, which here reach the model through
 * the host, and Refresh brings the result back.
 */
#include "mainwindow/side_button_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include "mainwindow/side_buttons.h"
#include "platform/look.h"
#include "platform/pictures.h"

namespace tamsel {
namespace {

constexpr int kSize = SideButtonStrip::kButtonSize;

using Click = void (Main1::*)();
// Buttons are numbered from 1 and arrays from 0. Button 3 takes kClicks[2], which is trans3_Click,
// and its spot starts at x = 2 * 64 = 128.
constexpr std::array<Click, 7> kClicks{
    &Main1::trans1_Click, &Main1::trans2_Click, &Main1::trans3_Click, &Main1::trans4_Click,
    &Main1::trans5_Click, &Main1::trans6_Click, &Main1::trans7_Click};

}  // namespace

SideButtonSpot::SideButtonSpot(QWidget* parent, std::function<void()> onMove,
                               std::function<void()> onClick)
    : QWidget(parent), onMove_(std::move(onMove)), onClick_(std::move(onClick)) {
  // Hovering must be reported with no button held, and Qt does that only with tracking on.
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void SideButtonSpot::Show(const Folders& folders, const Picture& element,
                          const std::string& pressedPicture) {
  // Pictures are loaded again only when the element's file changes, or while the pressed picture
  // is null. A new pressedPicture name alone does not cause a reload, so it should stay the same
  // for a given spot.
  if (element.file != shown_ || pressedPicture_.isNull()) {
    shown_ = element.file;
    picture_ = element.file.empty() ? QPixmap() : LoadPicture(folders, element.file);
    pressedPicture_ = LoadPicture(folders, pressedPicture);
    update();
  }
  setVisible(element.visible);
  setToolTip(QString::fromStdString(element.toolTip));
}

// Pressed, the lit button sinks a little into its hole.
void SideButtonSpot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!pressed_) {
    // With no picture nothing is painted, and the parent's drawing shows through.
    if (!picture_.isNull()) painter.drawPixmap(rect(), picture_);
    return;
  }
  painter.fillRect(rect(), QColor(0, 0, 0));
  // In a 64 by 64 spot the picture is drawn at 3, 3 in a size of 62 by 62, so its last pixel
  // column and row fall outside and are clipped.
  painter.drawPixmap(rect().adjusted(3, 3, 1, 1), pressedPicture_);
  painter.fillRect(rect(), QColor(0, 0, 0, 70));
  painter.setPen(QColor(0, 0, 0, 160));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SideButtonSpot::mouseMoveEvent(QMouseEvent* event) {
  onMove_();
  QWidget::mouseMoveEvent(event);
}

void SideButtonSpot::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  update();
}

// A click counts when the button is let go over the spot it was pressed on.
void SideButtonSpot::mouseReleaseEvent(QMouseEvent* event) {
  // A release without a press on this spot is ignored.
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  update();
  // Qt keeps sending mouse events to the pressed widget, so the release may lie outside it. The
  // pressed state is cleared before the handler runs, so a handler that looks at the spot finds it
  // up again.
  if (rect().contains(event->position().toPoint())) onClick_();
}

SideButtonStrip::SideButtonStrip(Main1& model, ViewHost& host, QWidget* parent)
    : QWidget(parent), model_(model), host_(host) {
  resize(7 * kSize, kSize);
  for (int button = 1; button <= 7; ++button) {
    const Click click = kClicks[button - 1];
    auto* spot = new SideButtonSpot(
        this,
        [this, button] {
          host_.Dispatch(*this, [this, button] { model_.trans_MouseMove(button); });
        },
        [this, click] { host_.Dispatch(*this, [this, click] { (model_.*click)(); }); });
    spot->setObjectName(QString("trans%1").arg(button));
    spot->setGeometry((button - 1) * kSize, 0, kSize, kSize);
    spots_[button - 1] = spot;
  }
}

void SideButtonStrip::Refresh() {
  const Folders& folders = host_.game().folders;
  // The strip is loaded when its file name changes, and tried again on each Refresh for as long as
  // it is null.
  if (model_.mouseover.file != stripFile_ || strip_.isNull()) {
    stripFile_ = model_.mouseover.file;
    strip_ = LoadPicture(folders, stripFile_);
    update();
  }
  setVisible(model_.mouseover.visible);
  for (int button = 1; button <= 7; ++button)
    spots_[button - 1]->Show(folders, model_.SideButton(button), SideButtonHoverPicture(button));
}

// The strip holds the buttons top to bottom; the window lays them in a row.
void SideButtonStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kDeepGreen);
  if (strip_.isNull()) return;
  // The picture's width is taken as the side of one square tile. With a width of 50, button index
  // 2 is read from y 100 and drawn scaled to 64 by 64 at x 128.
  const int tile = strip_.width();
  for (int button = 0; button < 7; ++button)
    painter.drawPixmap(QRect(button * kSize, 0, kSize, kSize), strip_,
                       QRect(0, button * tile, tile, tile));
}

}  // namespace tamsel
