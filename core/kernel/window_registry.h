#pragma once
// Owns every window. Touching a window that does not exist creates it, hidden,
// with its design values, and runs its load rule; discarding drops it so the next
// touch starts afresh. Asking whether a window shows never creates it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/window.h"

namespace tamsel {

// An offer, or a forecast of the market, holds only while its maker would make
// it: a newer one for the same window takes the place of one still waiting. A
// notice tells what happened and is always kept: stepping on alone raises only a
// few (a harvest the stash had no room for empties its plant space).
enum class NewsSort { Offer, Notice };

class WindowRegistry {
 public:
  WindowRegistry(Game& game, TimerClock& clock) : game_(game), clock_(clock) {}
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  template <class W>
  W& Get() {
    const std::size_t kind = KindOf<W>();
    if (W* existing = Find<W>()) return *existing;
    auto created = std::make_unique<W>(game_);
    W& window = *created;
    Adopt(kind, std::move(created));
    ++heldBack_;
    window.Form_Load();
    --heldBack_;
    return window;
  }

  // The window if it exists; never creates it.
  template <class W>
  W* Find() const {
    const std::size_t kind = KindOf<W>();
    return kind < live_.size() ? static_cast<W*>(live_[kind].get()) : nullptr;
  }

  template <class W>
  bool IsShowing() const {
    const W* window = Find<W>();
    return window && window->Visible();
  }

  // Discards the windows in the order given.
  template <class... Ws>
  void Discard() {
    (Drop(KindOf<Ws>()), ...);
  }

  // Showing or hiding a window touches it, so creates it when it does not exist.
  template <class W>
  void Show() {
    Get<W>().Show();
  }
  template <class W>
  void Hide() {
    Get<W>().Hide();
  }

  // Puts something new before the player on a window: `tell` writes it into the
  // window, which then shows. While the window still holds something the player
  // has not seen, or earlier news for it waits, the news waits its turn behind it.
  // `tell` runs when the news comes up, so an offer is made from what holds then;
  // one its maker would no longer make writes nothing and returns false, and the
  // next news takes its turn.
  template <class W>
  void Announce(NewsSort sort, std::function<bool(W&)> tell) {
    auto show = [this, tell = std::move(tell)] {
      W& window = Get<W>();
      if (!tell(window)) return false;
      window.Show();
      return true;
    };
    const W* window = Find<W>();
    if ((window && window->Unseen()) || HasNews<W>())
      Queue(NewsFor(KindOf<W>()), {sort, std::move(show)});
    else
      show();
  }
  template <class W>
  bool HasNews() const {
    return NewsWaiting<W>() > 0;
  }
  template <class W>
  std::size_t NewsWaiting() const {
    const std::size_t kind = KindOf<W>();
    return kind < news_.size() ? news_[kind].size() : 0;
  }
  // Tells the first news that waits for the window and still holds; what no
  // longer holds goes unseen, as its maker would not make it now.
  template <class W>
  void ShowNews() {
    const std::size_t kind = KindOf<W>();
    while (kind < news_.size() && !news_[kind].empty()) {
      const std::function<bool()> show = std::move(news_[kind].front().show);
      news_[kind].pop_front();
      if (show()) return;
    }
  }

  // Asks the desktop to give a window the focus; it does so once the event that
  // asked has finished. The last request wins.
  template <class W>
  void Focus() {
    focusRequest_ = &Get<W>();
  }
  Window* TakeFocusRequest() { return std::exchange(focusRequest_, nullptr); }
  // A window that goes out of sight, hidden, waiting or discarded, takes back the
  // request that names it: the focus cannot go to a window not on show.
  void WithdrawFocusRequest(const Window& window) {
    if (focusRequest_ == &window) focusRequest_ = nullptr;
  }

  // A new input event begins. The message that stood in front when the last one
  // ended has been seen.
  void BeginEvent();
  // Which message stands in front of the others, if any shows.
  void SetFrontRule(std::function<Window*()> rule) { frontRule_ = std::move(rule); }

  // The rule that brings back what waits once nothing stronger shows. It runs
  // whenever a window on show goes, however it went, so no handler has to ask.
  void SetWaitingRule(std::function<void()> rule) { waitingRule_ = std::move(rule); }
  // A window on show was hidden or discarded.
  void WentAway();
  // A window came up: it takes its place in the order the game showed its windows,
  // and a rule put off while a window was loading runs now.
  void Shown(Window& window);
  // Someone who wants to know each time a window comes up, or shows something new,
  // at once: a record of what the player is told.
  void SetShowWatcher(std::function<void(const Window&)> watcher) {
    showWatcher_ = std::move(watcher);
  }

  // The game the windows belong to ends (a load, a new game, the exit, the
  // lender's game over): nothing that waits in it comes back, no news of it is
  // told, and the waiting rule holds still while `putAway` puts its windows away.
  void EndGame(const std::function<void()>& putAway);

  // Frees discarded windows. A handler may discard its own window, so they are
  // kept until the event that discarded them has finished.
  void CollectDiscarded() { discarded_.clear(); }

  // Whether the creation of a window with this serial still exists; asks nothing
  // of the window itself, which may be gone.
  bool IsLive(std::uint64_t serial) const;

  // Every existing window, in no particular order. Windows the visit creates
  // may or may not be visited.
  void ForEach(const std::function<void(Window&)>& visit) const;

 private:
  template <class W>
  static std::size_t KindOf() {
    static const std::size_t kind = nextKind_++;
    return kind;
  }
  void Adopt(std::size_t kind, std::unique_ptr<Window> window);
  void Drop(std::size_t kind);
  struct News {
    NewsSort sort;
    std::function<bool()> show;  // whether it showed
  };
  void RunWaitingRule();
  std::deque<News>& NewsFor(std::size_t kind) {
    if (kind >= news_.size()) news_.resize(kind + 1);
    return news_[kind];
  }
  static void Queue(std::deque<News>& news, News next);

  inline static std::size_t nextKind_ = 0;
  Game& game_;
  TimerClock& clock_;
  std::uint64_t created_ = 0;
  std::uint64_t shows_ = 0;
  Window* focusRequest_ = nullptr;
  std::function<Window*()> frontRule_;
  std::function<void()> waitingRule_;
  std::function<void(const Window&)> showWatcher_;
  // While a window loads, what waits must not come back before it shows; while a
  // game ends, nothing of it may come back at all.
  int heldBack_ = 0;
  bool ruleRunning_ = false;
  bool ruleOwed_ = false;
  std::vector<std::unique_ptr<Window>> live_;
  std::vector<std::unique_ptr<Window>> discarded_;
  // Per kind of window, what is still to be told on it, in the order it came.
  std::vector<std::deque<News>> news_;
};

}  // namespace tamsel
