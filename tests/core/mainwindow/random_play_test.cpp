// Random play over the windows that carry messages, with a ledger of every message
// raised, as each window shows it and as each event ends. After each event every
// message is on show, waiting, or seen; nothing waits on a window that is gone;
// the focus request names a window on show. A message may go unseen only with its
// game; only the loan window, which shows its latest figures, may write a new
// text over one the player has not seen.
//
// CI plays for a few seconds from a seed taken from the time; TAMSEL_SEED fixes
// the seed, TAMSEL_PLAY_ACTIONS and TAMSEL_PLAY_SECONDS the length, and
// TAMSEL_PLAY_REPORT=1 prints the ledger's counts per kind and route, and the
// most that ever waited for each window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "../savegames/fixed_game.h"
#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "fake_ports.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
#include "shell/advert.h"
#include "shell/blank.h"
#include "shell/file_menu.h"
#include "store/data.h"
#include "supplies/watering.h"

namespace tamsel::testing {
namespace {

long EnvNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// One run of the program: a game over a fake desktop, with a data folder of its own.
struct Run {
  explicit Run(std::uint64_t seed, const std::filesystem::path& data) : random(seed) {
    game.folders = Folders(desktop.assets, data);
  }
  FakeDesktop desktop;
  SeededRandom random;
  Game game{desktop.ports(), random, Folders(desktop.assets, desktop.data)};
};

// The windows that carry messages, front first: how they stand on the screen.
struct Kind {
  const char* name;
  Window* (*find)(const WindowRegistry&);
  std::vector<std::string> (*texts)(const Window&);
  std::size_t (*newsWaiting)(const WindowRegistry&);
  const std::type_info& type;
  bool showsLatest = false;  // a new text may take the place of one not yet seen
};

template <class W>
Window* FindOf(const WindowRegistry& w) {
  return w.Find<W>();
}
template <class W>
std::size_t NewsOf(const WindowRegistry& w) {
  return w.NewsWaiting<W>();
}
template <class W>
std::vector<std::string> CaptionOf(const Window& window) {
  return {static_cast<const W&>(window).otext.caption.get()};
}
// A box's text and those still to come after it.
std::vector<std::string> BoxTexts(const Window& window) {
  const auto& box = static_cast<const MessageWindow&>(window);
  std::vector<std::string> texts{box.otext.caption.get()};
  texts.insert(texts.end(), box.waitingTexts.begin(), box.waitingTexts.end());
  return texts;
}

const Kind kKinds[] = {
    {"important box", FindOf<Imsgbox>, BoxTexts, NewsOf<Imsgbox>, typeid(Imsgbox)},
    {"ordinary box", FindOf<Omsgbox>, BoxTexts, NewsOf<Omsgbox>, typeid(Omsgbox)},
    {"loan window", FindOf<Payback>, CaptionOf<Payback>, NewsOf<Payback>, typeid(Payback), true},
    {"dealer", FindOf<Dealer>, CaptionOf<Dealer>, NewsOf<Dealer>, typeid(Dealer)},
    {"market notice", FindOf<Market>, CaptionOf<Market>, NewsOf<Market>, typeid(Market)},
    {"friend", FindOf<Sellfriend>, CaptionOf<Sellfriend>, NewsOf<Sellfriend>, typeid(Sellfriend)},
    {"scientist", FindOf<Scientist>, CaptionOf<Scientist>, NewsOf<Scientist>, typeid(Scientist)},
};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

enum class Fate { Open, Seen, Replaced, DroppedWithGame, Lost };

struct Counts {
  long raised = 0, waited = 0, seen = 0, replaced = 0, droppedWithGame = 0, lost = 0;
};

// Every message raised, and what became of it.
class Ledger {
 public:
  struct Entry {
    int kind;
    std::uint64_t serial;
    std::string text;
    std::string route;
    bool waited = false;
    Fate fate = Fate::Open;
  };

