/*
 * Lays the potting dialog's widgets over one drawn picture and carries input to the Compost model
 * and its state back. The constructor builds the widgets through small helpers that tie them to
 * model elements. Input goes through host_.Dispatch, either to a click handler or, for options and
 * additives, straight into the element's value. Refresh runs the other way and copies the model
 * into the widgets. Creation order matters, because a sibling made later lies on top.
 */
#include "supplies/compost_view.h"

#include <QAbstractButton>
#include <QSignalBlocker>

#include "platform/look.h"

namespace tamsel {
namespace {

// The places on the dialog's picture (tools/assetgen/potting_art.cpp draws the buttons).
constexpr int kRowTop = 58;
// Bags and pot sizes share this spacing, so their rows line up: row 2 starts at 58 + 34 * 2 = 126
// on both sides.
constexpr int kRowStep = 34;
constexpr int kRowHeight = 24;
QRect BagRow(int left, int width, int place) {
  return QRect(left, kRowTop + kRowStep * place, width, kRowHeight);
}
const QRect kBuy(20, 256, 160, 30);
const QRect kOk(300, 256, 86, 30);
const QRect kCancel(396, 256, 86, 30);
const QRect kCross(472, 8, 19, 17);

const Picture kFace{"\\art\\compost.bmp"};
// Dark text on the cream panel.
const QColor kInk(29, 67, 29);

void ShowOption(QAbstractButton& option, const CheckBox& element) {
  // Filling the option from the model must not look like a change made by the player, so its
  // signals are held back until the function returns.
  const QSignalBlocker quiet(option);
  // Just the value 1 counts as chosen; other values show the option as clear.
  option.setChecked(element.value.get() == 1);
  option.setEnabled(element.enabled);
  option.setVisible(element.visible);
}

}  // namespace

CompostView::CompostView(Compost& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle("Compost and Pots");
  // Escape takes the Cancel path, while closing from the title bar runs crossoff_Click.
  OnEscape([this] { host_.Dispatch(*this, [this] { model_.cancelbutton_Click(); }); });
  setFixedSize(500, 300);
  setStyleSheet(QString("QWidget { color: %1; font-family: Arial; font-size: 9pt; }"
                        "QLineEdit { background: white; border: 1px solid %2; padding: 1px 3px; }"
                        "QRadioButton:disabled, QCheckBox:disabled { color: %3; }")
                    .arg(kInk.name(), QColor(72, 46, 26).name(), ToQColor(kDimInkText).name()));
  // The face must be made first, so that it lies under all the widgets that follow.
  ShownPicture(rect(), kFace);

  for (int place = 0; place < kCompostBagPlaces; ++place) {
    // The button keeps a reference to this model element, so the model must outlive the view.
    typeselect_[place] = Option(QString("typeselect%1").arg(place), QString(),
                                BagRow(20, 22, place), model_.typeselect[place]);
    stype_[place] = ReadOnlyBox(QString("stype%1").arg(place), BagRow(44, 170, place));
    dis_[place] = Spot(QString("dis%1").arg(place), BagRow(222, 70, place), model_.disimage[place],
                       [this, place] { model_.dis_Click(place); });
  }
  for (int size = 0; size < kPotSizeCount; ++size) {
    potsizes_[size] =
        Option(QString("potsizes%1").arg(size), kPotSizes[size].caption,
               QRect(314, kRowTop + kRowStep * size, 140, kRowHeight), model_.potsizes[size]);
    numpots_[size] = ReadOnlyBox(QString("numpots%1").arg(size),
                                 QRect(456, kRowTop + kRowStep * size, 30, kRowHeight));
  }
  // The additive is named by a member pointer, which lets one helper write either field when its
  // box is clicked.
  addverm_ = Additive("addverm", "Add Vermiculite", QRect(314, 196, 170, 22), &Compost::addverm);
  addperl_ = Additive("addperl", " Add Perlite", QRect(314, 222, 170, 22), &Compost::addperl);

  Spot("buycompost", kBuy, model_.buyimage, [this] { model_.buycompost_Click(); });
  Spot("okbutton", kOk, model_.okimage, [this] { model_.okbutton_Click(); });
  Spot("cancelbutton", kCancel, model_.cancelimage, [this] { model_.cancelbutton_Click(); });
  // The cross has no pressed picture: its own picture is listed for Refresh, and a hot spot of the
  // same size goes over it.
  ShownPicture(kCross, model_.crossoff);
  AddCrossSpot(this, host_, model_, kCross);
}

PictureLabel* CompostView::ShownPicture(const QRect& place, const Picture& picture) {
  auto* label = new PictureLabel(this);
  label->setGeometry(place);
  // The list keeps the address of the picture, not a copy, so Refresh sees what the model has
  // changed since. The picture must therefore live as long as the view, as kFace and the model's
  // members do.
  pictures_.emplace_back(label, &picture);
  return label;
}

// Pressing shows the pressed picture, letting go hides it and, over the spot, clicks.
HotSpot* CompostView::Spot(const QString& name, const QRect& place, Picture& pressed,
                           std::function<void()> click) {
  // The pressed picture is made before the spot and so lies under it; the other way round it would
  // cover the area that takes the mouse.
  ShownPicture(place, pressed);
  auto* spot = new HotSpot(
      this,
      [this, &pressed] {
        host_.Dispatch(*this, [this, &pressed] { model_.hotspot_MouseDown(pressed); });
      },
      [this, &pressed, click](bool inside) {
        host_.Dispatch(*this, [this, &pressed, click, inside] {
          // The release handler runs first and wherever the pointer is, so a press dragged off the
          // button is still ended; the click follows just when the pointer is inside.
          model_.hotspot_MouseUp(pressed);
          if (inside) click();
        });
      });
  spot->setObjectName(name);
  spot->setGeometry(place);
  return spot;
}

QRadioButton* CompostView::Option(const QString& name, const QString& caption, const QRect& place,
                                  CheckBox& option) {
  auto* button = new QRadioButton(caption, this);
  button->setObjectName(name);
  button->setAutoExclusive(false);  // the dialog keeps its options exclusive
  button->setGeometry(place);
  // Each click writes 1, even one with which Qt unticks a button that is not auto-exclusive. The
  // next Refresh then sets the button from the model.
  connect(button, &QRadioButton::clicked, this,
          [this, &option] { host_.Dispatch(*this, [&option] { option.value = 1; }); });
  return button;
}

QLineEdit* CompostView::ReadOnlyBox(const QString& name, const QRect& place) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setReadOnly(true);
  // Without focus the box shows no text cursor and is passed over by the Tab key.
  box->setFocusPolicy(Qt::NoFocus);
  box->setGeometry(place);
  return box;
}

