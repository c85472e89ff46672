/*
 * Implements one offer window that three thin subclasses configure with a layout, two model
 * elements and three handlers. The base class knows no model type: it reads the text and the
 * accept button through references and calls back through std::function. Refresh carries model
 * state to the widgets, while clicks, closing and loss of activation run the matching handler
 * through the host.
 */
#include "economy/offer_view.h"

#include <QEvent>

#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

const Picture kAcceptPicture{"\\art\\accept.bmp"};

// Places are in window coordinates, since the face fills the whole window. The right-hand button
// ends at 304 + 82 = 386, 14 pixels short of the 400 pixel width; the other two layouts keep the
// same margin.
const OfferLayout kFriendLayout{"A Friend",
                                Picture{"\\art\\sellfriend.bmp"},
                                QSize(400, 180),
                                QRect(20, 40, 256, 96),
                                QRect(210, 142, 82, 28),
                                QRect(304, 142, 82, 28)};

const OfferLayout kScientistLayout{"The Scientist",         Picture{"\\art\\scientist.bmp"},
                                   QSize(440, 200),         QRect(20, 40, 290, 116),
                                   QRect(250, 162, 82, 28), QRect(344, 162, 82, 28)};

const OfferLayout kDealerLayout{
    "The Dealer",           Picture{"\\art\\dealer.bmp"}, QSize(400, 180),
    QRect(20, 40, 256, 96), QRect(210, 142, 82, 28),      QRect(304, 142, 82, 28)};

// A click area whose release over it runs the handler.
QWidget* ClickSpot(QWidget* parent, ViewHost& host, const std::function<void()>& handler,
                   const QRect& place, const char* name) {
  // The press callback is empty because only the release matters, and a release outside the spot
  // is dropped. The handler is captured by value, so the spot keeps its own copy, but host is held
  // by reference and must outlive it.
  auto* spot = new HotSpot(
      parent, [] {},
      [parent, &host, handler](bool inside) {
        if (inside) host.Dispatch(*parent, handler);
      });
  spot->setObjectName(name);
  spot->setGeometry(place);
  return spot;
}

}  // namespace

// layout, text and accept are stored as references, so they must outlive the view. face_ is
// created first among the widgets and so lies beneath the rest.
OfferView::OfferView(ViewHost& host, const OfferLayout& layout, const Label& text,
                     const Button& accept, Handlers handlers)
    : host_(host),
      layout_(layout),
      text_(text),
      accept_(accept),
      handlers_(std::move(handlers)),
      face_(new PictureLabel(this)),
      shownText_(new QLabel(this)),
      acceptPicture_(new PictureLabel(this)) {
  // Closed only by its own Close (which Escape and the desktop's close run too), like a
  // note pinned over the game.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  CloseOnEscape();
  setWindowTitle(layout_.title);
  setFixedSize(layout_.size);
  face_->setGeometry(rect());
  shownText_->setObjectName("otext");
  shownText_->setGeometry(layout_.text);
  shownText_->setWordWrap(true);
  shownText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  shownText_->setFont(QFont("Verdana", 9));
  shownText_->setStyleSheet(
      QString("color: %1; background: transparent;").arg(ToQColor(kNoticeText).name()));
  acceptPicture_->setGeometry(layout_.accept);
  // Reads handlers_, not the handlers parameter, which has already been moved from. The spot is
  // kept in a member because Refresh shows and hides it.
  acceptSpot_ = ClickSpot(this, host_, handlers_.accept, layout_.accept, "accept");
  ClickSpot(this, host_, handlers_.close, layout_.close, "optionclose");
}

void OfferView::Refresh() {
  const Folders& folders = host_.game().folders;
  face_->Show(folders, layout_.face);
  acceptPicture_->Show(folders, kAcceptPicture);
  shownText_->setText(QString::fromStdString(text_.caption.get()));
  // Picture and spot change together; hiding the picture alone would leave an unseen area that
  // still accepts the offer.
  acceptPicture_->setVisible(accept_.visible);
  acceptSpot_->setVisible(accept_.visible);
}

void OfferView::changeEvent(QEvent* event) {
  View::changeEvent(event);
  // Gaining activation raises the same event, so only a visible window that is no longer active
  // runs the handler.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
    host_.Dispatch(*this, handlers_.lostFocus);
}

// The braces fill Handlers in the order accept, close, lostFocus. Each lambda holds the model by
// reference, so the model must outlive the window.
SellfriendView::SellfriendView(Sellfriend& model, ViewHost& host)
    : OfferView(host, kFriendLayout, model.otext, model.buyoption,
                {[&model] { model.buyoption_Click(); }, [&model] { model.optionclose_Click(); },
                 [&model] { model.Form_LostFocus(); }}) {}

ScientistView::ScientistView(Scientist& model, ViewHost& host)
    : OfferView(host, kScientistLayout, model.otext, model.accept,
                {[&model] { model.accept_Click(); }, [&model] { model.optionclose_Click(); },
                 [&model] { model.Form_LostFocus(); }}) {}

// Its No Thanks is the decline hot spot, number 1.
DealerView::DealerView(Dealer& model, ViewHost& host)
    : OfferView(host, kDealerLayout, model.otext, model.theoption,
                {[&model] { model.theoption_Click(); }, [&model] { model.option_Click(1); },
                 [&model] { model.Form_LostFocus(); }}) {}

}  // namespace tamsel