  // The player answered what they acted on, which they saw.
  void ActedOn(int kind, const Window& window) {
    const std::string text = kKinds[kind].texts(window).front();
    for (Entry& e : open_)
      if (Matches(e, kind, window, text)) e.fate = Fate::Seen;
    Close();
  }

  // A window came up or showed something new, in the middle of an event: what it
  // held unseen and no longer holds was written over.
  void Shown(const WindowRegistry& windows, const Window& shown, const std::string& route) {
    for (int kind = 0; kind < kKindCount; ++kind) {
      if (kKinds[kind].find(windows) != &shown) continue;
      std::vector<bool> present = Record(kind, shown, route);
      for (std::size_t e = 0; e < open_.size(); ++e)
        if (!present[e] && open_[e].kind == kind && open_[e].serial == shown.Serial())
          Settle(open_[e], Fate::Lost);
    }
    Close();
  }

  // Brings the ledger up to date after an event; returns the messages it lost.
  std::vector<Entry> After(const WindowRegistry& windows, const std::string& route,
                           bool gameEnded) {
    NoteWaiting(windows);
    std::vector<bool> present(open_.size(), false);
    for (int kind = 0; kind < kKindCount; ++kind) {
      const Window* window = kKinds[kind].find(windows);
      if (!window || (!window->Visible() && !window->Waiting())) continue;
      const std::vector<bool> here = Record(kind, *window, route);
      present.resize(here.size(), false);
      for (std::size_t e = 0; e < here.size(); ++e) present[e] = present[e] || here[e];
    }
    for (std::size_t e = 0; e < open_.size(); ++e)
      if (!present[e]) Settle(open_[e], gameEnded ? Fate::DroppedWithGame : Fate::Lost);
    std::vector<Entry> lost = std::exchange(lostInEvent_, {});
    raisedInEvent_.clear();
    // What stands in front as the event ends is what the player sees.
    if (const Window* front = MessageInFrontAsDrawn(windows)) {
      const std::string caption = FrontCaption(windows, *front);
      for (Entry& entry : open_)
        if (entry.serial == front->Serial() && entry.text == caption) entry.fate = Fate::Seen;
    }
    Close();
    return lost;
  }

  void Print() const {
    std::printf("%-14s %-16s %8s %8s %8s %8s %8s %5s\n", "kind", "route", "raised", "waited",
                "seen", "replaced", "w/ game", "lost");
    for (const auto& [key, c] : counts_)
      std::printf("%-14s %-16s %8ld %8ld %8ld %8ld %8ld %5ld\n", key.first.c_str(),
                  key.second.c_str(), c.raised, c.waited, c.seen, c.replaced, c.droppedWithGame,
                  c.lost);
    std::printf("most waiting behind what shows:");
    for (int kind = 0; kind < kKindCount; ++kind)
      std::printf(" %s %zu", kKinds[kind].name, mostWaiting_[kind]);
    std::printf("\n");
  }
  long Lost() const {
    long lost = 0;
    for (const auto& entry : counts_) lost += entry.second.lost;
    return lost;
  }
  long Raised() const {
    long raised = 0;
    for (const auto& entry : counts_) raised += entry.second.raised;
    return raised;
  }

