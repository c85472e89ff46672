// Every window of the game as it opens over a game under way: each text it draws
// stands out from what lies under it by 4.5 : 1, a disabled one by 3 : 1, and each
// bar's fill from its trough by 3 : 1; a menu bar's titles are measured enabled and
// disabled. The windows come from the list the views are registered from and the texts
// from the views' own rendering, so a new window, label or colour is measured without a
// word here. Captions drawn into the generated pictures are pixels of the picture to a
// view; the generator measures those as it draws them.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "mainwindow/main_window_on_screen.h"
#include "support/contrast.h"
#include "support/drawn_texts.h"
#include "support/snapshot.h"
#include "views.h"
#include "widgets/drawn_combo.h"

namespace tamsel {
namespace {

using testing::Contrast;
using testing::kDimContrast;
using testing::kTextContrast;

// "Main1" for tamsel::Main1.
std::string KindName(const ViewedWindow& window) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(window.kind.name(), nullptr, nullptr, &status), &std::free);
  const std::string full = status == 0 ? name.get() : window.kind.name();
  return full.substr(full.rfind(':') + 1);
}

}  // namespace

// A failing case names its window rather than printing its bytes.
void PrintTo(const ViewedWindow& window, std::ostream* out) { *out << KindName(window); }

namespace {

std::string Where(const QWidget& widget) {
  const QString name =
      widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
  return name.toStdString();
}

// Each text of `widget` against the least its state allows; the texts measured.
std::vector<testing::DrawnText> ExpectTextsStandOut(QWidget& widget, const char* look) {
  std::vector<testing::DrawnText> texts = testing::MeasureTexts(widget);
  for (const testing::DrawnText& text : texts) {
    const double least = text.disabled ? kDimContrast : kTextContrast;
    EXPECT_GE(text.contrast, least)
        << look << ", \"" << text.text.toStdString() << "\" in "
        << (text.by ? Where(*text.by) : "?") << " at (" << text.place.x() << ", " << text.place.y()
        << "): " << text.contrast << " : 1";
  }
  return texts;
}

// The menus of the menu bar, opened one by one as the player opens them.
void ExpectMenusStandOut(QWidget& view, const std::string& kind) {
  for (QMenu* menu : view.findChildren<QMenu*>()) {
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    const std::string title = QString(menu->title()).remove('&').toStdString();
    const std::string look = "menu " + (title.empty() ? Where(*menu) : title);
    testing::SaveSnapshot(*menu, QString::fromStdString("readable-" + kind + "-" + look));
    ExpectTextsStandOut(*menu, look.c_str());
  }
}

// How far each title of `bar` stands out, by its weakest piece of text; 0 for a title
// with nothing measured.
std::vector<double> TitleContrasts(const QMenuBar& bar,
                                   const std::vector<testing::DrawnText>& texts) {
  std::vector<double> weakest;
  for (const QAction* title : bar.actions()) {
    double least = 0;
    for (const testing::DrawnText& text : texts)
      if (bar.actionAt(text.place.center()) == title)
        least = least == 0 ? text.contrast : std::min(least, text.contrast);
    weakest.push_back(least);
  }
  return weakest;
}

// The titles of each menu bar, enabled and then all disabled as the game over leaves
// them: a disabled title stays legible, and looks fainter than when it opens.
void ExpectMenuTitlesStandOut(QWidget& view, const std::string& kind) {
  for (QMenuBar* bar : view.findChildren<QMenuBar*>()) {
    std::vector<double> looks[2];
    for (const bool enabled : {true, false}) {
      for (QAction* title : bar->actions()) title->setEnabled(enabled);
      const std::string look = enabled ? "menu bar" : "menu bar disabled";
      testing::SaveSnapshot(*bar, QString::fromStdString("readable-" + kind + "-" + look));
      looks[enabled ? 0 : 1] = TitleContrasts(*bar, ExpectTextsStandOut(*bar, look.c_str()));
    }
    const auto& [opening, closed] = looks;
    for (std::size_t i = 0; i < opening.size(); ++i) {
      const std::string title =
          bar->actions()[static_cast<qsizetype>(i)]->text().remove(u'&').toStdString();
      EXPECT_GT(opening[i], 0) << title << " is not measured";
      EXPECT_LT(closed[i], opening[i]) << title << " looks the same disabled";
    }
  }
}

// The strongest difference a full bar makes to an empty one.
double BarContrast(QProgressBar& bar) {
  const int value = bar.value();
  bar.setValue(bar.maximum());
  const QImage full = bar.grab().toImage();
  bar.setValue(bar.minimum());
  const QImage empty = bar.grab().toImage();
  bar.setValue(value);
  double strongest = 1;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x)
      strongest = std::max(strongest, Contrast(full.pixel(x, y), empty.pixel(x, y)));
  return strongest;
}

// The kinds of control the game enables and disables: buttons, text boxes, choosers.
bool CanBeDisabled(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         dynamic_cast<const DrawnCombo*>(&widget);
}

class ReadableWindow : public ::testing::TestWithParam<ViewedWindow> {
 protected:
  View* Open() {
    screen.host.Run([this] {
      screen.t.desktop.random.Push({0.5, 0.5, 0.5, 0.5});  // for a window that picks as it opens
      GetParam().show(screen.t.game.windows);
    });
    return GetParam().viewOf(screen.host);
  }

  testing::MainWindowOnScreen screen;
};

TEST_P(ReadableWindow, EveryTextAndBarStandsOut) {
  View* shown = Open();
  ASSERT_NE(shown, nullptr);
  View& view = *shown;
  testing::SaveSnapshot(view, QString::fromStdString("readable-" + KindName(GetParam())));
  ExpectTextsStandOut(view, "as shown");
  for (QProgressBar* bar : view.findChildren<QProgressBar*>())
    EXPECT_GE(BarContrast(*bar), kDimContrast) << Where(*bar);
  // Every control in both its looks, whichever this game's state shows.
  const QList<QWidget*> controls = view.findChildren<QWidget*>();
  for (QWidget* control : controls) control->setEnabled(true);
  ExpectTextsStandOut(view, "enabled");
  for (QWidget* control : controls)
    if (CanBeDisabled(*control)) control->setEnabled(false);
  ExpectTextsStandOut(view, "disabled");
  ExpectMenusStandOut(view, KindName(GetParam()));
  ExpectMenuTitlesStandOut(view, KindName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ReadableWindow, ::testing::ValuesIn(ViewedWindows()),
                         [](const auto& window) { return KindName(window.param); });

}  // namespace
}  // namespace tamsel
