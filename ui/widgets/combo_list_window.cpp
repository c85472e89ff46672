/*
 * Shows a combo box's open list while keeping no list state of its own: items, scroll position,
 * highlight and colours are read from the SComboBox on each call. Follow hides the window or
 * places it under the face and copies the scroll values into the bar, and paintEvent then draws
 * the rows in view. Input runs the other way, from the mouse and the bar into the control, whose
 * redraw hooks DrawnCombo connects back to Follow.
 */
#include "widgets/combo_list_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/look.h"
#include "platform/twips.h"
#include "widgets/colour_value.h"

namespace tamsel {
namespace {

constexpr int kBarWidth = 16;
constexpr int kPictureLeft = 4, kPictureSize = 16;
// The list hangs 21 twips below the face.
constexpr int kGapPixels = 21 / kTwipsPerPixel;

}  // namespace

// The face, control and picture source are held by pointer or reference, so all three must outlive
// this window.
ComboListWindow::ComboListWindow(QWidget* face, SComboBox& control, const PictureSource& pictures)
    : QWidget(face->window(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                  Qt::WindowDoesNotAcceptFocus),
      face_(face),
      control_(control),
      pictures_(pictures) {
  // Taking activation would pull the focus from the face, and DrawnCombo answers a lost focus with
  // LoseFocus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Without tracking, moves would arrive only while a button is held, and the control would not
  // hear of plain hovering.
  setMouseTracking(true);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (!following_) control_.SetScrollValue(value);
  });
}

void ComboListWindow::Follow() {
  if (!control_.ListOpen()) {
    hide();
    return;
  }
  const int height = control_.ListHeightTwips() / kTwipsPerPixel;
  setGeometry(QRect(face_->mapToGlobal(QPoint(0, face_->height() + kGapPixels)),
                    QSize(face_->width(), height)));
  // Raised before setRange, not just before setValue: a bar at 8 given a new maximum of 5 clamps
  // itself and emits valueChanged, which would write 5 into the control.
  following_ = true;
  scroll_->setRange(0, control_.ScrollMax());
  scroll_->setPageStep(control_.NumberItemsToShow());
  scroll_->setValue(control_.ScrollValue());
  following_ = false;
  scroll_->setGeometry(width() - kBarWidth - 1, 1, kBarWidth, height - 2);
  scroll_->setVisible(control_.ScrollBarShown());
  show();
  raise();
  update();
}

void ComboListWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(control_.Colour(ComboColour::ListColor), palette()));
  painter.setPen(ToQColor(RgbOfColour(TranslateSysColor(control_.ListFrameColor()))));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int textWidth = scroll_->isVisible() ? width() - kBarWidth - 2 : width();
  const std::int32_t first = control_.ScrollValue();
  // Items count from 1 while rows and the scroll value count from 0: with a scroll value of 2, row
  // 0 shows item 3. A short list ends the loop early.
  for (int row = 0; row < control_.NumberItemsToShow(); ++row) {
    if (first + row + 1 > control_.ListCount()) break;
    PaintRow(painter, first + row + 1, row, textWidth);
  }
}

// A row: its band when highlighted, its picture at 4 pixels and its text.
void ComboListWindow::PaintRow(QPainter& painter, std::int32_t item, int row, int width) {
  const ComboItem& shown = control_.Item(item);
  const QRect place(3, row * SComboBox::kRowPixels + 1, width - 6, SComboBox::kRowPixels - 1);
  QColor text = ToQColor(shown.ColorTextItem, palette());
  std::uint32_t back = control_.Colour(ComboColour::ListColor);
  if (control_.HighlightedItem() == item) {
    painter.fillRect(place, ToQColor(control_.Colour(ComboColour::SelectListColor), palette()));
    painter.setPen(ToQColor(control_.Colour(ComboColour::SelectListBorderColor), palette()));
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    text = ToQColor(control_.Colour(ComboColour::HighLightColorText), palette());
    back = control_.Colour(ComboColour::SelectBorderColor);
  }
  if (!shown.ImageItem.empty()) {
    const QPixmap picture = pictures_ ? pictures_(shown.ImageItem) : QPixmap();
    painter.drawPixmap(kPictureLeft, row * SComboBox::kRowPixels + 3,
                       ItemPicture(picture, shown.EnabledItem, ToQColor(back, palette()),
                                   QSize(kPictureSize, kPictureSize)));
  }
  // Rows leave room for a picture once any item has one; an "&" shows as it is.
  const int textLeft = control_.HasImages() ? kPictureLeft + kPictureSize + 6 : 4;
  painter.setPen(text);
  // The text offset is added to the band's left of 3, so text starts at x = 29 beside pictures (4
  // + 16 + 6 + 3) and at x = 7 without them.
  painter.drawText(place.adjusted(textLeft, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   ToQText(shown.text));
  if (shown.SeparatorLine) {
    painter.setPen(ToQColor(RgbOfColour(GetSysColor(COLOR_BTNSHADOW))));
    painter.drawLine(place.bottomLeft(), place.bottomRight());
  }
}

void ComboListWindow::mouseMoveEvent(QMouseEvent* event) {
  control_.ListPointerMove(static_cast<int>(event->position().y()));
}

void ComboListWindow::mousePressEvent(QMouseEvent* event) {
  control_.ListPointerMove(static_cast<int>(event->position().y()));
}

void ComboListWindow::mouseReleaseEvent(QMouseEvent* event) {
  // ListClick is given no position, so the press and move handlers must have reported the
  // pointer's place beforehand.
  if (event->button() == Qt::LeftButton) control_.ListClick();
}

}  // namespace tamsel
