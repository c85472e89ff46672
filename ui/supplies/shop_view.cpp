/*
 * Shows any of the shops with one layout, in which the model's design supplies the background kind
 * and the names of three buttons. The constructor fixes what stays the same: window title,
 * background and places. Refresh then brings over the label, list, price box, description and
 * pressed pictures. Hot spots cover the buttons drawn in the background, and their presses and
 * releases go through the host to the model, whose pressed pictures appear at the next Refresh.
 */
#include "supplies/shop_view.h"

#include "platform/click_label.h"
#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

// The button column drawn into every shop background.
QRect ShopButtonPlace(int place) { return QRect(284, 22 + 33 * place, 82, 28); }

}  // namespace

// Gives a path for each kind named in the switch. With no default case, a compiler can warn when a
// new kind is left out.
const char* ShopBackground(ShopKind kind) {
  switch (kind) {
    case ShopKind::Seeds:
      return "art/shopseeds.bmp";
    case ShopKind::Compost:
      return "art/shopcompost.bmp";
    case ShopKind::Lights:
      return "art/shoplights.bmp";
    case ShopKind::Equipment:
      return "art/shopequipment.bmp";
  }
  // Reached just for a value outside the listed kinds; it keeps the function from ending without a
  // result.
  return "";
}

ShopView::ShopView(ShopWindow& model, ViewHost& host) : model_(model), host_(host) {
  // The window title is read once here, while Refresh updates the label inside the window, so a
  // later caption change reaches the label alone.
  setWindowTitle(ToQText(model.Label4.caption.get()));
  setFixedSize(377, 195);
  setStyleSheet(QString("QWidget { font-family: Arial; font-size: 9pt; color: %1; }"
                        "QLineEdit, QPlainTextEdit { background: white;"
                        " border: 1px solid %2; }")
                    .arg(kDeepGreen.name(), kLeafGreen.darker(200).name()));
  background_ = new PictureLabel(this);
  background_->setGeometry(rect());
  // The background depends on the kind alone and is loaded once, which is why Refresh leaves it
  // out.
  background_->Show(host.game().folders, Picture(ShopBackground(model.Design().kind)));

  title_ = new QLabel(this);
  title_->setObjectName("Label4");
  title_->setGeometry(16, 12, 256, 22);
  QFont big = title_->font();
  big.setPointSize(12);
  big.setBold(true);
  title_->setFont(big);

  // Only the player's pick counts as a choice; code setting the text raises nothing.
  list_ = new ElementCombo(
      this, "list", kListLook, model_.list, host_,
      [this](const std::string& text, int listIndex) { model_.list_ItemClick(text, listIndex); });
  list_->setGeometry(16, 42, 184, 22);

  object_ = new QLineEdit(this);
  object_->setObjectName("object");
  object_->setGeometry(206, 42, 66, 22);
  object_->setReadOnly(true);
  object_->setAlignment(Qt::AlignRight);

  info_ = new QPlainTextEdit(this);
  info_->setObjectName("info");
  info_->setGeometry(16, 72, 256, 110);
  info_->setReadOnly(true);

  // These two take the top places of the column, at 22 and 55, and the three shop buttons follow
  // below.
  AddButton(0, "buy", &ShopWindow::buy_MouseDown, &ShopWindow::buy_MouseUp);
  AddButton(1, "close", &ShopWindow::close_MouseDown, &ShopWindow::close_MouseUp);
  // These three share one pair of handlers and are told apart by index, so they cannot use
  // AddButtonSpot, whose handlers take no argument.
  for (int button = 0; button < 3; ++button) {
    auto* spot = new HotSpot(
        this,
        [this, button] {
          host_.Dispatch(*this, [this, button] { model_.shop_MouseDown(button); });
        },
        [this, button](bool) {
          // The release is reported even when the pointer has left the button, so a pressed look
          // can be ended wherever the mouse is let go.
          host_.Dispatch(*this, [this, button] { model_.shop_MouseUp(button); });
        });
    spot->setObjectName(model.Design().buttons[button].name);
    // Places 0 and 1 are taken, so button 2 gets place 4, with its top at 22 + 33 * 4 = 154 and
    // its foot at 182, inside the height of 195.
    spot->setGeometry(ShopButtonPlace(2 + button));
  }

  // The pressed pictures lie over the hot spots but let the pointer through to them.
  auto pressed = [this](int place) {
    auto* picture = new PictureLabel(this);
    picture->setGeometry(ShopButtonPlace(place));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
  };
  buyimage_ = pressed(0);
  closeimage_ = pressed(1);
  for (int button = 0; button < 3; ++button) shopimage_[button] = pressed(2 + button);

  auto* cross = new ClickLabel(this);
  cross->setObjectName("crossoff");
  cross->setGeometry(350, 4, 19, 17);
  cross->OnClick([this] { host_.Dispatch(*this, [this] { model_.crossoff_Click(); }); });
  // The picture is a child of the cross, so its place is relative to the cross, and it moves and
  // hides along with it.
  crossoff_ = new PictureLabel(cross);
  crossoff_->setGeometry(0, 0, 19, 17);
  crossoff_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShopView::AddButton(int place, const char* name, void (ShopWindow::*down)(),
                         void (ShopWindow::*up)()) {
  // The release goes to the button where the press began, wherever the pointer is.
  auto* spot = AddButtonSpot(this, host_, model_, down, up);
  // The name is the handle by which Qt can find the spot; the spot draws nothing itself.
  spot->setObjectName(name);
  spot->setGeometry(ShopButtonPlace(place));
}

void ShopView::Refresh() {
  const Folders& folders = host_.game().folders;
  ShowLabel(*title_, model_.Label4);
  list_->Refresh();
  ShowTextBox(*object_, model_.object.get());
  const QString info = ToQText(model_.info.get());
  // Setting the text scrolls back to the top, so a long description the player is reading is
  // replaced just when it differs.
  if (info_->toPlainText() != info) info_->setPlainText(info);
  buyimage_->Show(folders, model_.buyimage);
  closeimage_->Show(folders, model_.closeimage);
  for (int button = 0; button < 3; ++button)
    shopimage_[button]->Show(folders, model_.shopimage[button]);
  crossoff_->Show(folders, model_.crossoff);
}

// Closing from the title bar hides the shop, as its cross does.
void ShopView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
