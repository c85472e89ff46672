/*
 * Shows the music player's controls, file browser and playlist, and ties them to the FrmPlayer
 * model in both directions. Widget signals and the label's mouse events are dispatched through the
 * host to the model's handlers, while Refresh writes the model's state back to the widgets. The
 * two lists have their signals blocked during that write, so that showing the model does not count
 * as input from the player. The window's size is also the model's to set, but is applied only when
 * the model's own numbers change.
 */
#include "shell/frmplayer_view.h"

#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/look.h"
#include "platform/twips.h"
#include "widgets/uc_slider.h"

namespace tamsel {
namespace {

// The window's sizes count its title bar; the view sizes only what is below it.
constexpr int kTitleBarPixels = 30;
const SliderLook kVolumeLook{ucSlider::kHorizontal, ucSlider::kPictureRail, 0x17281B,
                             "\\art\\knob.bmp", "\\art\\rail.bmp"};

// Sets the rows only when they differ, so the player's selection and scrolling stay put.
void ShowRows(QListWidget& list, const std::vector<std::string>& items) {
  // Compares the texts now in the list with the wanted ones, row by row and in order. One changed,
  // added or removed row is enough to rebuild the whole list, which drops its selection and
  // current row; the callers set these again from the model afterwards.
  QStringList rows;
  for (const std::string& item : items) rows << ToQText(item);
  QStringList shown;
  for (int row = 0; row < list.count(); ++row) shown << list.item(row)->text();
  if (rows != shown) {
    list.clear();
    list.addItems(rows);
  }
}

}  // namespace

FrmPlayerView::FrmPlayerView(FrmPlayer& model, ViewHost& host)
    : model_(model), host_(host), txtSong_(new QLineEdit(this)), lblHide_(new QLabel(this)) {
  // Small buttons, and a track box in the window's colours.
  setStyleSheet(WindowStyle() + QString("QPushButton { padding: 1px; }"
                                        "QLineEdit { background: %1; border: 1px solid %2; }")
                                    .arg(kDeepGreen.name(), kLeafGreen.darker(200).name()));
  QPalette background = palette();
  background.setColor(QPalette::Window, kPanelGreen);
  setPalette(background);
  setAutoFillBackground(true);

  txtSong_->setObjectName("txtSong");
  txtSong_->setReadOnly(true);
  txtSong_->setGeometry(8, 6, 250, 22);
  lblHide_->setObjectName("lblHide");
  lblHide_->setGeometry(426, 6, 24, 22);
  // QLabel has no signals for the pointer entering, leaving or pressing it, so these events are
  // caught in eventFilter.
  lblHide_->installEventFilter(this);
  AddButton("cmdPlay", "Play", QRect(8, 34, 50, 24), model_.cmdPlay, &FrmPlayer::cmdPlay_Click);
  AddButton("cmdPause", "Pause", QRect(62, 34, 50, 24), model_.cmdPause,
            &FrmPlayer::cmdPause_Click);
  AddButton("cmdStop", "Stop", QRect(116, 34, 50, 24), model_.cmdStop, &FrmPlayer::cmdStop_Click);
  AddButton("cmdBack", "Back", QRect(170, 34, 50, 24), model_.cmdBack, &FrmPlayer::cmdBack_Click);
  AddButton("cmdNext", "Next", QRect(224, 34, 50, 24), model_.cmdNext, &FrmPlayer::cmdNext_Click);
  slVolume_ = new ElementSlider(this, model_.slVolume, host_, kVolumeLook);
  slVolume_->setObjectName("slVolume");
  slVolume_->Place(QRect(286, 32, 160, 28));
  BuildBrowser();
}

// Creates a push button that dispatches the given FrmPlayer handler when clicked. The button is
// also paired with its model Button so that Refresh can carry over the enabled state; the model
// Button is held by address and must stay in place as long as the view is refreshed.
void FrmPlayerView::AddButton(const char* name, const char* caption, const QRect& place,
                              Button& model, void (FrmPlayer::*click)()) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(place);
  connect(button, &QPushButton::clicked, this,
          [this, click] { host_.Dispatch(*this, [this, click] { (model_.*click)(); }); });
  buttons_.emplace_back(button, &model);
}

