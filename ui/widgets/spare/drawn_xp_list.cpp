#include "widgets/spare/drawn_xp_list.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/control_painting.h"

namespace tamsel {
namespace {

constexpr int kTwipsPerPixel = 15;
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
      break;
  }
  return {QColor(152, 181, 226), QColor(49, 106, 197), QColor(73, 73, 73)};
}

}  // namespace

DrawnXPList::DrawnXPList(QWidget* parent) : QWidget(parent) {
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
  resize(width(), Px(control_.HeightTwips()));
  const int barWidth = Px(XPList::kBarTwips);
  scroll_->setGeometry(width() - barWidth, Px(XPList::kBarTop), barWidth,
                       Px(control_.RowsHeightTwips() + 60));
  scroll_->setRange(0, std::max(control_.ScrollMax(), 0));
  scroll_->setVisible(control_.Expanded() && control_.ScrollBarShown());
  update();
}

QRect DrawnXPList::RowsRect() const {
  return QRect(Px(XPList::kRowsLeft), Px(XPList::kRowsTop), width() - 1 - Px(320),
               Px(control_.RowsHeightTwips()));
}

void DrawnXPList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int face = Px(XPList::kFaceTwips);
  painter.fillRect(0, 0, width(), face, Qt::white);
  painter.setPen(ToQColor(control_.FaceBorder(), palette()));
  painter.drawRect(0, 0, width() - 1, face - 1);
  painter.setFont(QFont("Tahoma", 8));
  painter.setPen(Qt::black);
  painter.drawText(QRect(4, 0, width() - 20, face), Qt::AlignVCenter, control_.text().c_str());
  PaintArrow(painter);
  if (!control_.Expanded()) return;
  painter.fillRect(0, face, width() - 1, height() - face, Qt::white);
  painter.setPen(ToQColor(0x7A868A, palette()));
  painter.drawRect(0, face, width() - 2, height() - face - 1);
  const QRect rows = RowsRect();
  for (int row = 0; row < control_.Rows(); ++row) {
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
  const QRect button(width() - 15, 0, 15, 20);
  painter.fillRect(button, colours.face);
  painter.setPen(colours.frame);
  painter.drawRect(button.adjusted(0, 0, -1, -1));
  painter.setPen(colours.triangle);
  for (int line = 0; line < 3; ++line)
    painter.drawLine(button.left() + 5 + line, 9 + line, button.left() + 9 - line, 9 + line);
}

void DrawnXPList::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (control_.Expanded() && RowsRect().contains(at)) {
    control_.PointerOverRows((at.y() - RowsRect().top()) * kTwipsPerPixel);
  } else if (at.y() < Px(XPList::kFaceTwips)) {
    control_.HighlightArrow();
    if (control_.MouseMove) control_.MouseMove();
  }
  update();
}

void DrawnXPList::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (control_.Expanded() && RowsRect().contains(at)) {
    control_.PointerOverRows((at.y() - RowsRect().top()) * kTwipsPerPixel);
    control_.ClickRows();
  } else if (at.y() < Px(XPList::kFaceTwips)) {
    control_.ToggleList();
  }
  Follow();
}

}  // namespace tamsel
