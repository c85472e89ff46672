/*
 * Mirrors a model's two captions onto a frameless picture window and turns window events into
 * calls on that model. Refresh copies the captions into the labels, while left clicks and loss of
 * activation travel back through host_.Dispatch. The constructor only places empty widgets, so the
 * notice has no text until Refresh has run.
 */
#include "economy/market_view.h"

#include <QEvent>
#include <QMouseEvent>

#include "platform/look.h"

namespace tamsel {
namespace {

const Picture kFace{"\\art\\market.bmp"};

// Clicks on the title and the text are clicks on the notice.
QLabel* PassiveLabel(QWidget* parent, const char* name, const QRect& place, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setStyleSheet(
      QString("color: %1; background: transparent;").arg(ToQColor(kNoticeText).name()));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

MarketView::MarketView(Market& model, ViewHost& host)
    : model_(model), host_(host), face_(new PictureLabel(this)) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  CloseOnEscape();
  setWindowTitle("Market Tips");
  setFixedSize(320, 130);
  // face_ was created in the initializer list, before the two labels, so Qt stacks it beneath
  // them.
  face_->setGeometry(rect());
  QFont titleFont("Verdana");
  titleFont.setPixelSize(15);
  titleFont.setBold(true);
  title_ = PassiveLabel(this, "Label2", QRect(16, 10, 288, 22), titleFont);
  text_ = PassiveLabel(this, "otext", QRect(20, 40, 218, 80), QFont("Verdana", 9));
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MarketView::Refresh() {
  face_->Show(host_.game().folders, kFace);
  title_->setText(QString::fromStdString(model_.Label2.caption.get()));
  text_->setText(QString::fromStdString(model_.otext.caption.get()));
}

void MarketView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

void MarketView::changeEvent(QEvent* event) {
  View::changeEvent(event);
  // ActivationChange comes on both gaining and losing activation, so isActiveWindow() picks out
  // the loss, and isVisible() keeps a hidden window from running the rule.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
    host_.Dispatch(*this, [this] { model_.Form_LostFocus(); });
}

}  // namespace tamsel
