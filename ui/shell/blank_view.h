#pragma once
// The menu backdrop: over the whole screen, behind every other window of the game,
// with the game's menu bar.
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <unordered_map>
#include <vector>

#include "platform/click_label.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/blank.h"

namespace tamsel {

class BlankView final : public View {
 public:
  BlankView(Blank& model, ViewHost& host);
  void Refresh() override;

  QMenuBar* menuBar() const { return menu_; }
  // The menu entry of a menu item, by the game's name for it.
  QAction* Action(const char* name) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing it from the desktop leaves the game the way File > Exit does.
  void CloseRequested() override;

 private:
  void BuildMenus();
  void OpenFromAnyWindow(QAction& menu);
  void BuildFace(QWidget& face);

  Blank& model_;
  ViewHost& host_;
  QMenuBar* menu_;
  ClickLabel* label1_;
  PictureLabel* fade_;
  PictureLabel* image1_;
  std::unordered_map<std::string_view, QAction*> actions_;
  std::vector<QShortcut*> otherWindowShortcuts_;
  // The window the player opened a menu from by Alt and its letter, while that menu or one
  // beside it is open.
  QPointer<View> openedFrom_;
};

}  // namespace tamsel