 private:
  static const char* kinds(int kind) { return kKinds[kind].name; }
  // What waits for each window: news for it, and texts behind the one it shows.
  void NoteWaiting(const WindowRegistry& windows) {
    for (int kind = 0; kind < kKindCount; ++kind) {
      const Window* window = kKinds[kind].find(windows);
      const std::size_t waiting =
          kKinds[kind].newsWaiting(windows) + (window ? kKinds[kind].texts(*window).size() - 1 : 0);
      mostWaiting_[kind] = std::max(mostWaiting_[kind], waiting);
    }
  }
  // Adds what the window holds that the player has not seen and the ledger does
  // not know yet; returns which open entries the window holds.
  std::vector<bool> Record(int kind, const Window& window, const std::string& route) {
    std::vector<bool> present(open_.size(), false);
    const std::vector<std::string> texts = kKinds[kind].texts(window);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Texts after the first still wait to be told.
      const bool unseen = i > 0 || ((window.Visible() || window.Waiting()) && !window.Seen());
      bool known = false;
      for (std::size_t e = 0; e < open_.size(); ++e)
        if (Matches(open_[e], kind, window, texts[i])) {
          present[e] = known = true;
          open_[e].waited = open_[e].waited || window.Waiting();
        }
      if (known || !unseen) continue;
      open_.push_back({kind, window.Serial(), texts[i], route, window.Waiting()});
      present.push_back(true);
      raisedInEvent_.push_back(kind);
      ++counts_[{kinds(kind), route}].raised;
    }
    return present;
  }
  // An open entry that went unseen: a window that shows its latest text may have
  // taken a new one in its place in this event.
  void Settle(Entry& entry, Fate fate) {
    if (entry.fate != Fate::Open) return;
    const bool replaced =
        fate == Fate::Lost && kKinds[entry.kind].showsLatest &&
        std::find(raisedInEvent_.begin(), raisedInEvent_.end(), entry.kind) != raisedInEvent_.end();
    entry.fate = replaced ? Fate::Replaced : fate;
    if (entry.fate == Fate::Lost) lostInEvent_.push_back(entry);
  }
  static bool Matches(const Entry& e, int kind, const Window& window, const std::string& text) {
    return e.kind == kind && e.serial == window.Serial() && e.text == text;
  }
  // The first kind on show, as the screen stacks them.
  static const Window* MessageInFrontAsDrawn(const WindowRegistry& windows) {
    for (const Kind& kind : kKinds)
      if (const Window* window = kind.find(windows); window && window->Visible()) return window;
    return nullptr;
  }
  static std::string FrontCaption(const WindowRegistry& windows, const Window& front) {
    for (const Kind& kind : kKinds)
      if (kind.find(windows) == &front) return kind.texts(front).front();
    return {};
  }
  // Moves what is settled out of the open list into the counts.
  void Close() {
    std::vector<Entry> still;
    for (Entry& e : open_) {
      if (e.fate == Fate::Open) {
        still.push_back(std::move(e));
        continue;
      }
      Counts& c = counts_[{kinds(e.kind), e.route}];
      c.waited += e.waited;
      c.seen += e.fate == Fate::Seen;
      c.replaced += e.fate == Fate::Replaced;
      c.droppedWithGame += e.fate == Fate::DroppedWithGame;
      c.lost += e.fate == Fate::Lost;
    }
    open_ = std::move(still);
  }

  std::vector<Entry> open_;
  std::vector<int> raisedInEvent_;
  std::vector<Entry> lostInEvent_;
  std::map<std::pair<std::string, std::string>, Counts> counts_;
  std::array<std::size_t, kKindCount> mostWaiting_{};
};

// A game some weeks in, near a loan row, with stash rows for the friend and three
// objectives for the scientist: as far as a player gets between two saves.
void SetUpGameWithOffers(Game& game, std::mt19937_64& draw) {
  SetUpFixedGame(game);
  WindowRegistry& w = game.windows;
  Data& data = w.Get<Data>();
  const char* hours[] = {"480", "1584", "3024", "4464"};
  data.time = hours[draw() % std::size(hours)];
  data.paybacktime = "0";
  data.growcomp = 1;
  w.Get<Objectives>().calc = "3";
  w.Get<Scientist>().inprogress = 0;
  w.Get<Main1>().cash.caption = "5,000.00";
  w.Get<Blank>().payoffloanEnabled = true;
  w.Show<Blank>();
  w.Show<Main1>();
  game.gameStarted = true;
}

// A player and a desktop, drawing one event at a time.
class RandomPlay {
 public:
  RandomPlay(std::uint64_t seed, std::filesystem::path data) : draw_(seed), data_(std::move(data)) {
    StartRun();
  }

