/*
 * Checks what the news line shows and which address it opens, from the load of the main window to
 * the server's reply. A case writes cache files into a folder of its own, reloads the window so
 * that they are read, then answers the two pending requests by hand through the fake web port. The
 * order matters: a cache written after the reload is not seen, and replies go to requests in the
 * order they were made, news before address. The same cleaning is expected of cached lines and
 * replies, but only replies fall back to the defaults.
 */
#include "mainwindow/news_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

const std::string kNewsRequest = std::string(kNewsServer) + "/news.txt";
const std::string kUrlRequest = std::string(kNewsServer) + "/url.txt";

class NewsLineTest : public ::testing::Test {
 protected:
  NewsLineTest() {
    // The folder carries the name of the running test, so tests run side by side do not read each
    // other's caches.
    folder = std::filesystem::temp_directory_path() /
             ("tamsel-news-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that broke off would otherwise count as a cache in the cases that expect
    // none.
    std::filesystem::remove_all(folder);
    t.game.folders = Folders(t.desktop.assets, folder);
    // The kit's own load of the main window asked before any cache was written.
    t.desktop.http.pending.clear();
  }
  ~NewsLineTest() override { std::filesystem::remove_all(folder); }

  // Written in binary so that a case's line ends reach the loader exactly as given. The stream is
  // a temporary and closes at the end of the statement, so the file is complete before a reload
  // reads it.
  void Cache(const char* name, const std::string& content) {
    std::ofstream(t.game.folders.Data(name), std::ios::binary) << content;
  }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  // The two requests of one load, answered in the order they were made.
  void Answer(const std::string& news, const std::string& url) {
    t.desktop.http.Answer(news);
    t.desktop.http.Answer(url);
  }

  testing::TestGame t;
  std::filesystem::path folder;
};

TEST_F(NewsLineTest, TheCacheShowsAtOnceUntilTheServerAnswers) {
  Cache("liveupdate.txt", "Cached news\nnot this line\n");
  Cache("url.txt", "https://cached.tamsel.example\r\n");
  Main1& main = t.ReloadMainWindow();
  EXPECT_EQ(main.newsinfo.caption.get(), "Cached news");
  EXPECT_EQ(main.url.get(), "https://cached.tamsel.example");
  // Asserted, not expected, because the next lines index both entries.
  ASSERT_EQ(t.desktop.http.pending.size(), 2u);
  EXPECT_EQ(t.desktop.http.pending[0].first, kNewsRequest);
  EXPECT_EQ(t.desktop.http.pending[1].first, kUrlRequest);

  Answer("Fresh news", "http://fresh.tamsel.example/page");
  EXPECT_EQ(main.newsinfo.caption.get(), "Fresh news");
  EXPECT_EQ(main.url.get(), "http://fresh.tamsel.example/page");
}

TEST_F(NewsLineTest, CachedLinesAreCleanedLikeReplies) {
  Cache("liveupdate.txt", "Cached\x01 news\x1B[0m" + std::string(1200, 'n') + "\n");
  Cache("url.txt", "https://cached.tamsel.example/\x07x\n");
  Main1& main = t.ReloadMainWindow();
  // The cut comes after the cleaning: the two control characters go, the printable rest of the
  // escape sequence stays, and 14 characters of text leave room for 986 of the 1,200 n's. Cutting
  // first would give 998 characters.
  EXPECT_EQ(main.newsinfo.caption.get(),
            ("Cached news[0m" + std::string(1200, 'n')).substr(0, 1000));
  EXPECT_EQ(main.url.get(), "https://cached.tamsel.example/x");
}

TEST_F(NewsLineTest, MissingOrEmptyCachesShowNothingUntilTheReply) {
  // One cache is empty and the other absent, so both conditions are covered by one load. Neither
  // brings up the default text, which waits for a reply.
  Cache("liveupdate.txt", "");
  t.ReloadMainWindow();
  EXPECT_EQ(main1().newsinfo.caption.get(), "");
  EXPECT_EQ(main1().url.get(), "");
}

TEST_F(NewsLineTest, RepliesAreCleanedAndEmptyOnesOrBadAddressesGiveTheDefaults) {
  const std::string defaultUrl = kDefaultNewsUrl;
  // Both long strings are named variables because the table keeps bare pointers into them, which
  // must stay valid through the loop.
  const std::string kLongLine(1500, 'x');
  const std::string kLongUrl = "https://tamsel.example/" + std::string(1200, 'p');
  // One address in the table is split into two literals because a hex escape takes in every hex
  // digit after it, and the b that follows would become part of the character.
  const struct {
    const char* news;
    const char* url;
    std::string shownNews, heldUrl;
  } cases[] = {
      {"", "", DefaultNewsText(), defaultUrl},  // also what an error or a time-out replies
      {"Line one\r\nLine two", "https://a.tamsel.example\nhttps://b.tamsel.example", "Line one",
       "https://a.tamsel.example"},
      {"\nOnly a second line", "HTTP://UPPER.TAMSEL.EXAMPLE", DefaultNewsText(),
       "HTTP://UPPER.TAMSEL.EXAMPLE"},
      {"News", "file:///etc/passwd", "News", defaultUrl},
      {"News", "javascript:alert(1)", "News", defaultUrl},
      {"News", "www.tamsel.example", "News", defaultUrl},
      {"News", "httpx://tamsel.example", "News", defaultUrl},
      // Control characters are dropped and the line cut at 1,000 characters.
      {"Big\tnews\x01 today\x7F",
       "https://tamsel.example/a\x1B"
       "b",
       "Bignews today", "https://tamsel.example/ab"},
      {"\x01\x02", "\x7F", DefaultNewsText(), defaultUrl},
      {kLongLine.c_str(), kLongUrl.c_str(), std::string(1000, 'x'), kLongUrl.substr(0, 1000)},
      // An address needs a host and may hold no blank.
      {"News", "https://tamsel.example/a page", "News", defaultUrl},
      {"News", " https://tamsel.example", "News", defaultUrl},
      {"News", "http://", "News", defaultUrl},
      {"News", "https:///path", "News", defaultUrl},
      {"News", "http://?q=1", "News", defaultUrl},
      {"News", "http://player@:8080/", "News", defaultUrl},
      {"News", "http://[::1", "News", defaultUrl},
      {"News", "https://player@tamsel.example:8080/a?b#c", "News",
       "https://player@tamsel.example:8080/a?b#c"},
      {"News", "http://[::1]/", "News", "http://[::1]/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.news) + " | " + c.url);
    // Each round starts from a good cached line and address, so a refused reply has to replace
    // them with the defaults and not merely leave them standing.
    Cache("liveupdate.txt", "Cached news\n");
    Cache("url.txt", "https://cached.tamsel.example\n");
    Main1& main = t.ReloadMainWindow();
    // Both requests are used up in each round; one left pending would take the reply meant for the
    // next case.
    Answer(c.news, c.url);
    EXPECT_EQ(main.newsinfo.caption.get(), c.shownNews);
    EXPECT_EQ(main.url.get(), c.heldUrl);
  }
}

TEST_F(NewsLineTest, RepliesForADiscardedMainWindowAreDropped) {
  Cache("liveupdate.txt", "Cached news\n");
  t.ReloadMainWindow();
  t.game.windows.Discard<Main1>();
  Answer("Late news", "https://late.tamsel.example");
  EXPECT_EQ(t.game.windows.Find<Main1>(), nullptr) << "a late reply does not load the window";

  // A new game or a load makes the window again while its predecessor's replies are due.
  t.ReloadMainWindow();
  Main1& current = t.ReloadMainWindow();
  // Four requests are pending now, and the first two belong to the window just replaced, so this
  // pair must change nothing.
  Answer("Old news", "https://old.tamsel.example");
  // The line read at the reload is still the one written at the top, so the earlier late reply did
  // not reach the cache file either. The address is empty for the same reason: no address file was
  // ever written.
  EXPECT_EQ(current.newsinfo.caption.get(), "Cached news");
  EXPECT_EQ(current.url.get(), "");
  Answer("Current news", "https://current.tamsel.example");
  EXPECT_EQ(current.newsinfo.caption.get(), "Current news");
  EXPECT_EQ(current.url.get(), "https://current.tamsel.example");
}

TEST_F(NewsLineTest, AClickOpensTheAddressEachTimeAndOnlyWebAddresses) {
  Cache("url.txt", "file:///home/player/secret\n");
  Main1& main = t.ReloadMainWindow();
  main.newsinfo_Click();  // before the reply: the cached address is refused
  Answer("News", "https://news.tamsel.example/today");
  main.Label1_Click();
  main.newsinfo_Click();
  // The first entry is the default, opened in place of the refused cached address. The other two
  // show that the heading and the news text open the same address, and that a repeated click opens
  // it again.
  EXPECT_EQ(t.desktop.browser.opened,
            (std::vector<std::string>{kDefaultNewsUrl, "https://news.tamsel.example/today",
                                      "https://news.tamsel.example/today"}));
}

TEST_F(NewsLineTest, AHoverHighlightsBothLabelsForFiveSeconds) {
  const Rgb normal{23, 55, 24}, highlight{48, 73, 58};
  Main1& main = main1();
  EXPECT_EQ(main.Label1.caption.get(), "Live Update: News / Information / Updates");
  EXPECT_EQ(main.newsinfo.foreColor, normal);
  EXPECT_TRUE(main.highlighttimer.Enabled()) << "the timer runs from the load";
  // The timer started by the load has to run out first; a hover while it was still running would
  // not restart it, and the highlight would end early.
  t.desktop.clock.Advance(5000);
  EXPECT_FALSE(main.highlighttimer.Enabled());
  EXPECT_EQ(main.Label1.foreColor, normal);

  main.newsinfo_MouseMove();
  EXPECT_EQ(main.Label1.foreColor, highlight);
  EXPECT_EQ(main.newsinfo.foreColor, highlight);
  t.desktop.clock.Advance(3000);
  main.newsinfo_MouseMove();  // the running timer is not restarted
  // 3,000 and 2,000 make five seconds from the first hover. Had the second hover restarted the
  // timer, the highlight would last until 8,000.
  t.desktop.clock.Advance(2000);
  EXPECT_EQ(main.Label1.foreColor, normal);
  EXPECT_EQ(main.newsinfo.foreColor, normal);
  // A long further wait shows that the second hover left no later change behind.
  t.desktop.clock.Advance(10000);
  EXPECT_EQ(main.newsinfo.foreColor, normal);
}

}  // namespace
}  // namespace tamsel
