/*
 * Lays the breeding lab's controls over one background picture and keeps them in step with the
 * Breedinglab model. The constructor builds the widgets once, at fixed places. Presses, option
 * clicks and typed names are handed to the model inside host_.Dispatch, and Refresh carries the
 * model's state back to the widgets, so a widget's own state lasts only until the next Refresh.
 * The picture labels are tied to the model's Picture objects by pointer, so the model has to
 * outlive the view.
 */
#include "harvest/breedinglab_view.h"

#include <QGroupBox>
#include <QSignalBlocker>

#include "platform/look.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws the buttons).
constexpr int kWidth = 640, kHeight = 430;
// The button is 28 high and the name box beside it 22, so the box starts 3 pixels lower: in slot 0
// both are centred on y 76. The two must keep the same step of 34.
QRect PollinatePlace(int slot) { return QRect(200, 62 + 34 * slot, 82, 28); }
QRect FemalePlace(int slot) { return QRect(20, 65 + 34 * slot, 170, 22); }
QRect MaleRow(int place, int left, int width) { return QRect(left, 212 + 26 * place, width, 22); }
QRect BredRow(int place, int left, int width) { return QRect(left, 84 + 28 * place, width, 22); }
const QRect kRemove(208, 322, 82, 28);
const QRect kSetName(446, 248, 82, 28);
const QRect kGerminate(538, 248, 82, 28);
// The cross runs from x 613 to 632, which leaves the same 8 pixel margin at the right as at the
// top.
const QRect kCross(kWidth - 27, 8, 19, 17);
const Picture kFace{"\\art\\breedinglab.bmp"};
const Picture kPollinateOff{"\\art\\lab_pollinate_off.bmp"};

const QColor kInk(29, 67, 29);
const QColor kWoodDark(72, 46, 26);
const QColor kEarth(88, 62, 38);

constexpr const char* kInstructions =
    "To create a new strain, select a male plant and click the pollinate button for one of your "
    "female plants. Once seeds can be collected from the plant you can set the new strains name "
    "and germinate the seeds.";

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  return label;
}

QLabel* AddHeading(QWidget* parent, const QString& text, const QRect& place) {
  QLabel* heading = AddLabel(parent, text, place);
  heading->setStyleSheet(
      QString("color: %1; font-weight: bold; font-size: 10pt;").arg(kEarth.name()));
  return heading;
}

