/*
 * Shows a borderless picture with the lines of Credits::kLines laid over it as labels, and passes
 * mouse presses and double clicks to the Credits model through the host. The texts are fixed when
 * the window is built; Refresh only loads the picture.
 */
#include "shell/credits_view.h"

#include <QLabel>

namespace tamsel {
namespace {

const Picture kCreditsFace{"\\art\\credits.bmp"};
const QColor kCreditsInk(48, 73, 58);

}  // namespace

CreditsView::CreditsView(Credits& model, ViewHost& host)
    : model_(model), host_(host), face_(new PictureLabel(this)) {
  setWindowTitle("Credits");
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(449, 311);
  // The picture is one pixel wider than the 449-pixel window, so its last column is cut off.
  face_->setGeometry(0, 0, 450, 311);
  for (const CreditLine& line : Credits::kLines) {
    auto* label = new QLabel(QString::fromUtf8(line.text), this);
    label->setObjectName(line.name);
    QFont font("Verdana");
    font.setPointSizeF(8.25);
    font.setBold(line.bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(kCreditsInk.name()));
    label->setGeometry(16, line.top, 273, line.height);
    // A click on a text is a click on the picture: one rule closes the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
}

void CreditsView::Refresh() { face_->Show(host_.game().folders, kCreditsFace); }

void CreditsView::mousePressEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

// Qt sends a double click as a press, a release and then this event, so the model is sent
// Form_Click for the first press before Form_DblClick.
void CreditsView::mouseDoubleClickEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_DblClick(); });
}

}  // namespace tamsel