QCheckBox* CompostView::Additive(const char* name, const QString& caption, const QRect& place,
                                 CheckBox Compost::*box) {
  auto* check = new QCheckBox(caption, this);
  check->setObjectName(name);
  check->setGeometry(place);
  // The clicked signal comes from the player and not from setChecked, so Refresh does not write
  // the model's own value back to it.
  connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
    host_.Dispatch(*this, [this, box, ticked] { (model_.*box).value = ticked ? 1 : 0; });
  });
  return check;
}

void CompostView::Refresh() {
  const Folders& folders = host_.game().folders;
  // Each label gets the current state of its picture, so pressed looks appear and vanish here and
  // not in the mouse callbacks.
  for (auto [label, picture] : pictures_) label->Show(folders, *picture);
  for (int place = 0; place < kCompostBagPlaces; ++place) {
    ShowOption(*typeselect_[place], model_.typeselect[place]);
    ShowTextBox(*stype_[place], model_.stype[place].get());
    // A disabled or hidden spot takes no presses, so the model's flags decide which bags can be
    // clicked.
    dis_[place]->setEnabled(model_.dis[place].enabled);
    dis_[place]->setVisible(model_.dis[place].visible);
  }
  for (int size = 0; size < kPotSizeCount; ++size) {
    ShowOption(*potsizes_[size], model_.potsizes[size]);
    ShowTextBox(*numpots_[size], model_.numpots[size].get());
  }
  ShowOption(*addverm_, model_.addverm);
  ShowOption(*addperl_, model_.addperl);
}

void CompostView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
