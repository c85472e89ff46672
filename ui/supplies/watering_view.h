#pragma once
// The watering and feeding dialog: each plant's name, moisture bar, tick and last
// feed, the water and nutrient sliders, OK, Cancel and the close cross.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <array>
#include <functional>
#include <vector>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "supplies/watering.h"
#include "widgets/element_slider.h"

namespace tamsel {

class WateringView final : public View {
 public:
  WateringView(Watering& model, ViewHost& host);
  void Refresh() override;
  std::function<void()> GotFocusRule() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Closing from the title bar is the close cross.
  void CloseRequested() override;

 private:
  QLabel* AddLabel(const QRect& place, const QString& text, int pointSize = 9);
  void AddSlider(const char* name, const QRect& place, Slider& slider, const SliderLook& look);
  void AddScale(const QRect& place, const QStringList& marks);
  void AddButton(const char* name, const QRect& place, const QString& caption, Picture& pressed,
                 void (Watering::*down)(), void (Watering::*up)(), void (Watering::*click)());

  Watering& model_;
  ViewHost& host_;
  std::array<QLabel*, 4> plantname_{};
  std::array<QProgressBar*, 3> waterlevel_{};
  std::array<QCheckBox*, 3> pselect_{};
  std::array<QLineEdit*, 3> nutesadd_{};
  std::vector<ElementSlider*> sliders_;
  // The drawn buttons and the pressed look each shows.
  std::vector<std::pair<QLabel*, const Picture*>> buttons_;
  PictureLabel* crossoff_;
};

}  // namespace tamsel
