/*
 * Lays child widgets at fixed pixel places over one full-window picture and ties them to a
 * Savingloading model. What the player types, picks or presses goes to the model inside
 * host_.Dispatch; Refresh carries the model's state the other way, into the pictures, the text
 * boxes, the list and the Save button. The model and the host are held by reference, so both must
 * outlive the window.
 */
#include "savegames/savingloading_view.h"

#include <QShowEvent>

#include "platform/look.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws it).
constexpr int kWidth = 420, kHeight = 270;
const QRect kSave(224, 150, 82, 28);
const QRect kLoad(316, 150, 82, 28);
const QRect kClose(316, 226, 82, 28);
// With the width at 420 the cross spans x 393 to 412, which leaves 8 pixels at the right, the same
// gap as at the top.
const QRect kCross(kWidth - 27, 8, 19, 17);
// AddPicture keeps this picture's address, so it has to outlive the window, as an object at
// namespace scope does.
const Picture kFace{"\\art\\savingloading.bmp"};
const QColor kInk(29, 67, 29);
const QColor kWoodDark(72, 46, 26);

// The text is read from the model once, while the window is built; Refresh leaves captions alone.
QLabel* AddCaption(QWidget* parent, const Label& label, const QRect& place) {
  auto* caption = new QLabel(ToQText(label.caption.get()), parent);
  caption->setGeometry(place);
  return caption;
}

}  // namespace

SavingloadingView::SavingloadingView(Savingloading& model, ViewHost& host)
    : model_(model), host_(host) {
  setWindowTitle(ToQText(model_.Label4.caption.get()));
  setFixedSize(kWidth, kHeight);
  // Each arg() fills the lowest-numbered marker left, wherever it occurs, so the colours must stay
  // in the order %1 to %4. The ink (29, 67, 29) goes in as #1d431d, and the dark wood lands in
  // both borders.
  setStyleSheet(QString("QWidget { color: %1; font-family: Arial; font-size: 9pt; }"
                        "QLineEdit { background: white; border: 1px solid %2; padding: 1px 3px; }"
                        "QLineEdit:read-only { background: %3; }"
                        "QListWidget { background: white; border: 1px solid %2; padding: 1px 2px; }"
                        "QListWidget::item:selected { background: %4; color: white; }")
                    .arg(kInk.name(), kWoodDark.name(), kCream.name(), kPanelGreen.name()));
  AddPicture(rect(), kFace);
  AddBoxes();
  AddButtons();
}

// Stores the picture's address rather than a copy, so that Refresh shows whatever the model holds
// there by then; a temporary passed here would dangle.
void SavingloadingView::AddPicture(const QRect& place, const Picture& picture) {
  auto* label = new PictureLabel(this);
  label->setGeometry(place);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  pictures_.emplace_back(label, &picture);
}

void SavingloadingView::AddBoxes() {
  AddCaption(this, model_.Label6, QRect(20, 44, 96, 22));
  currentgame_ = new QLineEdit(this);
  currentgame_->setObjectName("currentgame");
  currentgame_->setGeometry(118, 44, 180, 22);
  currentgame_->setReadOnly(true);
  AddCaption(this, model_.Label3, QRect(20, 76, 180, 18));
  gamelist_ = new QListWidget(this);
  gamelist_->setObjectName("gamelist");
  gamelist_->setGeometry(20, 96, 184, 158);
  // Qt reports row -1 when no row is current, and the model gets that number as it is.
  connect(gamelist_, &QListWidget::currentRowChanged, this, [this](int row) {
    host_.Dispatch(*this, [this, row] { model_.gamelist.ListIndex = row; });
  });
  AddCaption(this, model_.Label5, QRect(224, 76, 174, 18));
  newgamet_ = new QLineEdit(this);
  newgamet_->setObjectName("newgamet");
  newgamet_->setGeometry(224, 96, 174, 22);
  newgamet_->setMaxLength(static_cast<int>(kTitleLength));
  // textEdited, unlike textChanged, stays silent when the program sets the text, so a title
  // written by Refresh does not come back here as typing.
  connect(newgamet_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    host_.Dispatch(*this, [this, typed] { model_.newgamet = typed.toStdString(); });
  });
}

// Each pressed picture lies over its button but lets the pointer through to it.
void SavingloadingView::AddButtons() {
  AddPicture(kSave, model_.saveimage);
  // Save alone is kept in a member, because Refresh switches it on and off.
  save_ = AddButtonSpot(this, host_, model_, &Savingloading::save_MouseDown,
                        &Savingloading::save_MouseUp, &Savingloading::save_Click);
  save_->setObjectName("save");
  save_->setGeometry(kSave);
  AddPicture(kLoad, model_.loadimage);
  auto* load = AddButtonSpot(this, host_, model_, &Savingloading::load_MouseDown,
                             &Savingloading::load_MouseUp, &Savingloading::load_Click);
  load->setObjectName("load");
  load->setGeometry(kLoad);
  AddPicture(kClose, model_.closeimage);
  auto* close = AddButtonSpot(this, host_, model_, &Savingloading::close_MouseDown,
                              &Savingloading::close_MouseUp, &Savingloading::close_Click);
  close->setObjectName("close");
  close->setGeometry(kClose);
  AddPicture(kCross, model_.crossoff);
  AddCrossSpot(this, host_, model_, kCross);
}

// The rows are rewritten only when they differ, so the player's choice stays.
void SavingloadingView::ShowList() {
  QStringList rows;
  for (const std::string& row : model_.gamelist.items) rows << ToQText(row);
  QStringList shown;
  for (int row = 0; row < gamelist_->count(); ++row) shown << gamelist_->item(row)->text();
  // Clearing the list makes Qt report row -1 if a row was current. Unblocked, with ListIndex at 2,
  // that -1 could reach the model before the index is read below, and the choice would be lost.
  const QSignalBlocker quiet(gamelist_);
  if (shown != rows) {
    gamelist_->clear();
    gamelist_->addItems(rows);
  }
  // Done even when the rows are unchanged, since the model may have moved the index alone.
  gamelist_->setCurrentRow(model_.gamelist.ListIndex);
}

void SavingloadingView::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [label, picture] : pictures_) label->Show(folders, *picture);
  ShowTextBox(*currentgame_, model_.currentgame.get());
  ShowTextBox(*newgamet_, model_.newgamet.get());
  ShowList();
  save_->setEnabled(model_.save.enabled);
}

// Opened for saving, the title box holds the keyboard, so a title typed at once is not
// lost; opened for loading only, the list of saved games does. Coming back from the
// desktop (un-minimised) leaves the keyboard where the player had it.
void SavingloadingView::showEvent(QShowEvent* event) {
  View::showEvent(event);
  if (event->spontaneous()) return;
  // Asks the model, not the button, so the choice does not depend on Refresh having run first.
  if (model_.save.enabled)
    newgamet_->setFocus();
  else
    gamelist_->setFocus();
}

void SavingloadingView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
