/*
 * Lists strain names over a picture and marks some of them in bold as the model directs. The
 * constructor creates one label for each strain and registers the pictures, and Refresh then
 * redraws the pictures and resets each label's weight. The names, the object names and the model's
 * bold flags are all read with the same index, so their orders must agree.
 */
#include "economy/strainsgrown_view.h"

#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws it).
constexpr int kStrainsgrownWidth = 260, kStrainsgrownHeight = 380;
const QRect kStrainsgrownClose(160, 340, 82, 28);
// Spans x 233 to 252 in the 260 pixel window, leaving 8 pixels at the right edge.
const QRect kStrainsgrownCross(kStrainsgrownWidth - 27, 8, 19, 17);
const Picture kStrainsgrownFace{"\\art\\strainsgrown.bmp"};
const Picture kStrainsgrownCrossPicture{"\\art\\close.bmp"};
const QColor kStrainsgrownInk(29, 67, 29);

// The design names of the strain labels, in catalogue order.
constexpr std::array<const char*, kStockStrainCount> kLabelNames{
    "afghan",        "bigbud",     "californiaorange", "durbanpoison", "earlybud",
    "haze",          "masterkush", "northernlights",   "top44",        "whitewidow",
    "durbanpoisonf", "kayaf",      "northernbrightf",  "orangebudf",   "whitewidowf"};

}  // namespace

StrainsgrownView::StrainsgrownView(Strainsgrown& model, ViewHost& host)
    : model_(model), host_(host) {
  setWindowTitle("Strains Grown");
  setFixedSize(kStrainsgrownWidth, kStrainsgrownHeight);
  setFont(QFont("Arial", 9));
  ShownPicture(rect(), kStrainsgrownFace);
  auto* heading = new QLabel(Strainsgrown::kHeading, this);
  heading->setObjectName("heading");
  heading->setGeometry(12, 8, 200, 24);
  QFont big("Arial", 12, QFont::Bold);
  heading->setFont(big);
  heading->setStyleSheet(QString("color: %1;").arg(kStrainsgrownInk.name()));
  for (int index = 0; index < kStockStrainCount; ++index) {
    names_[index] = new QLabel(ToQText(std::string(kStrainNames[index])), this);
    names_[index]->setObjectName(kLabelNames[index]);
    // Rows are 19 pixels apart: index 14 starts at y = 40 + 14 * 19 = 306 and ends at 324, clear
    // of the close button at 340.
    names_[index]->setGeometry(30, 40 + index * 19, 200, 18);
    names_[index]->setStyleSheet(QString("color: %1;").arg(kStrainsgrownInk.name()));
  }
  // Added before the spot so that the spot ends up on top and gets the clicks.
  ShownPicture(kStrainsgrownClose, model_.closeimage);
  auto* close = AddButtonSpot(this, host_, model_, &Strainsgrown::close_MouseDown,
                              &Strainsgrown::close_MouseUp, &Strainsgrown::close_Click);
  close->setObjectName("close");
  close->setGeometry(kStrainsgrownClose);
  ShownPicture(kStrainsgrownCross, kStrainsgrownCrossPicture);
  AddCrossSpot(this, host_, model_, kStrainsgrownCross);
}

void StrainsgrownView::ShownPicture(const QRect& place, const Picture& picture) {
  auto* label = new PictureLabel(this);
  label->setGeometry(place);
  // Only the address is stored, so a picture must outlive the view, and changes to
  // model_.closeimage show at the next Refresh.
  pictures_.emplace_back(label, &picture);
}

void StrainsgrownView::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [label, picture] : pictures_) label->Show(folders, *picture);
  for (int index = 0; index < kStockStrainCount; ++index) {
    // Starts from the label's current font, so only the weight changes, and a cleared flag turns
    // bold off again.
    QFont font = names_[index]->font();
    font.setBold(model_.bold[index]);
    names_[index]->setFont(font);
  }
}

void StrainsgrownView::CloseRequested() {
  // Runs crossoff_Click, not the close_Click that the close button uses.
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
