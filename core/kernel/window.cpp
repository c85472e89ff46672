#include "kernel/window.h"

#include "kernel/window_registry.h"

namespace tamsel {

void Window::Show() {
  visible_ = true;
  waiting_ = false;
  shownIn_ = registry_ ? registry_->CurrentEvent() : 0;
  if (registry_) registry_->Shown();
}

void Window::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (registry_) registry_->WentAway();
}

}  // namespace tamsel
