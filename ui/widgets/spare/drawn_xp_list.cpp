/*
 * Paints a drop-down list whose rows open inside the same widget, which grows to hold them. The
 * control measures in twips, so its sizes are turned into pixels for drawing and pointer positions
 * into twips on the way back. Follow takes over the control's height and scroll range; a press
 * calls it, but a host that changes the control directly has to call it too. Pointer moves only
 * repaint.
 */
#include "widgets/spare/drawn_xp_list.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/twips.h"
#include "widgets/control_painting.h"

namespace tamsel {
namespace {

// Whole-number division, so a part of a pixel is dropped.
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

struct ArrowColours {
  QColor face, frame, triangle;
};
ArrowColours ColoursOf(ArrowLook look) {
  switch (look) {
    case ArrowLook::Normal:
      return {QColor(239, 237, 222), Qt::white, Qt::black};
    case ArrowLook::Hot:
      return {QColor(193, 210, 238), QColor(49, 106, 197), Qt::black};
    case ArrowLook::Pressed:
      // Leaves the switch for the return below it, which thus serves the pressed look.
      break;
  }
  return {QColor(152, 181, 226), QColor(49, 106, 197), QColor(73, 73, 73)};
}

}  // namespace

DrawnXPList::DrawnXPList(QWidget* parent) : QWidget(parent) {
  // Without tracking, moves would arrive only with a button held and no row would light under the
  // pointer.
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->hide();
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    control_.SetScrollValue(value);
    update();
  });
}

void DrawnXPList::Follow() {
  // The width stays the widget's own; only the height follows the control.
  resize(width(), Px(control_.HeightTwips()));
  const int barWidth = Px(XPList::kBarTwips);
  scroll_->setGeometry(width() - barWidth, Px(XPList::kBarTop), barWidth,
                       Px(control_.RowsHeightTwips() + 60));
  // A negative maximum is read as 0, which leaves the bar nothing to scroll.
  scroll_->setRange(0, std::max(control_.ScrollMax(), 0));
  scroll_->setVisible(control_.Expanded() && control_.ScrollBarShown());
  update();
}

// In a widget 120 wide the arrow covers columns 105 to 119, and the caption, from 4 to 103, ends
// just before it.
QRect DrawnXPList::ArrowRect() const { return QRect(width() - 15, 0, 15, 20); }

QRect DrawnXPList::CaptionRect() const { return QRect(4, 0, width() - 20, Px(XPList::kFaceTwips)); }

QRect DrawnXPList::RowsRect() const {
  // The rows stop where the scroll bar starts.
  const int left = Px(XPList::kRowsLeft);
  return QRect(left, Px(XPList::kRowsTop), width() - Px(XPList::kBarTwips) - left,
               Px(control_.RowsHeightTwips()));
}

void DrawnXPList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int face = Px(XPList::kFaceTwips);
  painter.fillRect(0, 0, width(), face, Qt::white);
  painter.setPen(ToQColor(control_.FaceBorder(), palette()));
  // A one-pixel pen draws the right and bottom lines one pixel beyond the given size, hence the 1
  // taken off each.
  painter.drawRect(0, 0, width() - 1, face - 1);
  painter.setFont(QFont("Tahoma", 8));
  painter.setPen(Qt::black);
  painter.drawText(CaptionRect(), Qt::AlignVCenter, control_.text().c_str());
  PaintArrow(painter);
  // While the list is closed, the face is all there is to paint.
  if (!control_.Expanded()) return;
  painter.fillRect(0, face, width() - 1, height() - face, Qt::white);
  painter.setPen(ToQColor(0x7A868A, palette()));
  painter.drawRect(0, face, width() - 2, height() - face - 1);
  const QRect rows = RowsRect();
  for (int row = 0; row < control_.Rows(); ++row) {
    // The scroll value is the item on the first line: at 3, the lines show items 3, 4, 5 and so
    // on.
    const int item = control_.ScrollValue() + row;
    const QRect line(rows.left(), rows.top() + row * Px(XPList::kRowTwips), rows.width(),
                     Px(XPList::kRowTwips));
    const bool lit = item == control_.HoverIndex();
    if (lit) painter.fillRect(line, ToQColor(XPList::kHighlight, palette()));
    painter.setPen(lit ? Qt::white : Qt::black);
    painter.drawText(line, Qt::AlignVCenter, control_.Item(item).c_str());
  }
}

void DrawnXPList::PaintArrow(QPainter& painter) {
  const ArrowColours colours = ColoursOf(control_.Arrow());
  const QRect button = ArrowRect();
  painter.fillRect(button, colours.face);
  painter.setPen(colours.frame);
  if (control_.Arrow() == ArrowLook::Normal) {
    // A raised white frame that leaves the top row, the bottom row and the right column.
    const int left = button.left();
    // Both ends of a line are painted, so with left at 105 this covers columns 105 to 118 and
    // leaves 119 in the face colour.
    painter.drawLine(left, 1, left + 13, 1);
    painter.drawLine(left, 18, left + 13, 18);
    painter.drawLine(left, 1, left, 18);
    painter.drawLine(left + 1, 1, left + 1, 18);
    painter.drawLine(left + 13, 1, left + 13, 18);
  } else {
    painter.drawRect(button.adjusted(0, 0, -1, -1));
  }
  painter.setPen(colours.triangle);
  // Three lines of 5, 3 and 1 pixels make a triangle pointing down. With the button at 105 they
  // cover columns 110 to 114, 111 to 113 and 112.
  for (int line = 0; line < 3; ++line)
    painter.drawLine(button.left() + 5 + line, 9 + line, button.left() + 9 - line, 9 + line);
}

void DrawnXPList::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (control_.Expanded() && RowsRect().contains(at)) {
    // The control expects the distance from the top of the rows, not of the widget.
    control_.PointerOverRows((at.y() - RowsRect().top()) * kTwipsPerPixel);
  } else {
    // The arrow lights the face; the caption lights it and reports the move, as the bare
    // surface does.
    if (ArrowRect().contains(at) || CaptionRect().contains(at)) control_.HighlightArrow();
    // The host may have set no MouseMove, so it is tested before the call.
    if (!ArrowRect().contains(at) && control_.MouseMove) control_.MouseMove();
  }
  update();
}

void DrawnXPList::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (control_.Expanded() && RowsRect().contains(at)) {
    // ClickRows takes no position, so the row under the press is reported first; a press can come
    // without a move before it.
    control_.PointerOverRows((at.y() - RowsRect().top()) * kTwipsPerPixel);
    control_.ClickRows();
  } else {
    // A press outside the open rows, on the caption as well as the arrow, opens or closes the
    // list.
    control_.ToggleList();
  }
  // Opening or closing changes the height, so the widget and its scroll bar are fitted again.
  Follow();
}

}  // namespace tamsel
