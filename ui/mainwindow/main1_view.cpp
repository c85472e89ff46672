/*
 * Lays out an 800 by 600 window from child widgets and copies the model's state into them on
 * Refresh. User input travels the other way: a widget's callback hands host_.Dispatch a closure
 * that calls or sets something on the model. Refresh uses the child pointers without testing them,
 * so the constructor has to create them all first.
 */
#include "mainwindow/main1_view.h"

#include <QEvent>
#include <QPalette>

#include "platform/look.h"
#include "shell/blank.h"

namespace tamsel {

Main1View::Main1View(Main1& model, ViewHost& host) : model_(model), host_(host) {
  setFixedSize(800, 600);
  QPalette background = palette();
  background.setColor(QPalette::Window, kDeepGreen);
  setPalette(background);
  setAutoFillBackground(true);
  setStyleSheet(WindowStyle());

  plants_ = new QTabWidget(this);
  plants_->setGeometry(10, 80, 560, 390);
  for (int slot = 0; slot < 3; ++slot) {
    // The page starts without a parent; addTab makes the tab widget its owner, so nothing here
    // deletes it.
    pages_[slot] = new PlantPage(model, host, slot);
    plants_->addTab(pages_[slot], QString());
  }
  connect(plants_, &QTabWidget::tabBarClicked, this, [this](int tab) {
    // Qt reports -1 for a click on the bar beside the tabs, and that must not reach the model as a
    // tab number.
    if (tab >= 0) host_.Dispatch(*this, [this, tab] { model_.plants.Tab = tab; });
  });

  sideButtons_ = new SideButtonStrip(model, host, this);
  sideButtons_->move(10, 8);
  news_ = new NewsLineView(model, host, this);
  // The strip runs from x 10 for 7 * 64 = 448 pixels and ends at 458, which leaves 10 pixels
  // before the news line.
  news_->setGeometry(468, 6, 322, 68);
  panels_ = std::make_unique<FoldOutPanels>(model, host, *this);

  // Painted like the side buttons, and like them it sinks while pressed.
  step_ = new SideButtonSpot(
      this, [] {}, [this] { host_.Dispatch(*this, [this] { model_.add12time_Click(); }); });
  step_->setObjectName("add12time");
  step_->setGeometry(598, 84, 192, 50);
  stepPicture_.toolTip = "Move forward 12 hours";

  cash_ = new QLabel(this);
  cash_->setGeometry(600, 138, 190, 20);
  stash_ = new QLabel(this);
  stash_->setGeometry(600, 158, 190, 20);

  adviceIcon_ = new PictureLabel(this);
  adviceIcon_->setGeometry(14, 488, 32, 32);
  advice_ = new QLabel(this);
  advice_->setGeometry(56, 482, 724, 48);
  advice_->setWordWrap(true);
  advice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Main1View::Refresh() {
  setWindowTitle(ToQText(model_.caption));
  {
    // setCurrentIndex emits currentChanged when the page differs, so the tab widget is kept silent
    // while the model's choice is copied in.
    const QSignalBlocker quiet(plants_);
    plants_->setCurrentIndex(model_.plants.Tab.get());
  }
  for (int slot = 0; slot < 3; ++slot) {
    plants_->setTabText(slot, ToQText(model_.plants.captions[slot]));
    pages_[slot]->Refresh();
  }
  sideButtons_->Refresh();
  step_->Show(host_.game().folders, stepPicture_, "\\art\\plus12down.bmp");
  news_->Refresh();
  panels_->Refresh();
  adviceIcon_->Show(host_.game().folders, model_.buttons);
  ShowLabel(*advice_, model_.info);
  cash_->setText("Cash: $" + ToQText(model_.cash.caption.get()));
  stash_->setText("Stash: " + ToQText(model_.stashshow.caption.get()));
}

std::function<void()> Main1View::GotFocusRule() {
  // The closure holds this, so it may be called only while the view exists.
  return [this] { model_.Form_GotFocus(); };
}

void Main1View::CloseRequested() {
  host_.Dispatch(*this, [this] { host_.game().windows.Get<Blank>().exit_Click(); });
}

}  // namespace tamsel
