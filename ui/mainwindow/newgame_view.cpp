/*
 * Builds the dialog for starting, resetting or loading a game and keeps it in step with its model.
 * The helpers Option, TextBox and HotSpot wire each control to a member of Newgame by member
 * pointer, so one lambda shape serves them all. Input goes through host_.Dispatch to the model,
 * and Refresh writes the model's state back into the controls. The write-back must not count as
 * input, so the connections use signals that Qt emits for user actions and not for setters.
 */
#include "mainwindow/newgame_view.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/look.h"

namespace tamsel {
namespace {

// setText moves the cursor to the end, so the box is written only when it differs. After typing
// "12" the model holds "12" too, and the next Refresh leaves the cursor where the player had it.
void ShowText(QLineEdit& box, const Text& text) {
  const QString shown = ToQText(text.get());
  if (box.text() != shown) box.setText(shown);
}

// In an exclusive group Qt ignores unchecking the checked button. Going from full to sim, the call
// for full changes nothing, and the later call that checks sim also unchecks full.
void ShowOption(QRadioButton& option, bool selected) {
  const QSignalBlocker quiet(option);
  option.setChecked(selected);
}

}  // namespace

NewgameView::NewgameView(Newgame& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle("Tamsel");
  setFixedSize(380, 380);
  QPalette background = palette();
  background.setColor(QPalette::Window, kDeepGreen);
  setPalette(background);
  setAutoFillBackground(true);
  setStyleSheet(WindowStyle() + "QGroupBox { border: 1px solid " + kLeafGreen.darker(200).name() +
                "; margin-top: 14px; padding: 6px; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"
                "QLineEdit { background: " +
                kCream.name() + "; color: " + kDeepGreen.name() +
                "; padding: 2px; }"
                "QMenuBar { background: " +
                kPanelGreen.name() +
                "; }"
                "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px;"
                " border: 1px solid " +
                kCream.name() + "; background: " + kDeepGreen.name() +
                "; }"
                "QRadioButton::indicator:checked { background: " +
                kLeafGreen.name() + "; }" + MenuStyle());

  auto* menu = new QMenuBar(this);
  menu->addMenu("File")->addAction(
      "Exit", this, [this] { host_.Dispatch(*this, [this] { model_.exit_Click(); }); });

  // This caption and those of the other labels are read once, here. Refresh does not copy them
  // again, so a later change in the model would not show.
  auto* title = new QLabel(ToQText(model.Label4.caption.get()));
  QFont big = title->font();
  big.setPointSize(14);
  big.setBold(true);
  title->setFont(big);

  // Widgets are made without a parent from here on. They get one when the outer layout is
  // installed on the window, so a control that is left out of the layouts would be neither shown
  // nor owned.
  auto* gameType = new QGroupBox("Game Type");
  auto* types = new QVBoxLayout(gameType);
  full_ = Option("full", "All Features", &Newgame::full_Click);
  sim_ = Option("sim", "Simulation Only", &Newgame::sim_Click);
  sim_->setToolTip(kSimTip);
  types->addWidget(full_);
  types->addWidget(sim_);

  auto* level = new QGroupBox(ToQText(model.Label7.caption.get()));
  auto* levels = new QVBoxLayout(level);
  novice_ = Option("novice", "Novice", &Newgame::novice_Click);
  intermediate_ = Option("intermediate", "Intermediate", &Newgame::intermediate_Click);
  expert_ = Option("expert", "Expert", &Newgame::expert_Click);
  for (QRadioButton* option : {novice_, intermediate_, expert_}) levels->addWidget(option);
  // Each frame is a group of its own, as on the dialog.
  auto* typeGroup = new QButtonGroup(this);
  typeGroup->addButton(full_);
  typeGroup->addButton(sim_);
  auto* levelGroup = new QButtonGroup(this);
  for (QRadioButton* option : {novice_, intermediate_, expert_}) levelGroup->addButton(option);

  growbudget_ = TextBox("growbudget", &Newgame::growbudget);
  username_ = TextBox("username", &Newgame::username);
  // The limit also cuts text set by Refresh, not just what is typed.
  username_->setMaxLength(Newgame::kUsernameLength);
  // QLineEdit has no signal for a click, so the press is caught in eventFilter.
  username_->installEventFilter(this);
  budgetwarning_ = new QLabel;
  budgetwarning_->setObjectName("budgetwarning");
  budgetwarning_->setWordWrap(true);
  budgetwarning_->setStyleSheet("color: rgb(255, 170, 120);");

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(ToQText(model.Label2.caption.get())), 0, 0);
  fields->addWidget(growbudget_, 0, 1);
  fields->addWidget(new QLabel(ToQText(model.Label8.caption.get())), 1, 0);
  fields->addWidget(username_, 1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      HotSpot("newgameb", "New Game", &Newgame::newgameimage, &Newgame::newgameb_Click));
  buttons->addWidget(
      HotSpot("defaultb", "Default", &Newgame::defaultimage, &Newgame::defaultb_Click));
  buttons->addWidget(
      HotSpot("loadgameb", "Load", &Newgame::loadgameimage, &Newgame::loadgameb_Click));

