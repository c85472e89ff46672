/*
 * Tests the news line of the main window from the HTTP reply to the label on screen and the
 * browser call that a click makes. A local web server gives the replies and their delays, and a
 * port wrapped round the real one sends requests for the news server there, so the real network
 * code runs. Cached lines are written to a temporary data folder before the window is shown, as
 * the label starts from them. Replies arrive through the event loop, so the tests poll for what
 * they change. The last test uses the shared main window fixture instead and measures texts
 * against the label's box.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "main_window_on_screen.h"
#include "mainwindow/newgame.h"
#include "mainwindow/news_line.h"
#include "platform/qt_http.h"

namespace tamsel {
namespace {

// A small web server on 127.0.0.1 that answers each path with its text, after a
// delay; any other path gets 404.
class NewsServer {
 public:
  struct Answer {
    QByteArray body;
    // Counted from the moment the request's headers are complete, not from the connection.
    int delayMs = 0;
  };

  explicit NewsServer(std::map<QByteArray, Answer> answers) : answers_(std::move(answers)) {
    // No port is given, so the system picks a free one, and Base() reads it back.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // A request may come in several pieces; this buffer gathers them and lives as long as the
      // connection's lambda.
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        request->append(socket->readAll());
        // The blank line ends the headers; before it arrives the path could still be cut short.
        if (!request->contains("\r\n\r\n")) return;
        // "GET /news.txt HTTP/1.1" splits at its spaces, so piece 1 is "/news.txt".
        const QByteArray path = request->split(' ').value(1);
        const auto found = answers_.find(path);
        const QByteArray status = found == answers_.end() ? "404 Not Found" : "200 OK";
        const QByteArray body = found == answers_.end() ? "" : found->second.body;
        // The socket is the timer's context and a child of server_. A test that ends before a
        // delay of 10000 ms is over destroys both, and the answer is dropped instead of written to
        // a dead socket.
        QTimer::singleShot(found == answers_.end() ? 0 : found->second.delayMs, socket,
                           [socket, status, body] {
                             socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain" +
                                           "\r\nConnection: close\r\nContent-Length: " +
                                           QByteArray::number(body.size()) + "\r\n\r\n" + body);
                             // Qt closes the connection only after the bytes still waiting have
                             // been written.
                             socket->disconnectFromHost();
                           });
      });
    }
  }

  std::map<QByteArray, Answer> answers_;
  QTcpServer server_;
};

// The game's own HTTP port, with the news server's address turned to the local one.
struct LocalNewsHttp final : HttpPort {
  LocalNewsHttp(QtHttp& real, std::string base) : real(real), base(std::move(base)) {}
  void Get(const std::string& url, Reply onReply) override {
    const std::string server = kNewsServer;
    real.Get(url.starts_with(server) ? base + url.substr(server.size()) : url, std::move(onReply));
  }
  // Not owned: it must outlive this port.
  QtHttp& real;
  std::string base;
};

// A game with its windows on screen and its news from a NewsServer. The order of the members
// matters: http needs the port that server listens on, game takes the ports, the random source and
// the data folder, and host takes the game. They are destroyed in reverse, so nothing loses what
// it refers to.
struct NewsOnScreen {
  explicit NewsOnScreen(std::map<QByteArray, NewsServer::Answer> answers)
      : server(std::move(answers)) {
    RegisterViews(host);
    // Handlers of replies enter the game through host.Run, as the tests' own changes do.
    qtHttp.RouteThrough([this](const std::function<void()>& handler) { host.Run(handler); });
  }
  // Call it before ShowMainWindow. The stream is a temporary, so the file is closed and complete
  // when this returns.
  void Cache(const char* name, const std::string& line) {
    std::ofstream(game.folders.Data(name)) << line << "\n";
  }
  // Loads and shows the main window of a game under way; returns how long it took.
  qint64 ShowMainWindow() {
    QElapsedTimer clock;
    clock.start();
    host.Run([this] {
      game.windows.Get<Data>().time = "12";
      game.gameStarted = true;
      game.windows.Show<Main1>();
    });
    // Covers the time until Run returns; a reply handled later by the event loop is not in it.
    return clock.elapsed();
  }
  Main1& main1() { return game.windows.Get<Main1>(); }
  // Looks the label up by object name in the window's view, so the main window must have been
  // shown.
  QLabel& News() { return *host.ViewOf<Main1>()->findChild<QLabel*>("newsinfo"); }
  bool NewsShows(const QString& text) {
    return testing::Eventually([&] { return News().text() == text; });
  }

  NewsServer server;
  QTemporaryDir data;
  testing::FakeDesktop desktop;
  QtHttp qtHttp;
  LocalNewsHttp http{qtHttp, server.Base()};
  SeededRandom random{20261212};
  Game game{
      {desktop.sound, desktop.music, http, desktop.browser, desktop.systemMessage, desktop.clock},
      random,
      Folders(testing::GameAssets(), data.path().toStdString())};
  ViewHost host{game};
};

// Both replies are held back 300 ms, which leaves time to see the cached line first. Of the two
// lines in the news reply only the first may show.
TEST(NewsLineView, TheCacheShowsFirstThenTheReplyAndAClickOpensItsAddress) {
  NewsOnScreen screen({{"/news.txt", {"Fresh from the server\nnot this", 300}},
                       {"/url.txt", {"https://www.tamsel.example/fresh", 300}}});
  screen.Cache("liveupdate.txt", "Cached news line");
  screen.Cache("url.txt", "https://cached.tamsel.example");
  screen.ShowMainWindow();
  EXPECT_EQ(screen.News().text(), "Cached news line");

  ASSERT_TRUE(screen.NewsShows("Fresh from the server"));
  // The address has a request of its own, so the new text does not mean that the new address is
  // there too; a click too early could open another one.
  ASSERT_TRUE(testing::Eventually(
      [&] { return screen.main1().url.get() == "https://www.tamsel.example/fresh"; }));
  ASSERT_TRUE(testing::MovePointerOver(screen.News(), QPoint(20, 10)));
  // The hover colour is looked for by its name in the style sheet: 48, 73, 58 gives "#30493a".
  EXPECT_TRUE(testing::Eventually(
      [&] { return screen.News().styleSheet().contains(QColor(48, 73, 58).name()); }));
  testing::SaveSnapshot(*screen.host.ViewOf<Main1>(), "main1-news-highlighted");
  QTest::mouseClick(&screen.News(), Qt::LeftButton);
  EXPECT_EQ(screen.desktop.browser.opened,
            std::vector<std::string>{"https://www.tamsel.example/fresh"});
}

// An empty body and a 404 come to the same: the cached line and address give way to the defaults.
TEST(NewsLineView, EmptyOrFailedRepliesGiveTheDefaults) {
  NewsOnScreen screen({{"/news.txt", {"", 0}}});  // "/url.txt" answers 404
  screen.Cache("liveupdate.txt", "Cached news line");
  screen.Cache("url.txt", "https://cached.tamsel.example");
  screen.ShowMainWindow();
  ASSERT_TRUE(screen.NewsShows(QString::fromStdString(DefaultNewsText())));
  EXPECT_TRUE(testing::Eventually([&] { return screen.main1().url.get() == kDefaultNewsUrl; }));
}

TEST(NewsLineView, ASlowServerDelaysNeitherTheMainWindowNorANewGame) {
  NewsOnScreen screen({{"/news.txt", {"Too late", 10000}}, {"/url.txt", {"https://late", 10000}}});
  screen.Cache("liveupdate.txt", "Cached news line");
  // Waiting for the server would take the port's whole time-out of 5 s, however busy
  // the machine.
  constexpr qint64 kWaited = 5000;
  EXPECT_LT(screen.ShowMainWindow(), kWaited);
  EXPECT_EQ(screen.News().text(), "Cached news line");

  // Shown before the clock starts, so that only the click which starts the game is timed.
  screen.host.Run([&] { screen.game.windows.Show<Newgame>(); });
  QElapsedTimer clock;
  clock.start();
  screen.host.Run([&] { screen.game.windows.Get<Newgame>().newgameb_Click(); });
  EXPECT_LT(clock.elapsed(), kWaited);
  EXPECT_EQ(screen.main1().cash.caption.get(), "400.00") << "the new game has started";
  // The request is still open here, so the cached line stands until the time-out replaces it.
  EXPECT_EQ(screen.News().text(), "Cached news line");
  // The port gives up after its time-out, which counts as an empty reply.
  EXPECT_TRUE(screen.NewsShows(QString::fromStdString(DefaultNewsText())));
}

TEST(NewsLineView, AFileAddressFromTheServerIsNeverOpened) {
  NewsOnScreen screen({{"/news.txt", {"Click here", 0}}, {"/url.txt", {"file:///etc/passwd", 0}}});
  screen.Cache("url.txt", "https://cached.tamsel.example");
  screen.ShowMainWindow();
  ASSERT_TRUE(screen.NewsShows("Click here"));
  // The refused address gives way to the default one, not to the cached one.
  ASSERT_TRUE(testing::Eventually([&] { return screen.main1().url.get() == kDefaultNewsUrl; }));
  QTest::mouseClick(&screen.News(), Qt::LeftButton);
  QTest::mouseClick(screen.host.ViewOf<Main1>()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  // The news line and Label1 both open the address, hence the default twice.
  EXPECT_EQ(screen.desktop.browser.opened,
            (std::vector<std::string>{kDefaultNewsUrl, kDefaultNewsUrl}));
}

// Every line of the news shows whole: a long item is set in smaller type, a short one not.
TEST(NewsLineView, TheWholeNewsFitsItsBox) {
  testing::MainWindowOnScreen screen;
  QLabel& news = *screen.Find<QLabel>("newsinfo");
  // Whether a text needs smaller type depends on the fonts installed; these two do not.
  const struct {
    std::string text;
    // Without a value either size will do, and only the fit is checked.
    std::optional<bool> smaller;
  } cases[] = {
      {"Short news.", false},
      {DefaultNewsText(), std::nullopt},
      {"The growers' fair opens this weekend with talks on lamps, compost, watering, humidity "
       "and pests; bring your best strain for the judges, and sign up at the seed shop before "
       "Friday to take home a free pot.",
       true},
  };
  for (const auto& c : cases) {
    screen.host.Run([&] { screen.main1().newsinfo.caption = c.text; });
    // The label's own width with practically no limit on height, so the wrapped text tells the
    // height it really needs.
    const QRect room(0, 0, news.width(), QWIDGETSIZE_MAX);
    const QRect needed =
        QFontMetrics(news.font()).boundingRect(room, Qt::TextWordWrap, news.text());
    EXPECT_LE(needed.height(), news.height()) << c.text;
    if (c.smaller) {
      EXPECT_EQ(news.font().pointSizeF() < 9, *c.smaller) << c.text;
    }
  }
  testing::SaveSnapshot(*screen.view, "main1-news-long");
}

}  // namespace
}  // namespace tamsel
