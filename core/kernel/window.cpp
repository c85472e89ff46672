#include "kernel/window.h"

#include <utility>

#include "kernel/window_registry.h"

namespace tamsel {

void Window::Show() {
  Showing();
  visible_ = true;
  waiting_ = false;
  seen_ = false;
  if (registry_) registry_->Shown(*this);
}

void Window::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (!registry_) return;
  registry_->WithdrawFocusRequest(*this);
  registry_->WentAway();
}

// A window on show that goes to wait has gone all the same: what waited behind
// it may come.
void Window::Wait() {
  const bool wasVisible = std::exchange(visible_, false);
  waiting_ = true;
  if (!registry_) return;
  registry_->WithdrawFocusRequest(*this);
  if (wasVisible) registry_->WentAway();
}

}  // namespace tamsel