void FrmPlayerView::BuildBrowser() {
  cmbDrives_ = new ElementCombo(this, "cmbDrives", kListLook, model_.cmbDrives, host_,
                                [this](const std::string& text, int) {
                                  // The chosen text has to be in the model before the click
                                  // handler runs, since the handler takes no argument to carry it.
                                  model_.cmbDrives.text = text;
                                  model_.cmbDrives_Click();
                                });
  cmbDrives_->setGeometry(8, 72, 200, 22);
  AddButton("cmdUp", "Up", QRect(212, 72, 40, 22), model_.cmdUp, &FrmPlayer::cmdUp_Click);
  lstFiles_ = new QListWidget(this);
  lstFiles_->setObjectName("lstFiles");
  lstFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstFiles_->setGeometry(8, 100, 244, 118);
  connect(lstFiles_, &QListWidget::itemSelectionChanged, this, [this] {
    host_.Dispatch(*this, [this] {
      // The set is rebuilt from the widget on each change rather than patched. If rows 1 to 3 are
      // selected and the player then Ctrl-clicks row 2, the set becomes 1 and 3, while ListIndex
      // takes the current row, which need not be a selected one.
      model_.lstFiles.selected.clear();
      for (const QListWidgetItem* item : lstFiles_->selectedItems())
        model_.lstFiles.selected.insert(lstFiles_->row(item));
      model_.lstFiles.ListIndex = lstFiles_->currentRow();
    });
  });
  connect(lstFiles_, &QListWidget::itemClicked, this,
          [this] { host_.Dispatch(*this, [this] { model_.lstFiles_Click(); }); });
  AddButton("cmdAdd", "Add", QRect(258, 100, 60, 24), model_.cmdAdd, &FrmPlayer::cmdAdd_Click);
  AddButton("cmdRemove", "Remove", QRect(258, 128, 60, 24), model_.cmdRemove,
            &FrmPlayer::cmdRemove_Click);
  AddButton("cmdClear", "Clear", QRect(258, 156, 60, 24), model_.cmdClear,
            &FrmPlayer::cmdClear_Click);
  lstSelected_ = new QListWidget(this);
  lstSelected_->setObjectName("lstSelected");
  lstSelected_->setGeometry(324, 72, 126, 146);
  // Follows the current row by keyboard as well as by mouse. Qt reports -1 when there is no
  // current row, and that value goes into ListIndex as it is.
  connect(lstSelected_, &QListWidget::currentRowChanged, this, [this](int row) {
    host_.Dispatch(*this, [this, row] { model_.lstSelected.ListIndex = row; });
  });
  connect(lstSelected_, &QListWidget::itemDoubleClicked, this,
          [this] { host_.Dispatch(*this, [this] { model_.lstSelected_DblClick(); }); });
}

void FrmPlayerView::Refresh() {
  setWindowTitle(ToQText(model_.caption));
  ShowTextBox(*txtSong_, model_.txtSong);
  ShowLabel(*lblHide_, model_.lblHide);
  for (auto [button, model] : buttons_) button->setEnabled(model->enabled);
  slVolume_->Refresh();
  cmbDrives_->Refresh();
  ShowFiles();
  ShowPlaylist();
  ShowSize();
}

// The player may drag the window to any size; only a change the game makes moves it.
void FrmPlayerView::ShowSize() {
  // The shown sizes start at 0, so the first Refresh sizes the window unless the model's width and
  // height are both 0. The comparison is with the last size taken from the model, not with the
  // window's present size, which is what lets a dragged size stand.
  if (model_.Width == shownWidth_ && model_.Height == shownHeight_) return;
  shownWidth_ = model_.Width;
  shownHeight_ = model_.Height;
  // The model's height includes the title bar: one that converts to 250 pixels gives 220 here. One
  // that converts to 30 or less gives 1, so the height never reaches zero or below.
  resize(model_.Width / kTwipsPerPixel,
         std::max(1, model_.Height / kTwipsPerPixel - kTitleBarPixels));
}

void FrmPlayerView::ShowFiles() {
  // Without the blocker, refilling or selecting rows would fire itemSelectionChanged, whose
  // handler clears and rewrites the very set that the loop below is reading.
  const QSignalBlocker quiet(lstFiles_);
  ShowRows(*lstFiles_, model_.lstFiles.items);
  // Every row is set, not just the selected ones, so rows that have left the model's set are
  // deselected too.
  for (int row = 0; row < lstFiles_->count(); ++row)
    lstFiles_->item(row)->setSelected(model_.lstFiles.selected.contains(row));
}

void FrmPlayerView::ShowPlaylist() {
  // Refilling the list moves its current row; unblocked, that would overwrite the model's
  // ListIndex before it is read below.
  const QSignalBlocker quiet(lstSelected_);
  ShowRows(*lstSelected_, model_.lstSelected.items);
  lstSelected_->setCurrentRow(model_.lstSelected.ListIndex);
}

void FrmPlayerView::CloseRequested() {
  host_.Dispatch(*this, [this] { host_.game().windows.Discard<FrmPlayer>(); });
}

// The ">>" label greys while the pointer is over it.
bool FrmPlayerView::eventFilter(QObject* watched, QEvent* event) {
  // A double click arrives as a press followed by a double-click event, so it dispatches
  // lblHide_Click once and then lblHide_DblClick once.
  if (watched == lblHide_) {
    if (event->type() == QEvent::Enter)
      host_.Dispatch(*this, [this] { model_.lblHide_MouseMove(); });
    else if (event->type() == QEvent::Leave)
      host_.Dispatch(*this, [this] { model_.Form_MouseMove(); });
    else if (event->type() == QEvent::MouseButtonPress)
      host_.Dispatch(*this, [this] { model_.lblHide_Click(); });
    else if (event->type() == QEvent::MouseButtonDblClick)
      host_.Dispatch(*this, [this] { model_.lblHide_DblClick(); });
  }
  // The event is passed on even after it has been dispatched, so the label still gets its normal
  // handling.
  return View::eventFilter(watched, event);
}

}  // namespace tamsel
