/*
 * Declares the new game dialog as a view that holds references to its model and host, so both must
 * outlive it. Closing the window takes the same path as the Exit menu entry.
 */
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/newgame.h"
#include "platform/view_host.h"

namespace tamsel {

class NewgameView final : public View {
 public:
  NewgameView(Newgame& model, ViewHost& host);
  void Refresh() override;
  Placement placement() const override { return Placement::ScreenCentre; }

 protected:
  void CloseRequested() override {
    host_.Dispatch(*this, [this] { model_.exit_Click(); });
  }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRadioButton* Option(const char* name, const QString& caption, void (Newgame::*click)());
  QLineEdit* TextBox(const char* name, Text Newgame::*text);
  QPushButton* HotSpot(const char* name, const QString& caption, Picture Newgame::*image,
                       void (Newgame::*click)());

  Newgame& model_;
  ViewHost& host_;
  // The constructor sets these and Refresh relies on them. Qt's parent tree owns the widgets, so
  // they are not deleted here.
  QRadioButton *full_, *sim_, *novice_, *intermediate_, *expert_;
  QLineEdit *growbudget_, *username_;
  QLabel* budgetwarning_;
};

}  // namespace tamsel
