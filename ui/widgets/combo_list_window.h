#pragma once
// The combo box's open list: a frameless window of its own below the face, so
// it may reach past the window that places the control.
#include <QScrollBar>
#include <QWidget>

#include "widgets/control_painting.h"
#include "widgets/s_combo_box.h"

namespace tamsel {

class ComboListWindow : public QWidget {
 public:
  ComboListWindow(QWidget* face, SComboBox& control, const PictureSource& pictures);
  // Opens, moves or closes the window as the control says.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PaintRow(QPainter& painter, std::int32_t item, int row, int width);

  QWidget* face_;
  SComboBox& control_;
  const PictureSource& pictures_;
  QScrollBar* scroll_;
  bool following_ = false;  // the bar follows the control; nothing goes back
};

}  // namespace tamsel
