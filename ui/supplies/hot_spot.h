#pragma once
// A see-through click area laid over a button drawn on a window's picture. It
// reports the press and the release, and the release counts as a click when the
// pointer is still over the area.
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/view_host.h"

namespace tamsel {

class HotSpot : public QWidget {
 public:
  HotSpot(QWidget* parent, std::function<void()> onPress,
          std::function<void(bool inside)> onRelease)
      : QWidget(parent), onPress_(std::move(onPress)), onRelease_(std::move(onRelease)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    onPress_();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    onRelease_(rect().contains(event->position().toPoint()));
  }

 private:
  std::function<void()> onPress_;
  std::function<void(bool)> onRelease_;
  bool pressed_ = false;
};

// A hot spot for a drawn button of a model: the press runs `down`, the release
// `up` and, when the pointer is still over the spot, `click` if there is one.
template <class Model>
HotSpot* AddButtonSpot(QWidget* parent, ViewHost& host, Model& model, void (Model::*down)(),
                       void (Model::*up)(), void (Model::*click)() = nullptr) {
  return new HotSpot(
      parent,
      [parent, &host, &model, down] {
        host.Dispatch(*parent, [&model, down] { (model.*down)(); });
      },
      [parent, &host, &model, up, click](bool inside) {
        host.Dispatch(*parent, [&model, up, click, inside] {
          (model.*up)();
          if (inside && click) (model.*click)();
        });
      });
}

// The window's cross: a click on it runs the model's crossoff_Click.
template <class Model>
HotSpot* AddCrossSpot(QWidget* parent, ViewHost& host, Model& model, const QRect& place) {
  auto* cross = new HotSpot(
      parent, [] {},
      [parent, &host, &model](bool inside) {
        if (inside) host.Dispatch(*parent, [&model] { model.crossoff_Click(); });
      });
  cross->setObjectName("crossoff");
  cross->setGeometry(place);
  return cross;
}

}  // namespace tamsel
