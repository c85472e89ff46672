/*
 * Builds the stash window over its background picture and links its widgets both ways to the
 * Stashharvest model. What the player presses, picks or types is handed to the model's handlers
 * and fields, with the host given to each helper that needs it. Refresh then copies captions,
 * weights, rows, enabled flags and button pictures back into the widgets. The model decides which
 * stash row is picked and which controls can be used, so a widget's own state gives way to the
 * model's at each Refresh.
 */
#include "harvest/stashharvest_view.h"

#include <QSignalBlocker>

#include "platform/click_label.h"
#include "platform/look.h"
#include "store/strain_catalogue.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

constexpr int kStashharvestWidth = 580, kStashharvestHeight = 500;
// The female plants take the top; the stash and the board lie below them.
constexpr int kFemaleFirstRow = 62, kFemaleRowStep = 30;
constexpr int kFirstRow = 182, kRowStep = 24, kRowHeight = 22;
// The style sheet gives each list item this height and AddList sizes the lists by it, so the rows
// of the three lists line up side by side.
constexpr int kBoardTop = 182, kBoardRowHeight = 15;
// The places on the window's picture (tools/assetgen/window_art.cpp draws the buttons).
const QRect kClose(482, 460, 82, 28);
const QRect kBuy(390, 460, 82, 28);
const QRect kSell(110, 460, 82, 28);
const QRect kSellAll(200, 460, 82, 28);
const QRect kHarvest(290, kFemaleFirstRow, 82, 28);
const QRect kStashharvestCross(kStashharvestWidth - 27, 8, 19, 17);
const Picture kStashharvestFace{"\\art\\stashharvest.bmp"};

// Dark text on the cream panel, as on the potting dialog.
const QColor kStashharvestInk(29, 67, 29);
const QColor kStashharvestWoodDark(72, 46, 26);

QLabel* AddStashLabel(QWidget* parent, const QString& text, const QRect& place,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setAlignment(align);
  return label;
}

QRect RowPlace(int row, int left, int width) {
  // Row 3 starts at 182 + 3 * 24 = 254 and ends at 276, 2 pixels above row 4. The parts of a row
  // differ only in left and width.
  return QRect(left, kFirstRow + row * kRowStep, width, kRowHeight);
}

QListWidget* AddList(QWidget* parent, const char* name, int left, int width) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  // Tall enough for one row per stock strain, plus 6 pixels for the border and padding. Both
  // scroll bars are off, so a list with more rows than that would have some out of view and no bar
  // to reach them.
  list->setGeometry(left, kBoardTop, width, kStockStrainCount * kBoardRowHeight + 6);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setUniformItemSizes(true);
  return list;
}

// The list's rows, rewritten only when they differ.
void ShowRows(QListWidget& widget, const ListBox& list) {
  // Clearing a list also drops its current row and selection, so an unchanged list is left alone.
  // The comparison takes in order and count, and a single changed row rewrites the whole list.
  QStringList rows;
  for (const std::string& row : list.items) rows << ToQText(row);
  QStringList shown;
  for (int row = 0; row < widget.count(); ++row) shown << widget.item(row)->text();
  if (shown != rows) {
    widget.clear();
    widget.addItems(rows);
  }
}

}  // namespace

StashharvestView::StashharvestView(Stashharvest& model, ViewHost& host)
    : model_(model), host_(host) {
  setWindowTitle(Stashharvest::kCaption);
  setFixedSize(kStashharvestWidth, kStashharvestHeight);
  // The first arg call fills %1 to %3 together. The later calls each fill the lowest number left,
  // the height as %4 and then the green as %5, so their order matters.
  setStyleSheet(QString("QWidget { color: %1; font-family: Arial; font-size: 9pt; }"
                        "QLineEdit { background: white; border: 1px solid %2; padding: 1px 3px; }"
                        "QLineEdit:disabled { color: %1; background: %3; }"
                        "QListWidget { background: white; border: 1px solid %2; padding: 1px 2px; }"
                        "QListWidget::item { height: %4px; border: none; }"
                        "QListWidget::item:selected { background: %5; color: white; }")
                    .arg(kStashharvestInk.name(), kStashharvestWoodDark.name(), kCream.name())
                    .arg(kBoardRowHeight)
                    .arg(kPanelGreen.name()));
  auto* face = new PictureLabel(this);
  face->setGeometry(rect());
  // Shown once, here: Refresh doesn't touch the background. It is made before the other widgets so
  // that they lie above it.
  face->Show(host.game().folders, kStashharvestFace);

  // The 3 has to agree with the loop in Refresh and with the array sizes in the class, as Refresh
  // uses every slot's widgets without a null check.
  for (int slot = 0; slot < 3; ++slot) AddFemaleRow(slot);
  AddStashLabel(this, "Stash Name", QRect(40, 160, 130, 18));
  AddStashLabel(this, "Amount", QRect(172, 160, 60, 18));
  AddStashLabel(this, "Paid", QRect(246, 160, 50, 18), Qt::AlignRight | Qt::AlignVCenter);
  for (int row = 0; row < kStashRows; ++row) AddStashRow(row);
  AddBoard();
  AddButtons();
}

