// Builds the game on the desktop's services and shows its first window.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "generated_assets.h"
#include "platform/after_first_window.h"
#include "platform/display_check.h"
#include "platform/media_child.h"
#include "platform/platform_choice.h"
#include "platform/qt_browser.h"
#include "platform/qt_http.h"
#include "platform/qt_music.h"
#include "platform/qt_paths.h"
#include "platform/qt_system_message.h"
#include "platform/qt_timer_clock.h"
#include "platform/quit_on_signal.h"
#include "platform/synced_files.h"
#include "platform/view_host.h"
#include "shell/blackblank.h"
#include "shell/data_files.h"
#include "views.h"

namespace {

// TAMSEL_ASSET_DIR wins; then the data installed relative to the program; then, only
// when the program runs from its build tree, the tree's own. With neither there, the
// installed one is named as missing: an installed game never reads a build tree.
std::filesystem::path AssetFolder() {
  if (const char* chosen = std::getenv("TAMSEL_ASSET_DIR"); chosen && *chosen) return chosen;
  const std::filesystem::path program = tamsel::ToPath(QCoreApplication::applicationDirPath());
  const std::filesystem::path installed = (program / TAMSEL_ASSETS_FROM_PROGRAM).lexically_normal();
  std::error_code ignored;
  if (std::filesystem::is_directory(installed, ignored)) return installed;
  if (std::filesystem::is_regular_file(program / TAMSEL_BUILD_CACHE_FROM_PROGRAM, ignored))
    return (program / TAMSEL_BUILD_ASSETS_FROM_PROGRAM).lexically_normal();
  return installed;
}

// A damaged install, or a build of only some targets, leaves pictures and help pages
// blank and the music silent; the player is told once, with what is missing.
void ReportMissingDataFiles(const tamsel::Folders& folders) {
  const std::string message = tamsel::MissingDataMessage(
      folders, tamsel::MissingDataFiles(folders, tamsel::GeneratedAssetNames()));
  if (!message.empty()) qWarning("Tamsel: %s", message.c_str());
}

// Tests fix the game's chance with TAMSEL_SEED; a player gets a fresh seed each run.
tamsel::SeededRandom ChosenRandom() {
  if (!qEnvironmentVariableIsSet("TAMSEL_SEED")) return tamsel::SeededRandom();
  bool isNumber = false;
  const qulonglong seed = qEnvironmentVariable("TAMSEL_SEED").toULongLong(&isNumber);
  if (isNumber) return tamsel::SeededRandom(seed);
  qWarning("Tamsel: TAMSEL_SEED is not a whole number; the game is seeded at random.");
  return tamsel::SeededRandom();
}

// The player's choice of platform and the displays at hand, asked only when needed.
tamsel::DesktopAtHand TheDesktop(tamsel::XServerCheck& xServer) {
  const char* display = std::getenv("DISPLAY");
  return {std::getenv("QT_QPA_PLATFORM"), display,
          [display, &xServer] { return xServer.Ask(display); },
          [] {
            return tamsel::WaylandAtHand(std::getenv("WAYLAND_DISPLAY"),
                                         std::getenv("XDG_RUNTIME_DIR"));
          }};
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  if (argc == 2 && std::strcmp(argv[1], tamsel::QtMusic::kProbeArgument) == 0)
    return tamsel::QtMusic::RunProbe(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], tamsel::MediaChild::kArgument) == 0)
    return tamsel::MediaChild::Run(argc, argv);
  // The menus stay inside the game's windows; asking the desktop for a global menu bar
  // would also hold up the first dialog.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Told to Qt by argument, not by QT_QPA_PLATFORM: the programs the game starts (the
  // player's browser among them) make their own choice.
  tamsel::XServerCheck xServer;
  tamsel::QtArguments qt = tamsel::ArgumentsWithPlatform(argc, argv, TheDesktop(xServer));
  if (qt.arguments.empty()) {
    std::fprintf(stderr, "%s\n", qt.noPlatform.c_str());
    return EXIT_FAILURE;
  }
  int count = static_cast<int>(qt.arguments.size()) - 1;
  QApplication app(count, qt.arguments.data());
  xServer.Release();  // Qt holds a connection of its own by now
  QApplication::setApplicationName("Tamsel");
  QGuiApplication::setDesktopFileName("org.tamsel.tamsel");
  tamsel::QuitOnTerminationSignals();

  // Sound effects and music play in a child process the game can drop.
  tamsel::MediaChild media;
  tamsel::QtMusic music(media);
  tamsel::QtHttp http;
  tamsel::QtBrowser browser;
  tamsel::QtSystemMessage systemMessage;
  tamsel::QtTimerClock clock;
  tamsel::SeededRandom random = ChosenRandom();
  tamsel::Game game({media, music, http, browser, systemMessage, clock}, random,
                    tamsel::Folders(AssetFolder(), tamsel::Folders::DefaultDataFolder()));
  game.files = &tamsel::SyncedDiskFiles();

  tamsel::ViewHost host(game);
  tamsel::RegisterViews(host);
  const tamsel::Dispatcher dispatch = [&host](const auto& handler) { host.Run(handler); };
  clock.RouteThrough(dispatch);
  http.RouteThrough(dispatch);

  // The black start-up window comes first; through the splash it hands over to the menu
  // backdrop and the new-game dialog, which shows the main window once a game starts.
  host.Run([&] { game.windows.Show<tamsel::Blackblank>(); });
  // What the first window does not need waits for it: the icon's picture loads the image
  // readers, and the media back-end is slow to start and may be missing.
  tamsel::AfterFirstWindowShown([&game, &music, sinceStart] {
    const qint64 firstWindowMs = sinceStart.elapsed();
    // Over a thousand files are looked for: the first window does not wait for them.
    ReportMissingDataFiles(game.folders);
    // The start-up check of the test scripts waits for this line, after the report.
    if (qEnvironmentVariableIsSet("TAMSEL_TRACE_STARTUP"))
      qInfo("first window on screen after %lld ms", static_cast<long long>(firstWindowMs));
    QApplication::setWindowIcon(QIcon(tamsel::ToQString(game.folders.Asset("tamsel.png"))));
    // Without a sound output no effect may play either; the check says whether there is one.
    music.CheckBackend(QCoreApplication::applicationFilePath());
  });
  return QApplication::exec();
}
