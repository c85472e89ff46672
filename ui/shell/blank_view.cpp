#include "shell/blank_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QVBoxLayout>
#include <unordered_set>
#include <utility>

#include "platform/look.h"
#include "shell/blank_menu.h"

namespace tamsel {
namespace {

const Picture kFade{"\\art\\fade.bmp"};
const Picture kImage1{"\\art\\backdrop.bmp"};
const QColor kBar(43, 56, 33);
const QColor kBarOutline(29, 67, 29);

// Alt and an underlined letter reach every entry: each caption underlines the first
// letter no other entry of its menu has taken.
QString WithMnemonic(std::string_view caption, QSet<QChar>& taken) {
  QString text = ToQText(std::string(caption)).replace('&', "&&");
  for (int i = 0; i < text.size(); ++i) {
    const QChar letter = text[i].toLower();
    if (!letter.isLetterOrNumber() || taken.contains(letter)) continue;
    taken.insert(letter);
    return text.insert(i, '&');
  }
  return text;
}

// The desktop's usual keys, for every window of the game.
void AddDesktopShortcut(QAction& action, std::string_view name) {
  if (name == "topics") action.setShortcut(QKeySequence::HelpContents);
  if (name == "exit") action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  action.setShortcutContext(Qt::ApplicationShortcut);
}

// The game's window that holds the keyboard, if any.
View* WindowWithKeyboard() {
  const QWindow* focus = QGuiApplication::focusWindow();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (focus && window->windowHandle() == focus) return dynamic_cast<View*>(window);
  return nullptr;
}

}  // namespace

BlankView::BlankView(Blank& model, ViewHost& host)
    : model_(model), host_(host), menu_(new QMenuBar(this)) {
  setWindowTitle("Tamsel");
  setWindowFlag(Qt::FramelessWindowHint);
  // Covers the screen even where no window manager honours the maximized state.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->availableGeometry());
  // Noted only: telling the window system now would make the window before the host
  // gives it its layer; the host tells it as the window opens.
  overrideWindowState(Qt::WindowMaximized);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  menu_->setStyleSheet("QMenuBar { background: " + kPanelGreen.name() +
                       "; color: " + kCream.name() + "; } QMenuBar::item:selected { background: " +
                       kLeafGreen.darker(180).name() + "; }" + MenuStyle());
  BuildMenus();
  // A menu item chosen, or the bar clicked, the player is in the backdrop's menus.
  connect(menu_, &QMenuBar::triggered, this, [this] { openedFrom_ = nullptr; });
  menu_->installEventFilter(this);

  auto* face = new QWidget;
  BuildFace(*face);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menu_);
  layout->addWidget(face);
}

void BlankView::BuildMenus() {
  std::unordered_set<std::string_view> parents;
  for (const MenuItem& item : BlankMenu()) parents.insert(item.parent);
  std::unordered_map<std::string_view, QMenu*> menus;
  std::unordered_map<std::string_view, QSet<QChar>> taken;
  for (const MenuItem& item : BlankMenu()) {
    const QString caption = WithMnemonic(item.caption, taken[item.parent]);
    QAction* action = nullptr;
    if (parents.contains(item.name)) {
      QMenu* menu =
          item.parent.empty() ? menu_->addMenu(caption) : menus.at(item.parent)->addMenu(caption);
      menus[item.name] = menu;
      action = menu->menuAction();
      if (item.parent.empty()) {
        OpenFromAnyWindow(*action);
        menu->installEventFilter(this);
      }
    } else {
      action = menus.at(item.parent)->addAction(caption);
      action->setCheckable(item.checked != nullptr);
      AddDesktopShortcut(*action, item.name);
      const std::string_view name = item.name;
      connect(action, &QAction::triggered, this, [this, name] {
        host_.Dispatch(*this, [this, name] { ClickMenuItem(model_, name); });
      });
    }
    action->setObjectName(ToQText(std::string(item.name)));
    actions_[item.name] = action;
  }
}

