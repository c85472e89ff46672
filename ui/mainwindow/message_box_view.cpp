/*
 * Shows one message as wrapped text on a panel it paints itself. Refresh pulls the text from the
 * model, while clicks and loss of activation are sent to the model through the host. The view
 * never hides itself here; that is left to the model's rules.
 */
#include "mainwindow/message_box_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "mainwindow/message_boxes.h"
#include "platform/look.h"

namespace tamsel {
namespace {

// The panel and its frame, from the outside in.
const QColor kPanel = ToQColor(kMessageBoxFace);
const QColor kFrame[] = {{0, 25, 0}, {12, 45, 5}, {45, 58, 25}, {25, 32, 0}, {33, 64, 25}};

}  // namespace

MessageBoxView::MessageBoxView(MessageWindow& model, ViewHost& host) : model_(model), host_(host) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  CloseOnEscape();
  setFixedSize(320, 138);
  // Qt wants opacity from 0 to 1, so the 0 to 255 value is scaled down.
  setWindowOpacity(kMessageBoxOpacity / 255.0);
  text_ = new QLabel(this);
  text_->setGeometry(32, 40, 249, 89);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font("Arial");
  font.setPointSizeF(8.25);
  text_->setFont(font);
  text_->setStyleSheet(
      QString("color: %1; background: transparent;").arg(ToQColor(kMessageBoxText).name()));
  text_->setAttribute(
      Qt::WA_TransparentForMouseEvents);  // a click on the text is a click on the box
}

void MessageBoxView::Refresh() {
  const QString text = QString::fromStdString(model_.otext.caption.get());
  // Refresh can run when nothing has changed. Without this return it would pull the box to the
  // front each time.
  if (text == text_->text()) return;
  text_->setText(text);
  ComeToFront();  // a new message comes up in front like a new box
}

void MessageBoxView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPanel);
  QRect line = rect();
  for (const QColor& colour : kFrame) {
    painter.setPen(colour);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 320 by 138 is
    // drawn as 319 by 137 to stay inside the window. Each ring then starts one pixel further in.
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    line.adjust(1, 1, -1, -1);
  }
}

void MessageBoxView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

void MessageBoxView::changeEvent(QEvent* event) {
  View::changeEvent(event);
  // Qt sends ActivationChange both on gaining and on losing activation. Only a loss while the box
  // is on screen counts as losing the focus.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
    host_.Dispatch(*this, [this] { model_.Form_LostFocus(); });
}

}  // namespace tamsel
