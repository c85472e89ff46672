#include "kernel/window_registry.h"

#include <algorithm>
#include <utility>

namespace tamsel {

void WindowRegistry::Adopt(std::size_t kind, std::unique_ptr<Window> window) {
  window->serial_ = ++created_;
  window->registry_ = this;
  for (WindowTimer* timer : window->timers_) timer->Attach(clock_);
  if (kind >= live_.size()) live_.resize(kind + 1);
  live_[kind] = std::move(window);
}

void WindowRegistry::Drop(std::size_t kind) {
  if (kind >= live_.size() || !live_[kind]) return;
  Window* window = live_[kind].get();
  window->Form_Unload();
  if (live_[kind].get() != window) return;  // the unload rule dealt with it already
  const bool wasVisible = std::exchange(window->visible_, false);
  const bool wasWaiting = std::exchange(window->waiting_, false);
  WithdrawFocusRequest(*window);
  for (WindowTimer* timer : window->timers_) timer->Detach();
  discarded_.push_back(std::move(live_[kind]));
  // What waited for the window to go, news for it included, may come now.
  if (wasVisible || wasWaiting) WentAway();
}

void WindowRegistry::BeginEvent() {
  if (Window* front = frontRule_ ? frontRule_() : nullptr) front->seen_ = true;
}

void WindowRegistry::EndGame(const std::function<void()>& putAway) {
  ++heldBack_;
  putAway();
  --heldBack_;
  for (const auto& window : live_) {
    if (!window) continue;
    window->waiting_ = false;
    window->ForgetUntold();
  }
  news_.clear();
  ruleOwed_ = false;
}

// A newer offer takes the place of one that waits, at the back, so what waits
// stays in the order raised.
void WindowRegistry::Queue(std::deque<News>& news, News next) {
  if (next.sort == NewsSort::Offer)
    std::erase_if(news, [](const News& waiting) { return waiting.sort == NewsSort::Offer; });
  news.push_back(std::move(next));
}

void WindowRegistry::WentAway() {
  ruleOwed_ = true;
  RunWaitingRule();
}

void WindowRegistry::Shown(Window& window) {
  window.shownAt_ = ++shows_;
  if (showWatcher_) showWatcher_(window);
  if (ruleOwed_) RunWaitingRule();
}

// Runs once at a time: what the rule itself hides cannot free anything stronger.
void WindowRegistry::RunWaitingRule() {
  if (heldBack_ > 0 || ruleRunning_ || !waitingRule_) return;
  ruleOwed_ = false;
  ruleRunning_ = true;
  waitingRule_();
  ruleRunning_ = false;
  ruleOwed_ = false;
}

bool WindowRegistry::IsLive(std::uint64_t serial) const {
  return std::ranges::any_of(
      live_, [serial](const auto& window) { return window && window->serial_ == serial; });
}

void WindowRegistry::ForEach(const std::function<void(Window&)>& visit) const {
  for (std::size_t kind = 0; kind < live_.size(); ++kind)
    if (live_[kind]) visit(*live_[kind]);
}

}  // namespace tamsel
