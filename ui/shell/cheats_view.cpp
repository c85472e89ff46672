/*
 * Shows a code-entry window as one background picture with widgets and clickable spots laid over
 * it, and keeps it in step with its Cheats model. The constructor builds the parts once; Refresh
 * then copies the model's message, box text, bar, button pictures and enabled state onto them.
 * Input runs the other way: typing and closing reach the model through the host's Dispatch, and
 * the spots are given the model's handlers to call.
 */
#include "shell/cheats_view.h"

#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws it).
constexpr int kWidth = 420, kHeight = 220;
const QRect kActivate(314, 140, 82, 28);
const QRect kClose(314, 176, 82, 28);
// With kWidth at 420 the cross starts at x 393 and is 19 wide, so it ends 8 pixels short of the
// right edge.
const QRect kCross(kWidth - 27, 8, 19, 17);
const Picture kCheatsFace{"\\art\\cheats.bmp"};
const Picture kCrossPicture{"\\art\\close.bmp"};
const QColor kCheatsInk(29, 67, 29);
const QColor kBoxGreen = ToQColor(kMossFace);  // &H21382B

}  // namespace

CheatsView::CheatsView(Cheats& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle("Codes");
  setFixedSize(kWidth, kHeight);
  // Sibling widgets stack in the order they are created, so the full-window picture comes first;
  // added later it would cover the texts and boxes.
  ShownPicture(rect(), kCheatsFace);
  auto* title = new QLabel(Cheats::kTitle, this);
  title->setObjectName("Label4");
  title->setFont(QFont("Arial", 12, QFont::Bold));
  title->setStyleSheet(QString("color: %1;").arg(kCheatsInk.name()));
  title->setGeometry(12, 8, 200, 24);
  // The message keeps the box's dark green; its text is lightened and bold to be read on it.
  info_ = new QLabel(this);
  info_->setObjectName("info");
  info_->setFont(QFont("Courier New", 9, QFont::Bold));
  info_->setWordWrap(true);
  info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  info_->setStyleSheet(QString("color: %1;").arg(ToQColor(kPaleLeafText).name()));
  info_->setGeometry(20, 42, 380, 84);
  cheatinput_ = new QLineEdit(this);
  cheatinput_->setObjectName("cheatinput");
  cheatinput_->setGeometry(16, 142, 280, 24);
  cheatinput_->setStyleSheet(
      QString("QLineEdit { background: %1; color: %2; }").arg(kBoxGreen.name(), kCream.name()));
  // textEdited fires for the player's typing but not for text set in code, so filling the box in
  // Refresh does not send the text back to the model.
  connect(cheatinput_, &QLineEdit::textEdited, this, [this](const QString& text) {
    host_.Dispatch(*this, [this, text] { model_.cheatinput = text.toStdString(); });
  });
  prog1_ = new QProgressBar(this);
  prog1_->setObjectName("prog1");
  prog1_->setRange(0, Cheats::kBarMax);
  prog1_->setTextVisible(false);
  prog1_->setGeometry(16, 178, 280, 14);
  ShownPicture(kActivate, model_.activateimage);
  activate_ = AddButtonSpot(this, host_, model_, &Cheats::activate_MouseDown,
                            &Cheats::activate_MouseUp, &Cheats::activate_Click);
  activate_->setObjectName("activate");
  activate_->setGeometry(kActivate);
  ShownPicture(kClose, model_.closeimage);
  auto* close = AddButtonSpot(this, host_, model_, &Cheats::close_MouseDown, &Cheats::close_MouseUp,
                              &Cheats::close_Click);
  close->setObjectName("close");
  close->setGeometry(kClose);
  ShownPicture(kCross, kCrossPicture);
  AddCrossSpot(this, host_, model_, kCross);
}

void CheatsView::ShownPicture(const QRect& place, const Picture& picture) {
  auto* label = new PictureLabel(this);
  label->setGeometry(place);
  // Keeps the picture's address, so a change to the model's activateimage or closeimage shows at
  // the next Refresh. Whatever is passed in must therefore outlive the view; a temporary would
  // leave a dangling pointer.
  pictures_.emplace_back(label, &picture);
}

void CheatsView::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [label, picture] : pictures_) label->Show(folders, *picture);
  ShowLabel(*info_, model_.info);
  ShowTextBox(*cheatinput_, model_.cheatinput.get());
  ShowProgressBar(*prog1_, model_.prog1);
  activate_->setEnabled(model_.activate.enabled);
}

void CheatsView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
