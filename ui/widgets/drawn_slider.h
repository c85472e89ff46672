#pragma once
// The drawn slider on screen: paints what its control says and passes it the
// pointer. It takes no keyboard input and no focus.
#include <QWidget>

#include "kernel/folders.h"
#include "widgets/uc_slider.h"

namespace tamsel {

class DrawnSlider : public QWidget {
 public:
  // The design is what the placing window keeps for the control.
  DrawnSlider(QWidget* parent, const Folders& folders, const DesignSettings& design);
  ucSlider& control() { return control_; }
  const ucSlider& control() const { return control_; }
  // Places the control; its layout may choose another size than the place's.
  void Place(const QRect& place);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void TakeControlSize();
  void ShowPointer();

  const Folders& folders_;
  ucSlider control_;
};

}  // namespace tamsel