void BlankView::BuildFace(QWidget& face) {
  // A click on the bar is a click on the backdrop; the fade picture takes its clicks
  // and does nothing with them.
  auto* shape1 = new QWidget(&face);
  shape1->setGeometry(0, 0, 1017, 25);
  shape1->setStyleSheet("background: " + kBar.name() + "; border: 1px solid " + kBarOutline.name() +
                        ";");
  label1_ = new ClickLabel(&face);
  label1_->setGeometry(8, 8, 900, 15);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setAttribute(Qt::WA_NoMousePropagation);
  QFont arial("Arial", 9);
  arial.setBold(true);
  label1_->setFont(arial);
  label1_->setStyleSheet("color: " + kCream.name() + "; background: transparent;");
  label1_->OnClick([this] { host_.Dispatch(*this, [this] { model_.Label1_Click(); }); });
  fade_ = new PictureLabel(&face);
  fade_->setGeometry(920, 0, 97, 25);
  fade_->setAttribute(Qt::WA_NoMousePropagation);
  image1_ = new PictureLabel(&face);
  image1_->setGeometry(0, 25, 511, 486);
}

// The menu bar lives on the backdrop, yet Alt and a menu's letter open that menu from
// whichever game window is in front. The keyboard is asked for the backdrop as the host
// asks it for a window behind: on native Wayland not at all, as that would raise it, and
// the open menu takes the keys from the window the player is in. Escape gives it back to
// that window (see eventFilter).
void BlankView::OpenFromAnyWindow(QAction& menu) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(menu.text());
  if (mnemonic.isEmpty()) return;
  auto* shortcut = new QShortcut(mnemonic, this, nullptr, nullptr, Qt::ApplicationShortcut);
  otherWindowShortcuts_.push_back(shortcut);
  connect(shortcut, &QShortcut::activated, this, [this, &menu] {
    if (!menu.isEnabled()) return;
    openedFrom_ = WindowWithKeyboard();
    host_.AskKeyboardFor(*this);
    menu_->setActiveAction(&menu);
  });
}

// While the backdrop itself is active its menu bar answers on its own.
void BlankView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange)
    for (QShortcut* shortcut : otherWindowShortcuts_) shortcut->setEnabled(!isActiveWindow());
  View::changeEvent(event);
}

// Escape in a menu of the bar opened from another window closes it, and the keyboard goes
// back to that window, asked of the desktop once the menu has gone, as for a window the
// game hands it to: left with the backdrop, what the player types next would reach no
// window they see. A press on the bar itself puts the player in the backdrop's menus.
bool BlankView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menu_ && event->type() == QEvent::MouseButtonPress) openedFrom_ = nullptr;
  const bool escape =
      event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  if (watched != menu_ && escape && openedFrom_)
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (QPointer<View> back = std::exchange(openedFrom_, nullptr); back && back->isVisible())
            host_.AskKeyboardFor(*back);
        },
        Qt::QueuedConnection);
  return View::eventFilter(watched, event);
}

QAction* BlankView::Action(const char* name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

void BlankView::Refresh() {
  ShowLabel(*label1_, model_.Label1);
  fade_->Show(host_.game().folders, kFade);
  image1_->Show(host_.game().folders, kImage1);
  for (const MenuItem& item : BlankMenu()) {
    QAction* action = actions_.at(item.name);
    action->setEnabled(Enabled(model_, item));
    if (action->isCheckable()) action->setChecked(Checked(model_, item));
  }
}

// The picture passes its clicks on to the window, which tells them apart.
void BlankView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool onImage = childAt(event->position().toPoint()) == image1_;
  host_.Dispatch(*this, [this, onImage] { onImage ? model_.Image1_Click() : model_.Form_Click(); });
}

void BlankView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool onImage = childAt(event->position().toPoint()) == image1_;
  host_.Dispatch(*this,
                 [this, onImage] { onImage ? model_.Image1_DblClick() : model_.Form_DblClick(); });
}

void BlankView::CloseRequested() {
  host_.Dispatch(*this, [this] { host_.game().windows.Get<Blank>().exit_Click(); });
}

}  // namespace tamsel
