#include "mainwindow/news_line.h"

#include <fstream>
#include <functional>

#include "game/game.h"
#include "kernel/ascii_case.h"
#include "kernel/text_limits.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

constexpr Rgb kNewsColour{23, 55, 24};
constexpr Rgb kNewsHighlight{48, 73, 58};

// Longer news is not news; longer addresses are not addresses anyone types.
constexpr std::size_t kLongestNewsLine = 1000;

// The first line, without control characters and cut to length: a cache file or a
// reply may hold anything.
std::string NewsLine(std::string_view text) {
  return WithoutControlCharacters(text.substr(0, text.find_first_of("\r\n")), kLongestNewsLine);
}

// A missing or unreadable cache reads as the empty text.
std::string ReadCachedLine(Game& game, std::string_view name) {
  std::ifstream file(game.folders.Data(name));
  std::string line;
  std::getline(file, line);
  return NewsLine(line);
}

bool HasBlank(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) <= ' ') return true;
  return false;
}

// The host between the scheme and the path, without user and port; may be empty.
std::string_view HostOf(std::string_view address) {
  std::string_view authority = address.substr(address.find("://") + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

// Only an http or https address with a host and no blanks goes to the browser.
bool IsWebAddress(std::string_view address) {
  if (!StartsWithIgnoringAsciiCase(address, "http://") &&
      !StartsWithIgnoringAsciiCase(address, "https://"))
    return false;
  return !HasBlank(address) && !HostOf(address).empty();
}

// The reply reaches the main window only if it is still the one that asked: a
// new game or a load may have made a new one in the meantime.
void RequestLine(Game& game, std::string_view resource,
                 std::function<void(Main1&, const std::string& line)> show) {
  const std::uint64_t asker = game.windows.Get<Main1>().Serial();
  game.ports.http.Get(std::string(kNewsServer) + std::string(resource),
                      [&game, asker, show = std::move(show)](const std::string& body) {
                        Main1* main1 = game.windows.Find<Main1>();
                        if (main1 && main1->Serial() == asker) show(*main1, NewsLine(body));
                      });
}

}  // namespace

std::string DefaultNewsText() {
  return std::string(
             "Live update brings you new information on updates, products and services "
             "direct from our website at ") +
         kDefaultNewsUrl;
}

std::string WebAddressOrDefault(std::string_view address) {
  if (IsWebAddress(address)) return std::string(address);
  return kDefaultNewsUrl;
}

void FetchNews(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  main1.newsinfo.caption = ReadCachedLine(game, "\\liveupdate.txt");
  RequestLine(game, "/news.txt", [](Main1& shown, const std::string& line) {
    shown.newsinfo.caption = line.empty() ? DefaultNewsText() : line;
  });
  main1.url = ReadCachedLine(game, "\\url.txt");
  RequestLine(game, "/url.txt",
              [](Main1& shown, const std::string& line) { shown.url = WebAddressOrDefault(line); });
}

void OpenNewsLink(Game& game) {
  game.ports.browser.Open(WebAddressOrDefault(game.windows.Get<Main1>().url.get()));
}

void Main1::DesignNewsLine() {
  newsinfo.caption = DefaultNewsText();
  url = kDefaultNewsUrl;
  Label1.foreColor = kNewsColour;
  newsinfo.foreColor = kNewsColour;
  Own(highlighttimer);
  highlighttimer.OnTimer([this] { highlighttimer_Timer(); });
}

// A hover while the highlight lasts leaves its timer running as it is.
void Main1::newsinfo_MouseMove() {
  Label1.foreColor = kNewsHighlight;
  newsinfo.foreColor = kNewsHighlight;
  highlighttimer.SetEnabled(true);
}

void Main1::highlighttimer_Timer() {
  Label1.foreColor = kNewsColour;
  newsinfo.foreColor = kNewsColour;
  highlighttimer.SetEnabled(false);
}

void Main1::Label1_Click() { OpenNewsLink(game_); }
void Main1::newsinfo_Click() { OpenNewsLink(game_); }

}  // namespace tamsel
