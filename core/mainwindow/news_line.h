#pragma once
// The main window's one-line news text and the web address it links to. Both
// are cached in the data folder and replaced by the news server's replies.
#include <string>
#include <string_view>

namespace tamsel {

class Game;

// The news server serves "/news.txt" and "/url.txt" below this address.
inline constexpr const char* kNewsServer = "http://news.tamsel.example";
// Our own site: the default web address, which also ends the default news text.
inline constexpr const char* kDefaultNewsUrl = "http://www.tamsel.example";
std::string DefaultNewsText();

// Shows the cached lines at once and asks the server for new ones; a reply
// replaces the line when it comes, an empty reply (also an error or a time-out)
// puts the default in its place.
void FetchNews(Game& game);
// Opens the main window's web address in the user's browser.
void OpenNewsLink(Game& game);

// The address itself when it is an http or https address, otherwise the default.
std::string WebAddressOrDefault(std::string_view address);

}  // namespace tamsel