// A female's name, her weight and the Harvest button drawn on the picture, with
// its pressed picture lying over it.
void StashharvestView::AddFemaleRow(int slot) {
  // Slot 2 starts at 62 + 2 * 30 = 122 and its button ends at 150, 10 pixels above the headings of
  // the stash. A larger step would run into them.
  const int top = kFemaleFirstRow + slot * kFemaleRowStep;
  femname_[slot] = new QLineEdit(this);
  femname_[slot]->setObjectName(QString("femname%1").arg(slot));
  femname_[slot]->setGeometry(40, top + 3, 160, kRowHeight);
  // Disabled, not read-only, so the box takes no focus or clicks. The QLineEdit:disabled rule
  // keeps its text in the dark ink in place of Qt's grey.
  femname_[slot]->setEnabled(false);
  pweight_[slot] = AddStashLabel(this, "", QRect(206, top + 3, 52, kRowHeight),
                                 Qt::AlignRight | Qt::AlignVCenter);
  pweight_[slot]->setObjectName(QString("pweight%1").arg(slot));
  AddStashLabel(this, " g", QRect(258, top + 3, 16, kRowHeight));
  // kHarvest is the place for slot 0; slot 1 moves down to y 92 and slot 2 to y 122, in step with
  // the name and weight.
  const QRect place = kHarvest.translated(0, slot * kFemaleRowStep);
  harvestimage_[slot] = new PictureLabel(this);
  harvestimage_[slot]->setGeometry(place);
  harvestimage_[slot]->setAttribute(Qt::WA_TransparentForMouseEvents);
  harvest_[slot] = new HotSpot(
      this,
      [this, slot] { host_.Dispatch(*this, [this, slot] { model_.harvest_MouseDown(slot); }); },
      [this, slot](bool inside) {
        // The release is handled first, and the harvest follows only when the pointer is still
        // over the spot. Both run in one Dispatch, and letting go elsewhere cancels the harvest
        // but still runs harvest_MouseUp.
        host_.Dispatch(*this, [this, slot, inside] {
          model_.harvest_MouseUp(slot);
          if (inside) model_.harvest_Click(slot);
        });
      });
  harvest_[slot]->setObjectName(QString("harvest%1").arg(slot));
  harvest_[slot]->setGeometry(place);
}

void StashharvestView::AddStashRow(int row) {
  selectme_[row] = new QRadioButton(this);
  selectme_[row]->setObjectName(QString("selectme%1").arg(row));
  selectme_[row]->setGeometry(RowPlace(row, 16, 22));
  // With Qt's own exclusion on, setChecked(false) is ignored for the checked button of a group, so
  // Refresh could not show a stash with no row picked.
  selectme_[row]->setAutoExclusive(false);  // the model keeps the group
  connect(selectme_[row], &QRadioButton::clicked, this,
          [this, row] { host_.Dispatch(*this, [this, row] { model_.selectme_Click(row); }); });
  // Only the game writes a row's strain.
  strain_[row] = new QLineEdit(this);
  strain_[row]->setObjectName(QString("strain%1").arg(row));
  strain_[row]->setGeometry(RowPlace(row, 40, 128));
  strain_[row]->setEnabled(false);
  sweight_[row] =
      AddStashLabel(this, "", RowPlace(row, 172, 52), Qt::AlignRight | Qt::AlignVCenter);
  sweight_[row]->setObjectName(QString("sweight%1").arg(row));
  AddStashLabel(this, " g", RowPlace(row, 224, 16));
  pricepaid_[row] =
      AddStashLabel(this, "", RowPlace(row, 246, 50), Qt::AlignRight | Qt::AlignVCenter);
  pricepaid_[row]->setObjectName(QString("pricepaid%1").arg(row));
}

void StashharvestView::AddBoard() {
  List1_ = AddList(this, "List1", 316, 130);
  // Raised by the arrow keys as well as by clicks, but not when the current row is clicked again.
  // The row is -1 when none is current.
  connect(List1_, &QListWidget::currentRowChanged, this, [this](int row) {
    host_.Dispatch(*this, [this, row] {
      // Set before the handler runs, so that List1_Click finds the new row in the model.
      model_.List1.ListIndex = row;
      model_.List1_Click();
    });
  });
  // Prices and arrows are read, never chosen.
  List2_ = AddList(this, "List2", 448, 64);
  List3_ = AddList(this, "List3", 514, 50);
  for (QListWidget* list : {List2_, List3_}) {
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
  }

  // Only the player's pick counts as a choice; code setting the text raises nothing.
  strainlist_ = new ElementCombo(this, "strainlist", kListLook, model_.strainlist, host_,
                                 [this](const std::string& text, int listIndex) {
                                   model_.strainlist_ItemClick(text, listIndex);
                                 });
  strainlist_->setGeometry(316, 428, 150, 22);
  amount_ = new QLineEdit(this);
  amount_->setObjectName("amount");
  amount_->setGeometry(474, 428, 56, 22);
  // The decimal point counts too: 12.75 fits, but the last digit of 123.45 is refused. There is no
  // validator, so model_.amount can also be empty or hold letters.
  amount_->setMaxLength(5);
  amount_->setAlignment(Qt::AlignRight);
  // textEdited leaves out text set by code, so an amount written by Refresh isn't sent back as
  // typing. The text is copied into the inner lambda.
  connect(amount_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    host_.Dispatch(*this, [this, typed] { model_.amount = typed.toStdString(); });
  });
  AddStashLabel(this, " g", QRect(530, 428, 16, 22));
}

