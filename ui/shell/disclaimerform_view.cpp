/*
 * Shows one borderless picture and turns each mouse press on it into the model's Form_Click, sent
 * through the host.
 */
#include "shell/disclaimerform_view.h"

namespace tamsel {
namespace {

const Picture kFace{"\\art\\disclaimer.bmp"};

}  // namespace

DisclaimerformView::DisclaimerformView(Disclaimerform& model, ViewHost& host)
    : model_(model), host_(host), face_(new PictureLabel(this)) {
  setWindowTitle("Disclaimer");
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(450, 310);
  // The picture is 311 pixels tall in a 310-pixel window, so its bottom row is cut off.
  face_->setGeometry(0, 0, 450, 311);
}

void DisclaimerformView::Refresh() { face_->Show(host_.game().folders, kFace); }

// A double click closes it on its first press.
void DisclaimerformView::mousePressEvent(QMouseEvent*) {
  host_.Dispatch(*this, [this] { model_.Form_Click(); });
}

}  // namespace tamsel