  // Plays one event of the kind drawn; returns a description of what broke, if anything.
  std::string Play() {
    struct Action {
      const char* route;
      int weight;
      bool (RandomPlay::*act)();
    };
    static const Action kActions[] = {
        {"step", 30, &RandomPlay::Step},
        {"click important", 8, &RandomPlay::ClickImportant},
        {"click ordinary", 8, &RandomPlay::ClickOrdinary},
        {"escape", 6, &RandomPlay::Escape},
        {"accept", 5, &RandomPlay::Accept},
        {"close", 5, &RandomPlay::CloseAny},
        {"focus", 14, &RandomPlay::FocusChange},
        {"main focus", 5, &RandomPlay::MainWindowFocus},
        {"watering open", 3, &RandomPlay::OpenWatering},
        {"watering close", 3, &RandomPlay::CloseWatering},
        {"loan details", 2, &RandomPlay::LoanDetails},
        {"save", 2, &RandomPlay::Save},
        {"load", 2, &RandomPlay::Load},
        {"new game", 1, &RandomPlay::NewGame},
        {"exit", 1, &RandomPlay::Exit},
    };
    int total = 0;
    for (const Action& a : kActions) total += a.weight;
    int pick = static_cast<int>(draw_() % static_cast<std::uint64_t>(total));
    const Action* action = kActions;
    while (pick >= action->weight) pick -= (action++)->weight;

    route_ = action->route;
    gameEnded_ = false;
    const bool gameOverBefore = run_->game.loanGameOver;
    windows().BeginEvent();
    if (!(this->*action->act)()) return {};
    ++actions_;
    windows().CollectDiscarded();
    gameEnded_ = gameEnded_ || (!gameOverBefore && run_->game.loanGameOver);
    std::string broken = Check();
    if (exited_) StartRun();
    return broken;
  }

  long Actions() const { return actions_; }
  long Games() const { return games_; }
  const Ledger& ledger() const { return ledger_; }

 private:
  WindowRegistry& windows() { return run_->game.windows; }
  Game& game() { return run_->game; }
  template <class W>
  W* OnShow() {
    W* window = windows().Find<W>();
    return window && window->Visible() ? window : nullptr;
  }
  template <class W>
  void ActOn() {
    for (int kind = 0; kind < kKindCount; ++kind)
      if (const Window* w = kKinds[kind].find(windows()); w && w == windows().Find<W>())
        ledger_.ActedOn(kind, *w);
  }
  void EndOfGame() { gameEnded_ = true; }

  void StartRun() {
    exited_ = false;
    run_ = std::make_unique<Run>(draw_(), data_);
    windows().SetShowWatcher(
        [this](const Window& shown) { ledger_.Shown(windows(), shown, route_); });
    SetUpGameWithOffers(game(), draw_);
    ++games_;
  }

