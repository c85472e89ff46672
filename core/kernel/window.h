#pragma once
// A window of the game as the core sees it: its elements are members of the
// derived class, its load rule and handlers member functions. Whether it exists
// at all is the registry's business.
#include <cstdint>
#include <vector>

#include "kernel/timers.h"

namespace tamsel {

class Game;
class WindowRegistry;

class Window {
 public:
  explicit Window(Game& game) : game_(game) {}
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs once each time the window is created.
  virtual void Form_Load() {}
  // Runs when the window is discarded, while it still exists.
  virtual void Form_Unload() {}

  bool Visible() const { return visible_; }
  void Show();
  // Hides a window on show; one that waits goes on waiting.
  void Hide();
  // Hidden behind a stronger message until nothing stronger shows.
  void Wait() {
    visible_ = false;
    waiting_ = true;
  }
  bool Waiting() const { return waiting_; }
  // No longer waiting: the game it waited in is over.
  void StopWaiting() { waiting_ = false; }
  // The input event in which the window was last shown, or given something new
  // to say, which shows it again.
  std::uint64_t ShownIn() const { return shownIn_; }

  // Tells this creation of a window apart from earlier ones of the same kind.
  std::uint64_t Serial() const { return serial_; }

 protected:
  // Each timer a window designs is registered here, so the registry can start
  // and stop it with the window.
  void Own(WindowTimer& timer) { timers_.push_back(&timer); }

  Game& game_;

 private:
  friend class WindowRegistry;
  bool visible_ = false;
  bool waiting_ = false;
  std::uint64_t shownIn_ = 0;
  WindowRegistry* registry_ = nullptr;
  std::uint64_t serial_ = 0;
  std::vector<WindowTimer*> timers_;
};

}  // namespace tamsel
