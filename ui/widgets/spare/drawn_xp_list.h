#pragma once
// The spare drop-down list painted and fed the pointer; its rows open inside the
// widget, which grows to hold them.
#include <QScrollBar>
#include <QWidget>

#include "widgets/xp_list.h"

namespace tamsel {

class DrawnXPList : public QWidget {
 public:
  explicit DrawnXPList(QWidget* parent);
  XPList& control() { return control_; }
  // Takes the control's height and bar after a change made by code.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PaintArrow(QPainter& painter);
  QRect ArrowRect() const;
  QRect CaptionRect() const;
  QRect RowsRect() const;

  XPList control_;
  QScrollBar* scroll_;
};

}  // namespace tamsel
