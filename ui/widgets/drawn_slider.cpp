/*
 * Paints a slider control and hands it the mouse's presses, moves and releases. The control keeps
 * the state; its three callbacks, hooked up in the constructor, come back here to repaint, to take
 * over a new size or to change the pointer's shape. Size travels both ways: a resize of the widget
 * goes to the control, and the size the control settles on goes back to the widget.
 */
#include "widgets/drawn_slider.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/control_painting.h"

namespace tamsel {
namespace {

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return ucSlider::kLeftButton;
    case Qt::RightButton:
      return ucSlider::kRightButton;
    case Qt::MiddleButton:
      return ucSlider::kMiddleButton;
    default:
      return 0;
  }
}

// One bit for each key, so Shift with Alt gives 1 | 4 = 5.
std::int16_t ShiftOf(Qt::KeyboardModifiers keys) {
  return static_cast<std::int16_t>((keys & Qt::ShiftModifier ? 1 : 0) |
                                   (keys & Qt::ControlModifier ? 2 : 0) |
                                   (keys & Qt::AltModifier ? 4 : 0));
}

// The pointer shapes by their number; 0 is the window's own pointer.
Qt::CursorShape ShapeOf(int pointer) {
  // The pointer number is the index: 2 gives the cross and 9 the horizontal sizer. Numbers outside
  // 0 to 15 fall back to the arrow.
  constexpr Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
      Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
  return pointer >= 0 && pointer < static_cast<int>(std::size(kShapes)) ? kShapes[pointer]
                                                                        : Qt::ArrowCursor;
}

constexpr int kCustomPointer = 99;

}  // namespace

DrawnSlider::DrawnSlider(QWidget* parent, const Folders& folders, const DesignSettings& design)
    : QWidget(parent), folders_(folders) {
  setFocusPolicy(Qt::NoFocus);
  // The callbacks are in place before the design is read, so a change raised during the read
  // already reaches the widget.
  control_.OnRedraw = [this] { update(); };
  control_.OnResize = [this] { TakeControlSize(); };
  control_.OnPointer = [this] { ShowPointer(); };
  control_.ReadProperties(design);
}

void DrawnSlider::Place(const QRect& place) {
  move(place.topLeft());
  control_.Resize(place.width(), place.height());
  // Takes the control's size even if Resize raised no callback.
  TakeControlSize();
}

void DrawnSlider::TakeControlSize() { resize(control_.Width(), control_.Height()); }

void DrawnSlider::resizeEvent(QResizeEvent*) {
  // The comparison ends the exchange: the resize made by TakeControlSize comes back here with
  // equal sizes and goes no further.
  if (width() != control_.Width() || height() != control_.Height())
    control_.Resize(width(), height());
}

void DrawnSlider::ShowPointer() {
  const int pointer = control_.MousePointer();
  const QPixmap icon = PixmapOf(folders_, control_.MouseIcon());
  // Without a usable picture, 99 goes on to ShapeOf, which is out of its table's range and gives
  // the arrow.
  if (pointer == kCustomPointer && !icon.isNull())
    setCursor(QCursor(icon));
  else if (pointer == 0)
    unsetCursor();
  else
    setCursor(ShapeOf(pointer));
}

void DrawnSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(control_.Backcolor(), palette()));
  if (const std::optional<PixelPoint> place = control_.RailPicturePlace()) {
    painter.drawPixmap(place->x, place->y, PixmapOf(folders_, control_.RailPicture()));
  } else {
    const PixelRect rail = control_.RailRect();
    // The corner form of QRect counts both corners as inside, so left 2 and right 10 make a rail 9
    // pixels wide.
    DrawEdge(painter, QRect(QPoint(rail.left, rail.top), QPoint(rail.right, rail.bottom)),
             control_.RailEdge(), palette());
  }
  // The knob is drawn last so that it lies over the rail.
  painter.drawPixmap(QPointF(control_.KnobLeft(), control_.KnobTop()),
                     PixmapOf(folders_, control_.SliderIcon()));
}

void DrawnSlider::mousePressEvent(QMouseEvent* event) {
  control_.PointerDown(ButtonOf(event->button()), ShiftOf(event->modifiers()),
                       event->position().x(), event->position().y());
}

void DrawnSlider::mouseMoveEvent(QMouseEvent* event) {
  // Qt sends moves only while a button is held unless mouse tracking is on, and nothing here turns
  // it on.
  control_.PointerMove(event->position().x(), event->position().y());
}

void DrawnSlider::mouseReleaseEvent(QMouseEvent* event) {
  control_.PointerUp(ButtonOf(event->button()), ShiftOf(event->modifiers()), event->position().x(),
                     event->position().y());
}

}  // namespace tamsel
