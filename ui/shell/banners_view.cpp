/*
 * Builds a window of one background and three clickable pictures whose clicks go to the Banners
 * model through the host. Refresh takes the background from a constant here and the other pictures
 * from the model, and changeEvent reports to the model when the window stops being the active one.
 */
#include "shell/banners_view.h"

#include <QLabel>

#include "platform/click_label.h"

namespace tamsel {
namespace {

const Picture kFace{"\\art\\banners.bmp"};
const QColor kInk(29, 67, 29);

}  // namespace

BannersView::BannersView(Banners& model, ViewHost& host)
    : model_(model), host_(host), face_(new PictureLabel(this)) {
  setWindowTitle(Banners::kTitle);
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(497, 206);
  face_->setGeometry(rect());
  auto* title = new QLabel(Banners::kTitle, this);
  title->setObjectName("Label4");
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(true);
  title->setFont(font);
  title->setStyleSheet(QString("color: %1;").arg(kInk.name()));
  title->setGeometry(16, 16, 300, 20);
  banner1_ = AddPicture("banner1", QRect(16, 48, 468, 60), &Banners::banner1_Click);
  banner2_ = AddPicture("banner2", QRect(16, 128, 468, 60), &Banners::banner2_Click);
  close_ = AddPicture("Image1", QRect(472, 8, 19, 17), &Banners::Image1_Click);
}

// The outer label takes the click and the picture inside it only draws, so the picture's place is
// relative to the label and starts at 0, 0. The inner one is returned because Refresh needs it.
PictureLabel* BannersView::AddPicture(const char* name, const QRect& place,
                                      void (Banners::*click)()) {
  auto* spot = new ClickLabel(this);
  spot->setObjectName(name);
  spot->setGeometry(place);
  spot->setCursor(Qt::PointingHandCursor);
  spot->OnClick([this, click] { host_.Dispatch(*this, [this, click] { (model_.*click)(); }); });
  auto* picture = new PictureLabel(spot);
  picture->setGeometry(0, 0, place.width(), place.height());
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  return picture;
}

void BannersView::Refresh() {
  const Folders& folders = host_.game().folders;
  face_->Show(folders, kFace);
  banner1_->Show(folders, model_.banner1);
  banner2_->Show(folders, model_.banner2);
  close_->Show(folders, model_.Image1);
}

void BannersView::changeEvent(QEvent* event) {
  View::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    hadFocus_ = true;
  } else if (hadFocus_) {
    // Cleared before the dispatch, so one loss is reported once even if the model's answer changes
    // the activation again.
    hadFocus_ = false;
    host_.Dispatch(*this, [this] { model_.Form_LostFocus(); });
  }
}

}  // namespace tamsel
