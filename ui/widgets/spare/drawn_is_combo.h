#pragma once
// The spare image combo on screen: the current item's picture, the text box the
// player types into and the drop button, fed the pointer, the keys and the focus.
// Its pop-up opens as a window of its own.
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "kernel/folders.h"
#include "widgets/is_combo.h"

namespace tamsel {

class DrawnWndDown;

class DrawnISCombo : public QWidget {
 public:
  DrawnISCombo(QWidget* parent, const Folders& folders, const std::string& name);
  ~DrawnISCombo() override;
  ISCombo& control() { return control_; }
  QLineEdit& TextBox() const { return *text_; }
  // The open pop-up window, or none.
  DrawnWndDown* PopUpWindow() const { return popup_; }
  // Shows the control as it now stands, after the host changed it through control().
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowText();
  void FollowColours();
  void FollowPopUp();
  bool PassKeyPress(const QKeyEvent& key);
  QRect ButtonRect() const;

  const Folders& folders_;
  ISCombo control_;
  QLineEdit* text_;
  QTimer hover_;  // runs while the pointer is tracked over the control
  DrawnWndDown* popup_ = nullptr;
  bool buttonHeld_ = false;
};

}  // namespace tamsel
