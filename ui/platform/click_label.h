#pragma once
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace tamsel {

// A label that answers a click, as the game's click areas and texts do.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onClick_) onClick_();
    QLabel::mousePressEvent(event);
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace tamsel
