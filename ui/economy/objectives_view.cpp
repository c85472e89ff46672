/*
 * Lays text labels and click areas over a fixed-size picture and keeps them in step with a model.
 * The constructor builds the widgets once from constant texts and computed places, and Refresh
 * then updates just what can change: the pictures, the bold objectives and the title colours.
 * Clicks go the other way, from the spots through the host to the model's handlers.
 */
#include "economy/objectives_view.h"

#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws it).
constexpr int kWidth = 560, kHeight = 330;
const QRect kStrainsGrown(364, 288, 82, 28);
const QRect kClose(458, 288, 82, 28);
// Starts at x = 560 - 27 = 533 and ends at 552, which leaves 8 pixels on the right, the same as
// above it.
const QRect kCross(kWidth - 27, 8, 19, 17);
const Picture kObjectivesFace{"\\art\\objectives.bmp"};
const Picture kCrossPicture{"\\art\\close.bmp"};
const QColor kInk(29, 67, 29);

QRect ObjectivePlace(int line) { return QRect(22, 66 + line * 30, 310, 26); }
// Three titles under each level's caption.
QRect TitlePlace(int title) {
  // title / 3 picks the level and title % 3 the row within it: title 4 is level 1, row 1, so y =
  // 84 + 68 + 16 = 168.
  return QRect(364, 84 + (title / 3) * 68 + (title % 3) * 16, 170, 16);
}
// Uses the same 68 pixel step as TitlePlace, so change both together. Level 1's caption spans y
// 134 to 150, just above its first title at 152.
QRect LevelPlace(int level) { return QRect(352, 66 + level * 68, 186, 16); }

void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette colours = label.palette();
  colours.setColor(QPalette::WindowText, colour);
  label.setPalette(colours);
}

void SetBold(QLabel& label, bool bold) {
  QFont font = label.font();
  font.setBold(bold);
  label.setFont(font);
}

QColor ShownColour(TitleColour colour) {
  return colour == TitleColour::White ? QColor(Qt::white) : ToQColor(kPaleLeafText);
}

}  // namespace

ObjectivesView::ObjectivesView(Objectives& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle("Objectives");
  setFixedSize(kWidth, kHeight);
  setFont(QFont("Arial", 9));
  ShownPicture(rect(), kObjectivesFace);
  for (int line = 0; line < kObjectiveCount; ++line) {
    obj_[line] = new QLabel(kObjectiveTexts[line], this);
    obj_[line]->setObjectName(QString("obj%1").arg(line));
    obj_[line]->setGeometry(ObjectivePlace(line));
    SetTextColour(*obj_[line], kInk);
  }
  for (int level = 0; level < kTitleCount / 3; ++level) {
    auto* caption = new QLabel(QString("Level %1").arg(level + 1), this);
    caption->setObjectName(QString("level%1").arg(level + 1));
    caption->setGeometry(LevelPlace(level));
    SetTextColour(*caption, kCream);
    SetBold(*caption, true);
  }
  // No colour is set here, because it follows the model and Refresh applies it.
  for (int title = 0; title < kTitleCount; ++title) {
    title_[title] = new QLabel(kTitleNames[title], this);
    title_[title]->setObjectName(QString("title%1").arg(title));
    title_[title]->setGeometry(TitlePlace(title));
    SetBold(*title_[title], true);
  }
  // The picture is added before its spot, so the spot lies above it and receives the mouse.
  ShownPicture(kStrainsGrown, model_.strainsgrownimage);
  AddButtonSpot(this, host_, model_, &Objectives::strainsgrownbutton_MouseDown,
                &Objectives::strainsgrownbutton_MouseUp, &Objectives::strainsgrownbutton_Click)
      ->setGeometry(kStrainsGrown);
  ShownPicture(kClose, model_.closeimage);
  auto* close = AddButtonSpot(this, host_, model_, &Objectives::closebutton_MouseDown,
                              &Objectives::closebutton_MouseUp, &Objectives::closebutton_Click);
  close->setObjectName("closebutton");
  close->setGeometry(kClose);
  ShownPicture(kCross, kCrossPicture);
  AddCrossSpot(this, host_, model_, kCross);
}

// Keeps the address of the picture, not a copy, so a picture the model changes appears at the next
// Refresh. It must therefore outlive the view; never pass a temporary.
void ObjectivesView::ShownPicture(const QRect& place, const Picture& picture) {
  auto* label = new PictureLabel(this);
  label->setGeometry(place);
  pictures_.emplace_back(label, &picture);
}

void ObjectivesView::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [label, picture] : pictures_) label->Show(folders, *picture);
  for (int line = 0; line < kObjectiveCount; ++line) {
    SetBold(*obj_[line], model_.objBold[line]);
  }
  for (int title = 0; title < kTitleCount; ++title) {
    SetTextColour(*title_[title], ShownColour(model_.titleColour[title]));
  }
}

void ObjectivesView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