  // The player can press "+ 12:00" only on a main window of a game in play.
  bool Step() {
    Main1* main1 = OnShow<Main1>();
    if (!main1 || !game().gameStarted) return false;
    if (OnShow<Omsgbox>()) route_ = "refused step";
    main1->add12time_Click();
    return true;
  }
  // The player answers a window on show, which they see.
  template <class W, class Handler>
  bool Answer(Handler handler) {
    W* window = OnShow<W>();
    if (!window) return false;
    ActOn<W>();
    handler(*window);
    return true;
  }
  bool ClickImportant() {
    return Answer<Imsgbox>([](Imsgbox& w) { w.Form_Click(); });
  }
  bool ClickOrdinary() {
    return Answer<Omsgbox>([](Omsgbox& w) { w.otext_Click(); });
  }
  // Escape reaches the window holding the keyboard, the one in front, and runs
  // what its close does.
  bool Escape() {
    Window* front = MessageInFront(windows());
    if (!front) return false;
    if (front == windows().Find<Imsgbox>()) return ClickImportant();
    if (front == windows().Find<Omsgbox>()) return ClickOrdinary();
    for (int which = 0; which < 5; ++which)
      if (front == CloseTarget(which)) return Close(which);
    return false;
  }
  Window* CloseTarget(int which) {
    switch (which) {
      case 0:
        return windows().Find<Dealer>();
      case 1:
        return windows().Find<Sellfriend>();
      case 2:
        return windows().Find<Scientist>();
      case 3:
        return windows().Find<Market>();
      default:
        return windows().Find<Payback>();
    }
  }
  bool Accept() {
    switch (draw_() % 3) {
      case 0:
        return Answer<Dealer>([](Dealer& w) { w.theoption_Click(); });
      case 1:
        return Answer<Sellfriend>([](Sellfriend& w) { w.buyoption_Click(); });
      default:
        return Answer<Scientist>([](Scientist& w) { w.accept_Click(); });
    }
  }
  bool CloseAny() { return Close(static_cast<int>(draw_() % 5)); }
  bool Close(int which) {
    switch (which) {
      case 0:
        return Answer<Dealer>([](Dealer& w) { w.option_Click(1); });
      case 1:
        return Answer<Sellfriend>([](Sellfriend& w) { w.optionclose_Click(); });
      case 2:
        return Answer<Scientist>([](Scientist& w) { w.optionclose_Click(); });
      case 3:
        return Answer<Market>([](Market& w) { w.Form_Click(); });
      default:
        return Answer<Payback>([this](Payback& w) {
          if (w.otext.caption.get() == kLoanGameOver) EndOfGame();
          w.close_Click();
        });
    }
  }
  // The desktop moves the keyboard away from one window of the group on show,
  // which is told it lost it, as a window manager or a click elsewhere does.
  bool FocusChange() {
    std::vector<std::function<void()>> lost;
    if (Imsgbox* w = OnShow<Imsgbox>()) lost.push_back([w] { w->Form_LostFocus(); });
    if (Omsgbox* w = OnShow<Omsgbox>()) lost.push_back([w] { w->Form_LostFocus(); });
    if (Dealer* w = OnShow<Dealer>()) lost.push_back([w] { w->Form_LostFocus(); });
    if (Market* w = OnShow<Market>()) lost.push_back([w] { w->Form_LostFocus(); });
    if (Sellfriend* w = OnShow<Sellfriend>()) lost.push_back([w] { w->Form_LostFocus(); });
    if (Scientist* w = OnShow<Scientist>()) lost.push_back([w] { w->Form_LostFocus(); });
    if (lost.empty()) return false;
    lost[draw_() % lost.size()]();
    return true;
  }
  bool MainWindowFocus() {
    Main1* main1 = OnShow<Main1>();
    if (!main1) return false;
    main1->Form_GotFocus();
    return true;
  }
  bool OpenWatering() {
    Main1* main1 = OnShow<Main1>();
    if (!main1 || !game().gameStarted) return false;
    main1->trans6_Click();
    return true;
  }
  bool CloseWatering() {
    Watering* watering = OnShow<Watering>();
    if (!watering) return false;
    if (draw_() % 2)
      watering->cancelbutton_Click();
    else
      watering->crossoff_Click();
    return true;
  }
  bool LoanDetails() {
    Blank* blank = OnShow<Blank>();
    if (!blank || !blank->payoffloanEnabled || !game().gameStarted) return false;
    blank->payoffloan_Click();
    return true;
  }
  Savingloading& SavedGames() {
    Savingloading& w = windows().Get<Savingloading>();
    w.save.enabled = true;
    w.Show();
    return w;
  }
  bool Save() {
    if (!game().gameStarted || !OnShow<Main1>()) return false;
    Savingloading& w = SavedGames();
    w.newgamet = draw_() % 2 ? "Alpha" : "Beta";
    w.save_Click();
    w.Hide();
    return true;
  }
  bool Load() {
    Savingloading& w = SavedGames();
    w.gamelist.SelectText(draw_() % 2 ? "Alpha" : "Beta");
    w.load_Click();
    if (w.Visible()) {  // nothing saved under that title yet
      w.Hide();
      return true;
    }
    EndOfGame();
    return true;
  }
  // File > New Game, then the dialog's new game; the player plays on to where the
  // traders come.
  bool NewGame() {
    if (Blank* blank = OnShow<Blank>(); blank && draw_() % 2) blank->new_Click();
    EndOfGame();
    Newgame& dialog = windows().Get<Newgame>();
    dialog.username = "Grower";
    dialog.full_Click();
    dialog.newgameb_Click();
    SetUpGameWithOffers(game(), draw_);
    return true;
  }
  bool Exit() {
    LeaveThroughAdvert(game());
    EndOfGame();
    exited_ = true;
    return true;
  }

