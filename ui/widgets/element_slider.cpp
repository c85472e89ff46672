/*
 * Ties a drawn slider to a window's slider element in both directions. Refresh shows the element
 * in the control, and the control's Change writes the value back inside the host's dispatch.
 */
#include "widgets/element_slider.h"

#include "platform/look.h"
#include "widgets/control_painting.h"
#include "widgets/slider_element.h"

namespace tamsel {
namespace {

DesignSettings DesignOf(const Folders& folders, const SliderLook& look) {
  DesignSettings design;
  design.Store("Orientation", std::int64_t{look.orientation});
  design.Store("RailStyle", std::int64_t{look.railStyle});
  design.Store("BackColor", std::int64_t{look.backColor});
  design.Store("SliderIcon", ControlPictureOf(folders, look.knob));
  design.Store("RailPicture", ControlPictureOf(folders, look.rail));
  return design;
}

}  // namespace

ElementSlider::ElementSlider(QWidget* parent, Slider& model, ViewHost& host, const SliderLook& look)
    : DrawnSlider(parent, host.game().folders, DesignOf(host.game().folders, look)), model_(model) {
  control().Change = [this, &host] {
    // A Change raised by Refresh itself is dropped, otherwise showing the element would dispatch
    // as if the player had moved the knob.
    if (!refreshing_) host.Dispatch(*this, [this] { model_.value = control().Value(); });
  };
}

void ElementSlider::Refresh() {
  refreshing_ = true;
  ShowSliderElement(control(), model_);
  refreshing_ = false;
  // Visibility and tool tip belong to the widget, so they are set outside the guarded part.
  setVisible(model_.visible);
  setToolTip(ToQText(model_.toolTip));
}

}  // namespace tamsel