// A frame drawn round a group of choices; the pointer passes through to them.
void AddFrame(QWidget* parent, const QString& caption, const QRect& place) {
  // The choices are not put inside the frame. They are made after it as children of the same
  // parent, so they lie above it and keep their places in window coordinates.
  auto* frame = new QGroupBox(caption, parent);
  frame->setGeometry(place);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLineEdit* AddBox(QWidget* parent, const QString& name, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setReadOnly(true);
  return box;
}

// A name box that tells the lab when it is clicked, before it takes the click.
class ClickBox : public QLineEdit {
 public:
  ClickBox(QWidget* parent, std::function<void()> onClick)
      : QLineEdit(parent), onClick_(std::move(onClick)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Only the left button calls onClick_, but every press goes on to QLineEdit, so placing the
    // cursor still works. onClick_ is called unchecked and must not be empty, as an empty
    // std::function throws.
    if (event->button() == Qt::LeftButton) onClick_();
    QLineEdit::mousePressEvent(event);
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

BreedinglabView::BreedinglabView(Breedinglab& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle(Breedinglab::kCaption);
  setFixedSize(kWidth, kHeight);
  // The cream of the read-only rule marks the boxes that can't be typed in. A bred strain's box
  // gains or loses it when Refresh changes its lock.
  setStyleSheet(QString("QWidget { color: %1; font-family: Arial; font-size: 9pt; }"
                        "QLineEdit { background: white; border: 1px solid %2; padding: 1px 3px; }"
                        "QLineEdit:read-only { background: %3; }"
                        "QGroupBox { border: 1px solid %2; margin-top: 8px; }"
                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; }")
                    .arg(kInk.name(), kWoodDark.name(), kCream.name()));
  // Made first, so that the widgets made later lie above it. kFace has static storage, so the
  // pointer kept in pictures_ stays valid.
  ShownPicture(rect(), kFace);

  AddHeading(this, "Female Plants (growing)", QRect(20, 40, 270, 18));
  // Refresh uses the widgets of all three slots without a null check, so each one must be built
  // here. The 3 has to agree with its loop and with the array sizes in the class.
  for (int slot = 0; slot < 3; ++slot) AddFemalePlace(slot);
  AddMalePlaces();
  AddBredPlaces();
  auto* instructions = AddLabel(this, kInstructions, QRect(316, 286, 304, 96));
  instructions->setObjectName("instructions");
  instructions->setWordWrap(true);
  instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AddButtons();
}

void BreedinglabView::AddFemalePlace(int slot) {
  femnem_[slot] = AddBox(this, QString("femnem%1").arg(slot), FemalePlace(slot));
  ShownPicture(PollinatePlace(slot), model_.pollimage[slot]);
  // Lies above the model's picture and is kept out of pictures_, because Refresh picks what it
  // shows from the enabled flag. It isn't transparent to the mouse, so the hot spot must be made
  // after it to lie on top and get the presses.
  pollinateOff_[slot] = new PictureLabel(this);
  pollinateOff_[slot]->setGeometry(PollinatePlace(slot));
  pollinate_[slot] = PressedSpot(
      QString("pollinate%1").arg(slot), PollinatePlace(slot),
      [this, slot] { model_.pollinate_MouseDown(slot); },
      [this, slot] { model_.pollinate_MouseUp(slot); },
      [this, slot] { model_.pollinate_Click(slot); });
}

void BreedinglabView::AddMalePlaces() {
  AddHeading(this, "Male Plants", QRect(20, 170, 270, 18));
  AddFrame(this, "Male Plants", QRect(14, 190, 188, 160));
  for (int place = 0; place < kMalePlaces; ++place) {
    selecta_[place] = AddOption(QString("selecta%1").arg(place), MaleRow(place, 22, 20),
                                [this, place] { model_.selecta_Click(place); });
    pname_[place] = AddBox(this, QString("pname%1").arg(place), MaleRow(place, 44, 150));
  }
}

void BreedinglabView::AddBredPlaces() {
  AddHeading(this, "Your New Strains", QRect(316, 40, 300, 18));
  AddFrame(this, "New Strains", QRect(310, 60, 316, 178));
  for (int place = 0; place < kBredPlaces; ++place) {
    newstrains_[place] = AddOption(QString("newstrains%1").arg(place), BredRow(place, 318, 20),
                                   [this, place] { model_.newstrains_Click(place); });
    auto* box = new ClickBox(this, [this, place] {
      host_.Dispatch(*this, [this, place] { model_.newname_Click(place); });
    });
    box->setObjectName(QString("newname%1").arg(place));
    box->setGeometry(BredRow(place, 340, 96));
    // The limit counts UTF-16 units, while the model gets UTF-8: an "é" takes one place here but
    // two bytes in newname.
    box->setMaxLength(kBredNameLength);
    // textEdited is raised by the player's typing and not by setText, so a name written by Refresh
    // isn't sent back to the model as an edit.
    connect(box, &QLineEdit::textEdited, this, [this, place](const QString& typed) {
      host_.Dispatch(*this, [this, place, typed] { model_.newname[place] = typed.toStdString(); });
    });
    newname_[place] = box;
    nnamemix_[place] = AddLabel(this, "", BredRow(place, 442, 180));
    nnamemix_[place]->setObjectName(QString("nnamemix%1").arg(place));
    nnamemix_[place]->setStyleSheet("font-size: 8pt;");
  }
}

void BreedinglabView::AddButtons() {
  ShownPicture(kRemove, model_.removeimage);
  PressedSpot(
      "remove", kRemove, [this] { model_.remove_MouseDown(); }, [this] { model_.remove_MouseUp(); },
      [this] { model_.remove_Click(); });
  ShownPicture(kSetName, model_.setnameimage);
  PressedSpot(
      "setname", kSetName, [this] { model_.setname_MouseDown(); },
      [this] { model_.setname_MouseUp(); }, [this] { model_.setname_Click(); });
  ShownPicture(kGerminate, model_.germinateimage);
  PressedSpot(
      "germinate", kGerminate, [this] { model_.germinate_MouseDown(); },
      [this] { model_.germinate_MouseUp(); }, [this] { model_.germinate_Click(); });
  ShownPicture(kCross, model_.crossoff);
  AddCrossSpot(this, host_, model_, kCross);
}

QRadioButton* BreedinglabView::AddOption(const QString& name, const QRect& place,
                                         std::function<void()> click) {
  auto* option = new QRadioButton(this);
  option->setObjectName(name);
  option->setGeometry(place);
  // All the options share this window as parent, so Qt would treat the male plants and the new
  // strains as one group, and a pick in one would clear the other.
  option->setAutoExclusive(false);  // the lab keeps its groups
  // With exclusion off, a click on a checked option unchecks the widget. The handler is told only
  // the place, and Refresh then sets the widget to the model's value.
  connect(option, &QRadioButton::clicked, this, [this, click] { host_.Dispatch(*this, click); });
  return option;
}

PictureLabel* BreedinglabView::ShownPicture(const QRect& place, const Picture& picture) {
  auto* label = new PictureLabel(this);
  label->setGeometry(place);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Keeps the address, not a copy, so a change to the model's picture shows at the next Refresh. A
  // temporary passed here would leave a dangling pointer.
  pictures_.emplace_back(label, &picture);
  return label;
}

// Pressing shows the pressed picture, letting go hides it and, over the spot, clicks.
HotSpot* BreedinglabView::PressedSpot(const QString& name, const QRect& place,
                                      std::function<void()> down, std::function<void()> up,
                                      std::function<void()> click) {
  auto* spot = new HotSpot(
      this, [this, down] { host_.Dispatch(*this, down); },
      [this, up, click](bool inside) {
        // Both steps run in one Dispatch, the release before the click. Letting go outside the
        // spot runs up alone, so the player can drag off to cancel.
        host_.Dispatch(*this, [up, click, inside] {
          up();
          if (inside) click();
        });
      });
  spot->setObjectName(name);
  spot->setGeometry(place);
  return spot;
}

void BreedinglabView::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [label, picture] : pictures_) label->Show(folders, *picture);
  for (int slot = 0; slot < 3; ++slot) {
    ShowTextBox(*femnem_[slot], model_.femnem[slot].caption.get());
    const bool enabled = model_.pollinate[slot].enabled;
    pollinate_[slot]->setEnabled(enabled);
    // A disabled place covers the model's picture with kPollinateOff; an enabled one hands over an
    // empty Picture instead.
    pollinateOff_[slot]->Show(folders, enabled ? Picture() : kPollinateOff);
  }
  for (int place = 0; place < kMalePlaces; ++place) {
    // Lasts for one pass of the loop and holds back the toggled signal of setChecked. An option
    // counts as checked only when its value is exactly 1.
    const QSignalBlocker quiet(selecta_[place]);
    selecta_[place]->setChecked(model_.selecta[place].value.get() == 1);
    ShowTextBox(*pname_[place], model_.pname[place].caption.get());
  }
  for (int place = 0; place < kBredPlaces; ++place) {
    const QSignalBlocker quiet(newstrains_[place]);
    newstrains_[place]->setChecked(model_.newstrains[place].value.get() == 1);
    ShowTextBox(*newname_[place], model_.newname[place].get());
    // Locked and enabled differ: a locked box still takes clicks and so still runs newname_Click,
    // while a disabled one takes neither clicks nor typing.
    newname_[place]->setReadOnly(model_.newnameLocked[place]);
    newname_[place]->setEnabled(model_.newnameEnabled[place]);
    ShowLabel(*nnamemix_[place], model_.nnamemix[place]);
  }
}

void BreedinglabView::CloseRequested() {
  // Nothing is closed or hidden here; what follows is up to crossoff_Click.
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