  std::string Check() {
    std::string broken;
    for (const Ledger::Entry& e : ledger_.After(windows(), route_, gameEnded_))
      broken += std::string("lost: ") + kKinds[e.kind].name + " '" + e.text + "' raised by " +
                e.route + ", gone at " + route_ + "\n";
    for (const Kind& kind : kKinds)
      if (const Window* w = kind.find(windows()); w && w->Waiting() && !HeldBack(windows(), *w))
        broken +=
            std::string(kind.name) + " waits on a window that is gone, after " + route_ + "\n";
    for (const Kind& kind : kKinds)
      if (const Window* w = kind.find(windows()); kind.newsWaiting(windows()) > 0 &&
                                                  !(w && (w->Visible() || w->Waiting())) &&
                                                  !HeldBack(windows(), kind.type))
        broken +=
            std::string(kind.name) + " has news that waits on nothing, after " + route_ + "\n";
    Window* requested = windows().TakeFocusRequest();
    if (requested && !requested->Visible())
      broken += "the focus request names a window not on show, after " + route_ + "\n";
    if (exited_ && (!OnShow<Advert>() || requested != windows().Find<Advert>()))
      broken += "the exit advert is not on show with the keyboard\n";
    return broken;
  }

  std::mt19937_64 draw_;
  std::filesystem::path data_;
  std::unique_ptr<Run> run_;
  Ledger ledger_;
  std::string route_;
  bool gameEnded_ = false;
  bool exited_ = false;
  long actions_ = 0;
  long games_ = 0;
};

TEST(MessageLedger, RandomPlayLosesNoMessageOnAnyRoute) {
  const auto now = std::chrono::steady_clock::now();
  const auto seed = static_cast<std::uint64_t>(EnvNumber(
      "TAMSEL_SEED",
      static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff)));
  const long actions = EnvNumber("TAMSEL_PLAY_ACTIONS", 200000);
  const auto seconds = std::chrono::seconds(EnvNumber("TAMSEL_PLAY_SECONDS", 8));
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("tamsel_random_play_" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  RandomPlay play(seed, data);
  std::string firstBreak;
  long breaks = 0;
  while (play.Actions() < actions && std::chrono::steady_clock::now() - now < seconds) {
    const long before = play.Actions();
    std::string broken = play.Play();
    if (broken.empty()) continue;
    if (++breaks == 1) firstBreak = "action " + std::to_string(before) + ": " + broken;
  }
  std::filesystem::remove_all(data);
  if (EnvNumber("TAMSEL_PLAY_REPORT", 0)) {
    play.ledger().Print();
    std::printf("seed %llu, actions %ld, games %ld, messages %ld, lost %ld\n",
                static_cast<unsigned long long>(seed), play.Actions(), play.Games(),
                play.ledger().Raised(), play.ledger().Lost());
  }
  EXPECT_EQ(breaks, 0) << "seed " << seed << " (TAMSEL_SEED=" << seed << " plays it again)\n"
                       << firstBreak;
  EXPECT_GT(play.ledger().Raised(), 0) << "seed " << seed;
}

}  // namespace
}  // namespace tamsel::testing
