/*
 * Shows a loan's captions and amounts from a model and feeds the typed payment back into it.
 * AddLabel pairs widgets with model labels so that Refresh can update them in one loop, while the
 * loan figure, the pay box and the pay button are handled one by one. Typing, paying and closing
 * each reach the model through host_.Dispatch.
 */
#include "economy/payback_view.h"

#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws it).
constexpr int kPaybackWidth = 360, kPaybackHeight = 236;
const QRect kPaybackClose(262, 196, 82, 28);
const QRect kPay(262, 150, 82, 28);
const Picture kPaybackFace{"\\art\\payback.bmp"};
// Dark text on the cream panel, as on the other windows of the market.
const QColor kPaybackInk(29, 67, 29);
const QColor kWoodDark(72, 46, 26);

}  // namespace

PaybackView::PaybackView(Payback& model, ViewHost& host) : model_(model), host_(host) {
  // Stands in front of every window of the game, as the boxes do.
  setWindowFlag(Qt::Dialog);
  CloseOnEscape();
  setWindowTitle(Payback::kCaption);
  setFixedSize(kPaybackWidth, kPaybackHeight);
  // Set on the window, the style sheet also reaches the child widgets created below, so they need
  // no fonts or colours of their own.
  setStyleSheet(QString("QWidget { color: %1; font-family: Arial; font-size: 9pt; }"
                        "QLineEdit { background: white; border: 1px solid %2; padding: 1px 3px; }")
                    .arg(kPaybackInk.name(), kWoodDark.name()));
  // First in the tab order and out of sight, it takes the focus whenever the window shows.
  cursor_ = new QLineEdit(this);
  cursor_->setObjectName("cursor");
  // Lies wholly outside the window, ending at -30 on both axes, yet is not hidden, since a hidden
  // widget could not take the focus.
  cursor_->setGeometry(-40, -40, 10, 10);

  auto* face = new PictureLabel(this);
  face->setGeometry(rect());
  // Shown once here and not in Refresh, because this picture is constant.
  face->Show(host.game().folders, kPaybackFace);

  AddLabel("otext", QRect(20, 42, 320, 54), model_.otext)->setWordWrap(true);
  AddLabel("Label1", QRect(20, 100, 320, 34), model_.Label1)->setWordWrap(true);
  AddLabel("Label2", QRect(20, 150, 90, 22), model_.Label2);
  // Made without AddLabel, because Refresh fills it from model_.loan and not from a Label.
  loan_ = new QLabel(this);
  loan_->setObjectName("loan");
  loan_->setGeometry(110, 150, 100, 22);
  AddLabel("paymentduelabel", QRect(20, 174, 90, 22), model_.paymentduelabel);
  AddLabel("payment", QRect(110, 174, 100, 22), model_.payment);
  AddLabel("paylabel", QRect(180, 152, 34, 22), model_.paylabel);

  payamount_ = new QLineEdit(this);
  payamount_->setObjectName("payamount");
  payamount_->setGeometry(214, 152, 42, 24);
  payamount_->setMaxLength(static_cast<int>(Payback::kPayAmountLength));
  payamount_->setAlignment(Qt::AlignRight);
  // textEdited fires for the user's edits but not for setText, so filling the box from code does
  // not echo back to the model. The text is copied into the inner lambda, so it does not depend on
  // the signal's reference.
  connect(payamount_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    host_.Dispatch(*this, [this, typed] { model_.payamount.caption = typed.toStdString(); });
  });

  pay_ = new ClickLabel(this);
  pay_->setObjectName("payimage");
  pay_->setGeometry(kPay);
  pay_->setCursor(Qt::PointingHandCursor);
  pay_->OnClick([this] { host_.Dispatch(*this, [this] { model_.payimage_Click(); }); });
  // A child of pay_, so its place is relative to the button, and hiding pay_ in Refresh hides the
  // picture too.
  payimage_ = new PictureLabel(pay_);
  payimage_->setGeometry(0, 0, kPay.width(), kPay.height());
  // Lets clicks pass through the picture to pay_, which holds the click handler.
  payimage_->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto* close = new HotSpot(
      this, [] {},
      [this](bool inside) {
        if (inside) host_.Dispatch(*this, [this] { model_.close_Click(); });
      });
  close->setObjectName("close");
  close->setGeometry(kPaybackClose);
}

// Stores the label's address, so the label must live as long as the view. The widget is returned
// for extra settings such as word wrap.
QLabel* PaybackView::AddLabel(const char* name, const QRect& place, const Label& label) {
  auto* widget = new QLabel(this);
  widget->setObjectName(name);
  widget->setGeometry(place);
  labels_.emplace_back(widget, &label);
  return widget;
}

void PaybackView::Refresh() {
  for (auto [widget, label] : labels_) ShowLabel(*widget, *label);
  loan_->setText(ToQText(model_.loan.get()));
  ShowTextBox(*payamount_, model_.payamount.caption.get());
  payamount_->setVisible(model_.payamount.visible);
  pay_->setVisible(model_.payimage.visible);
  payimage_->Show(host_.game().folders, model_.payimage);
}

void PaybackView::showEvent(QShowEvent* event) {
  View::showEvent(event);
  // Runs on each show, so the pay box does not start with the focus.
  cursor_->setFocus();
}

void PaybackView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.close_Click(); });
}

}  // namespace tamsel
