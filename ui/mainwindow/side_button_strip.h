#pragma once
// The row of seven side buttons on the main window: the strip of their normal
// look, and over each button a spot that lights up, shows its tool tip, looks
// pressed while the mouse button is down and runs the button's click.
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "mainwindow/main1.h"
#include "platform/view_host.h"

namespace tamsel {

class SideButtonSpot : public QWidget {
 public:
  SideButtonSpot(QWidget* parent, std::function<void()> onMove, std::function<void()> onClick);
  // The button's element, and the lit picture it shows while pressed.
  void Show(const Folders& folders, const Picture& element, const std::string& pressedPicture);
  bool Pressed() const { return pressed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onMove_;
  std::function<void()> onClick_;
  std::string shown_;
  QPixmap picture_;
  QPixmap pressedPicture_;
  bool pressed_ = false;
};

class SideButtonStrip : public QWidget {
 public:
  static constexpr int kButtonSize = 64;

  SideButtonStrip(Main1& model, ViewHost& host, QWidget* parent);
  void Refresh();
  SideButtonSpot& Spot(int button) { return *spots_.at(button - 1); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Main1& model_;
  ViewHost& host_;
  std::string stripFile_;
  QPixmap strip_;
  std::array<SideButtonSpot*, 7> spots_{};
};

}  // namespace tamsel