  auto* options = new QHBoxLayout;
  options->addWidget(gameType);
  options->addWidget(level);
  auto* layout = new QVBoxLayout(this);
  // Set as the layout's menu bar, the menu takes its own height at the top and the rest is laid
  // out below it.
  layout->setMenuBar(menu);
  layout->addWidget(title);
  layout->addLayout(options);
  layout->addLayout(fields);
  layout->addWidget(budgetwarning_);
  layout->addStretch();
  layout->addLayout(buttons);
}

QRadioButton* NewgameView::Option(const char* name, const QString& caption,
                                  void (Newgame::*click)()) {
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  // clicked comes from the user's action and not from setChecked, so Refresh cannot run the click
  // rule. The member pointer is captured by value because it has to outlive this call.
  connect(option, &QRadioButton::clicked, this,
          [this, click] { host_.Dispatch(*this, [this, click] { (model_.*click)(); }); });
  return option;
}

QLineEdit* NewgameView::TextBox(const char* name, Text Newgame::*text) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  // textEdited is not emitted for setText, which keeps Refresh from feeding the model its own
  // text. The inner closure holds its own copy of the typed text.
  connect(box, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
    host_.Dispatch(*this, [this, text, typed] { model_.*text = typed.toStdString(); });
  });
  return box;
}

// A full click runs hotspot_MouseDown, then hotspot_MouseUp, then the click rule. Dragging off the
// button while it is held gives the first two without the click, so the click rule cannot be
// relied on to undo what the press did.
QPushButton* NewgameView::HotSpot(const char* name, const QString& caption, Picture Newgame::*image,
                                  void (Newgame::*click)()) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  connect(button, &QPushButton::pressed, this, [this, image] {
    host_.Dispatch(*this, [this, image] { model_.hotspot_MouseDown(model_.*image); });
  });
  connect(button, &QPushButton::released, this, [this, image] {
    host_.Dispatch(*this, [this, image] { model_.hotspot_MouseUp(model_.*image); });
  });
  connect(button, &QPushButton::clicked, this,
          [this, click] { host_.Dispatch(*this, [this, click] { (model_.*click)(); }); });
  return button;
}

// A click into the name box empties it, every time.
bool NewgameView::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the press before the box does, and any mouse button counts. The event then
  // goes on to the base class rather than being swallowed here.
  if (watched == username_ && event->type() == QEvent::MouseButtonPress)
    host_.Dispatch(*this, [this] { model_.username_Click(); });
  return View::eventFilter(watched, event);
}

void NewgameView::Refresh() {
  ShowOption(*full_, model_.full);
  ShowOption(*sim_, model_.sim);
  ShowOption(*novice_, model_.novice);
  ShowOption(*intermediate_, model_.intermediate);
  ShowOption(*expert_, model_.expert);
  ShowText(*growbudget_, model_.growbudget);
  ShowText(*username_, model_.username);
  ShowLabel(*budgetwarning_, model_.budgetwarning);
}

}  // namespace tamsel