// A hot spot over a button of the window's picture, with its pressed picture
// lying over it but letting the pointer through.
PictureLabel* StashharvestView::AddPressedSpot(const char* name, const QRect& place,
                                               void (Stashharvest::*down)(),
                                               void (Stashharvest::*up)(),
                                               void (Stashharvest::*click)()) {
  // The caller gets this label and not the spot, because Refresh needs it to show the model's
  // picture for the button. The spot works through the three member functions alone.
  auto* pressed = new PictureLabel(this);
  pressed->setGeometry(place);
  pressed->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* spot = AddButtonSpot(this, host_, model_, down, up, click);
  spot->setObjectName(name);
  spot->setGeometry(place);
  return pressed;
}

void StashharvestView::AddButtons() {
  // The pressed picture lies over the button but lets the pointer through to it.
  closeimage_ = new PictureLabel(this);
  // Close is put together by the same steps as AddPressedSpot, so a change to the stacking or the
  // mouse attribute there has to be made here as well.
  closeimage_->setGeometry(kClose);
  closeimage_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* close = AddButtonSpot(this, host_, model_, &Stashharvest::close_MouseDown,
                              &Stashharvest::close_MouseUp, &Stashharvest::close_Click);
  close->setObjectName("close");
  close->setGeometry(kClose);
  buyimage_ = AddPressedSpot("buy", kBuy, &Stashharvest::buy_MouseDown, &Stashharvest::buy_MouseUp,
                             &Stashharvest::buy_Click);
  sellimage_ = AddPressedSpot("sell", kSell, &Stashharvest::sell_MouseDown,
                              &Stashharvest::sell_MouseUp, &Stashharvest::sell_Click);
  sellallimage_ = AddPressedSpot("sellall", kSellAll, &Stashharvest::sellall_MouseDown,
                                 &Stashharvest::sellall_MouseUp, &Stashharvest::sellall_Click);

  auto* cross = new ClickLabel(this);
  cross->setObjectName("crossoff");
  cross->setGeometry(kStashharvestCross);
  cross->OnClick([this] { host_.Dispatch(*this, [this] { model_.crossoff_Click(); }); });
  // A child of the click label, so its place is relative to it: 0, 0 and 19 by 17 cover it
  // exactly. Being transparent to the mouse, it lets clicks reach the label beneath.
  crossoff_ = new PictureLabel(cross);
  crossoff_->setGeometry(0, 0, kStashharvestCross.width(), kStashharvestCross.height());
  crossoff_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StashharvestView::Refresh() {
  const Folders& folders = host_.game().folders;
  for (int slot = 0; slot < 3; ++slot) {
    ShowTextBox(*femname_[slot], model_.femname[slot].caption.get());
    ShowLabel(*pweight_[slot], model_.pweight[slot]);
    harvest_[slot]->setEnabled(model_.harvest[slot].enabled);
    harvestimage_[slot]->Show(folders, model_.harvestimage[slot]);
  }
  for (int row = 0; row < kStashRows; ++row) {
    const QSignalBlocker quiet(selectme_[row]);
    // The row is checked only when the value is exactly 1. The blocker keeps this change from
    // raising signals as a player's pick would.
    selectme_[row]->setChecked(model_.selectme[row].value.get() == 1);
    selectme_[row]->setEnabled(model_.selectme[row].enabled);
    ShowTextBox(*strain_[row], model_.strain[row].get());
    ShowLabel(*sweight_[row], model_.sweight[row]);
    ShowLabel(*pricepaid_[row], model_.pricepaid[row]);
  }
  ShowBoard();
  strainlist_->Refresh();
  ShowTextBox(*amount_, model_.amount.get());
  closeimage_->Show(folders, model_.closeimage);
  buyimage_->Show(folders, model_.buyimage);
  sellimage_->Show(folders, model_.sellimage);
  sellallimage_->Show(folders, model_.sellallimage);
  crossoff_->Show(folders, model_.crossoff);
}

void StashharvestView::ShowBoard() {
  // currentRowChanged is raised by code as well, and both clear() and setCurrentRow can change the
  // row. Unblocked, a refresh could write a passing row to ListIndex and run List1_Click.
  const QSignalBlocker quiet(List1_);
  ShowRows(*List1_, model_.List1);
  // Has to follow ShowRows, since rewriting the rows loses the current one. A ListIndex of -1
  // leaves no row current.
  List1_->setCurrentRow(model_.List1.ListIndex);
  ShowRows(*List2_, model_.List2);
  ShowRows(*List3_, model_.List3);
}

void StashharvestView::CloseRequested() {
  // Runs the same handler as a click on the cross label, so both ways out of the window behave
  // alike.
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
