#include "kernel/window.h"

#include "kernel/window_registry.h"

namespace tamsel {

void Window::Show() {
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

void Window::Wait() {
  visible_ = false;
  waiting_ = true;
  if (registry_) registry_->WithdrawFocusRequest(*this);
}

}  // namespace tamsel
