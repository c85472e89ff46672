/*
 * Shows the image combo's pop-up control in a window of its own. The control decides place, rows,
 * highlight and visibility, and Follow copies these to the window and its scroll bar. Presses, key
 * releases and loss of focus go to the control and then through AfterInput, which also tells the
 * owner. Pointer moves, timer ticks and scrolling stay between this window and the control.
 */
#include "widgets/spare/drawn_wnd_down.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/twips.h"
#include "widgets/control_painting.h"

namespace tamsel {
namespace {

constexpr std::uint32_t kHighlightText = 0x8000000E, kButtonText = 0x80000012;

int KeyCode(int key) {
  switch (key) {
    case Qt::Key_Up:
      return wndDown::kUp;
    case Qt::Key_Left:
      return wndDown::kLeft;
    case Qt::Key_Down:
      return wndDown::kDown;
    case Qt::Key_Right:
      return wndDown::kRight;
    case Qt::Key_End:
      return wndDown::kEnd;
    case Qt::Key_Home:
      return wndDown::kHome;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return wndDown::kEnter;
    case Qt::Key_Escape:
      return wndDown::kEscape;
    case Qt::Key_Tab:
      return wndDown::kTab;
  }
  return 0;
}

}  // namespace

DrawnWndDown::DrawnWndDown(wndDown& control, const Folders& folders)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), control_(control), folders_(folders) {
  setFocusPolicy(Qt::StrongFocus);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  // Follow's setValue also comes through here when it changes the bar, and hands the control back
  // its own value.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    control_.SetScrollValue(value);
    update();
  });
  setMouseTracking(true);
  hover_.setInterval(1);
  connect(&hover_, &QTimer::timeout, this, &DrawnWndDown::Tick);
}

void DrawnWndDown::PopUp(QWidget& combo, std::int16_t selected) {
  const QPoint below = combo.mapToGlobal(QPoint(0, combo.height()));
  // The height goes over in pixels, the measures for PopUp in twips. It is set first so that it is
  // known when PopUp runs.
  control_.SetParentHeight(combo.height());
  control_.PopUp(below.x() * kTwipsPerPixel, below.y() * kTwipsPerPixel,
                 combo.width() * kTwipsPerPixel, selected,
                 (combo.screen()->geometry().bottom() + 1) * kTwipsPerPixel, kTwipsPerPixel);
  ShowPlaced();
}

void DrawnWndDown::ShowPlaced() {
  // The window must be placed and shown before it can be activated and take the focus.
  Follow();
  activateWindow();
  setFocus();
}

void DrawnWndDown::AfterInput() {
  Follow();
  // Comes last because the owner may hide this window and schedule its deletion during the call.
  if (Changed) Changed();
}

void DrawnWndDown::Follow() {
  const TwipsRect& place = control_.Place();
  setGeometry(place.x / kTwipsPerPixel, place.y / kTwipsPerPixel, place.width / kTwipsPerPixel,
              control_.HeightPixels());
  scroll_->setGeometry(width() - wndDown::kBarPixels - 1, 1, wndDown::kBarPixels, height() - 2);
  // The range is set before the value, because the bar clamps its value to the range it has at
  // that moment.
  scroll_->setRange(0, control_.ScrollMax());
  scroll_->setSingleStep(control_.ScrollSmallStep());
  scroll_->setPageStep(control_.ScrollLargeStep());
  scroll_->setValue(control_.ScrollValue());
  scroll_->setVisible(control_.ScrollBarShown());
  setVisible(control_.Visible());
  // Here the timer is only stopped; a pointer move over the rows starts it.
  if (!control_.Tracking()) hover_.stop();
  update();
}

QRect DrawnWndDown::RowArea() const {
  const int bar = control_.ScrollBarShown() ? wndDown::kBarPixels : 0;
  return QRect(1, 1, width() - 2 - bar, height() - 2);
}

void DrawnWndDown::Tick() {
  // The pointer's screen position is asked for at each tick, so leaving the rows is noticed
  // without a move event.
  control_.Tick(RowArea().contains(mapFromGlobal(QCursor::pos())));
  Follow();
}

void DrawnWndDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(control_.m_IconsBackColor, palette()));
  const int rowWidth = RowArea().width();
  for (int row = 0; row < control_.Count(); ++row) {
    // The press and move handlers take off the same border pixel and RowsTop to get from a y back
    // to a row.
    const int top = 1 + control_.RowsTop() + row * wndDown::kRowPixels;
    const bool lit = row == control_.HighlightedItem();
    // Ends level with the row area: for a rowWidth of 100 it covers columns 24 to 100, and the
    // area covers 1 to 100.
    const QRect caption(24, top, rowWidth - 23, wndDown::kRowPixels);
    painter.fillRect(caption,
                     ToQColor(lit ? control_.m_HoverColor : control_.m_Backcolor, palette()));
    painter.setPen(ToQColor(lit ? kHighlightText : kButtonText, palette()));
    painter.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignVCenter, control_.m_Items[row].c_str());
    // There may be fewer pictures than items; the rows beyond them show their caption only.
    if (row < static_cast<int>(control_.m_Images.size())) {
      const QPixmap picture = PixmapOf(folders_, control_.m_Images[row]);
      if (!picture.isNull()) painter.drawPixmap(QRect(1 + 2, top, 16, 16), picture);
    }
  }
  // The border is drawn last so that rows reaching over the edge do not cover it.
  painter.setPen(ToQColor(control_.m_BorderColor, palette()));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawnWndDown::mousePressEvent(QMouseEvent* event) {
  const int y = static_cast<int>(event->position().y()) - 1 - control_.RowsTop();
  // A Qt pop-up window also receives presses made outside it; those count as losing the focus.
  if (rect().contains(event->position().toPoint()))
    control_.ClickRow(static_cast<std::int16_t>(y / wndDown::kRowPixels));
  else
    control_.FocusLost(false);
  AfterInput();
}

void DrawnWndDown::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Moves with a button held leave the highlight as it is.
  if (event->buttons() != Qt::NoButton || !RowArea().contains(at)) return;
  const int row = (at.y() - 1 - control_.RowsTop()) / wndDown::kRowPixels;
  // Below the last row the pointer is over the area but over no item.
  if (row < control_.Count())
    control_.PointerOverRow(static_cast<std::int16_t>(row));
  else
    control_.PointerOverArea();
  if (!hover_.isActive()) hover_.start();
}

void DrawnWndDown::keyReleaseEvent(QKeyEvent* event) {
  control_.KeyUp(KeyCode(event->key()));
  AfterInput();
}

void DrawnWndDown::focusOutEvent(QFocusEvent*) {
  control_.FocusLost(false);
  AfterInput();
}

}  // namespace tamsel
