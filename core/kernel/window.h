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
  // The game in play ends: what the window still had to tell of it goes untold.
  virtual void ForgetUntold() {}
  // Runs each time the game shows the window, before it comes up, so what it shows
  // from outside the game (a file another game may have changed) is read anew.
  virtual void Showing() {}

  bool Visible() const { return visible_; }
  // Shows the window, or shows it again with something new to say: the player has
  // not seen it yet. Shown again while on show, behind others or minimized, it comes
  // to the player as when it opened.
  void Show();
  // Hides a window on show; one that waits goes on waiting.
  void Hide();
  // Hidden behind a stronger message, unseen, until nothing stronger shows.
  void Wait();
  bool Waiting() const { return waiting_; }
  // The window has stood in front at the end of an input event since it last
  // showed something new.
  bool Seen() const { return seen_; }
  // On show or waiting, with something the player has not seen: what it shows,
  // or more it has to tell after that.
  bool Unseen() const { return (visible_ || waiting_) && (!seen_ || HasUntold()); }
  // Whether the window holds more to tell after what it shows.
  virtual bool HasUntold() const { return false; }

  // Tells this creation of a window apart from earlier ones of the same kind.
  std::uint64_t Serial() const { return serial_; }
  // When the game last showed the window, counted over all windows: the later shown
  // comes in front of the earlier. 0 while it has never shown.
  std::uint64_t ShownAt() const { return shownAt_; }

 protected:
  // Each timer a window designs is registered here, so the registry can start
  // and stop it with the window.
  void Own(WindowTimer& timer) { timers_.push_back(&timer); }

  Game& game_;

 private:
  friend class WindowRegistry;
  bool visible_ = false;
  bool waiting_ = false;
  bool seen_ = false;
  WindowRegistry* registry_ = nullptr;
  std::uint64_t serial_ = 0;
  std::uint64_t shownAt_ = 0;
  std::vector<WindowTimer*> timers_;
};

}  // namespace tamsel
