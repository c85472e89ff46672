/*
 * Puts the image combo control on screen, with a line edit for its text and a separate window for
 * its pop-up. Events are turned into the control's own codes and passed on, and Follow then copies
 * the control's size, text box settings, colours, hover timer and pop-up back to the widgets. The
 * text and selection take their own path through FollowText. The control counts text in UTF-8
 * bytes while the line edit counts characters, so positions are converted at each crossing.
 */
#include "widgets/spare/drawn_is_combo.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>

#include "platform/look.h"
#include "widgets/control_painting.h"
#include "widgets/spare/drawn_wnd_down.h"
#include "widgets/spare/is_combo_face.h"

namespace tamsel {
namespace {

QRect ToQRect(const PixelBox& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// Held buttons add up: left and middle together give 1 | 4 = 5.
int ButtonsOf(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// The character a key gives the text box, with the control's codes for Enter, Escape
// and Backspace; 0 for a key that gives none.
int CharacterOf(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ISCombo::kEnter;
    case Qt::Key_Escape:
      return ISCombo::kEscape;
    case Qt::Key_Backspace:
      return ISCombo::kBackspace;
    // Delete can carry the character 127 as its text, which would pass the test for 32 and above.
    case Qt::Key_Delete:
      return 0;
  }
  const QString text = key.text();
  // Control characters such as Tab (9) give 0, and so does a text of more than one UTF-16 unit.
  return text.size() == 1 && text.at(0).unicode() >= 32 ? text.at(0).unicode() : 0;
}

// Byte offsets in the control's text, as character positions in the box's.
int PositionOf(const std::string& text, std::size_t offset) {
  // In "éa" the first letter takes two bytes, so offset 2 becomes position 1.
  return static_cast<int>(QString::fromStdString(text.substr(0, offset)).size());
}

}  // namespace

DrawnISCombo::DrawnISCombo(QWidget* parent, const Folders& folders, const std::string& name)
    : QWidget(parent), folders_(folders), control_(name) {
  setMouseTracking(true);
  text_ = new QLineEdit(this);
  text_->setFrame(false);
  text_->setMouseTracking(true);
  // The filter sees the box's keys, focus changes and pointer moves before the box does.
  text_->installEventFilter(this);
  // The box keeps a height its font fits in, and no more, so it stays inside the
  // face's two frame rings.
  control_.SetTextBoxHeight(text_->fontMetrics().height() + 2);
  // Worked out at each call, so the answer stays right after the window has moved.
  control_.PlaceOnScreen = [this] {
    const QPoint at = mapToGlobal(QPoint(0, 0));
    return PixelBox{at.x(), at.y(), width(), height()};
  };
  hover_.setInterval(10);
  connect(&hover_, &QTimer::timeout, this, [this] {
    // The edges count as over the control.
    const QRect edges(0, 0, width() + 1, height() + 1);
    control_.HoverTick(edges.contains(mapFromGlobal(QCursor::pos())));
    Follow();
  });
  // textEdited is not raised by setText, so text written by the control does not come back as
  // typing.
  connect(text_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    // The caret goes over as a byte offset: the length in UTF-8 of what stands before it.
    control_.TextEdited(typed.toStdString(), typed.left(text_->cursorPosition()).toUtf8().size());
    FollowText();
    Follow();
  });
  FollowText();
  Follow();
}

// The pop-up is a window without a parent, so Qt would not delete it along with this widget.
DrawnISCombo::~DrawnISCombo() { delete popup_; }

QRect DrawnISCombo::ButtonRect() const { return ToQRect(control_.ButtonRect()); }

void DrawnISCombo::Follow() {
  // A resize can lead through resizeEvent back into Follow; the comparison stops that once both
  // sizes agree.
  if (size() != QSize(control_.Width(), control_.Height()))
    resize(control_.Width(), control_.Height());
  const ComboTextBox& box = control_.txtText();
  text_->setGeometry(ToQRect(control_.TextRect()));
  text_->setAlignment(box.alignment == TextAlignment::Right    ? Qt::AlignRight
                      : box.alignment == TextAlignment::Centre ? Qt::AlignHCenter
                                                               : Qt::AlignLeft);
  text_->setEnabled(box.enabled);
  text_->setReadOnly(box.locked);
  text_->setToolTip(ToQText(box.toolTip));
  // The repaint comes first because FollowColours reads the colours it leaves in the text box's
  // record.
  control_.Repaint();
  FollowColours();
  // A running timer is left alone, since start would begin its interval afresh on every call.
  if (control_.Tracking() && !hover_.isActive()) hover_.start();
  if (!control_.Tracking()) hover_.stop();
  FollowPopUp();
  update();
}

// The text box takes the colours the face was last painted with, enabled or not.
void DrawnISCombo::FollowColours() {
  const ComboTextBox& box = control_.txtText();
  QPalette colours = text_->palette();
  // The disabled group is set as well, so a disabled box shows the control's colours and not the
  // style's grey.
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, ClassicColour(box.backColour));
    colours.setColor(group, QPalette::Text, ClassicColour(box.foreColour));
  }
  text_->setPalette(colours);
}

// The text and its selection as the control set them; only after the text's own events,
// so the player's caret is not moved otherwise.
void DrawnISCombo::FollowText() {
  const ComboTextBox& box = control_.txtText();
  ShowTextBox(*text_, box.text);
  const int start = PositionOf(box.text, box.selStart);
  // The end is converted by itself and the start taken off. In "aéb", a start of 1 and a length of
  // 2 bytes give positions 1 and 2, so one character is selected.
  const int length = PositionOf(box.text, box.selStart + box.selLength) - start;
  if (length > 0)
    text_->setSelection(start, length);
  else
    text_->setCursorPosition(start);
}

// A pop-up window for each pop-up the control opens; one that closed goes.
void DrawnISCombo::FollowPopUp() {
  wndDown* down = control_.cDown();
  // Also drops the window when the control has no pop-up at all. A popup_ that survives this step
  // belongs to down, so the Visible call further on never meets a null down.
  if (popup_ && &popup_->control() != down) {
    popup_->hide();
    // This may run inside the pop-up's own event handler, by way of Changed, so the deletion waits
    // for the event loop.
    popup_->deleteLater();
    popup_ = nullptr;
  }
  if (down && !popup_) {
    popup_ = new DrawnWndDown(*down, folders_);
    popup_->Changed = [this] {
      FollowText();
      Follow();
    };
    // popup_ is already set at this point, so the text box's focus handler can recognise the
    // window that is taking the focus.
    popup_->ShowPlaced();
  } else if (popup_ && !down->Visible()) {
    popup_->hide();
  }
}

void DrawnISCombo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  IsComboFace(painter, control_, size()).DrawCombo();
  const QPixmap picture = PixmapOf(folders_, control_.ShownPicture());
  if (!picture.isNull()) painter.drawPixmap(ToQRect(control_.ImgItem()), picture);
}

void DrawnISCombo::resizeEvent(QResizeEvent*) {
  control_.Resize(width(), height());
  // Brings the widget back to the control's size if the control settled on another one.
  Follow();
}

void DrawnISCombo::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // The place of the press decides who gets the release, even if the pointer has moved off in
  // between.
  buttonHeld_ = ButtonRect().contains(at.toPoint());
  if (buttonHeld_)
    control_.ButtonPress(ButtonOf(event->button()));
  else
    control_.SurfacePress(ButtonOf(event->button()), ShiftOf(event->modifiers()), at.x(), at.y());
  Follow();
}

void DrawnISCombo::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  control_.PointerMove(ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), at.x(), at.y());
  Follow();
}

void DrawnISCombo::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (buttonHeld_) {
    buttonHeld_ = false;
    control_.ButtonRelease();
    // The list opens only if the button is let go over the drop button; dragging away cancels it.
    if (ButtonRect().contains(at.toPoint())) control_.OpenList();
  } else {
    control_.SurfaceRelease(ButtonOf(event->button()), ShiftOf(event->modifiers()), at.x(), at.y(),
                            rect().contains(at.toPoint()));
  }
  Follow();
}

void DrawnISCombo::mouseDoubleClickEvent(QMouseEvent*) { control_.SurfaceDblClick(); }

bool DrawnISCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return PassKeyPress(static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: {
      const auto& key = static_cast<QKeyEvent&>(*event);
      const int code = key.key() == Qt::Key_Up     ? ISCombo::kUp
                       : key.key() == Qt::Key_Down ? ISCombo::kDown
                                                   : 0;
      // Other keys are reported too, with code 0.
      control_.TextKeyUp(code, ShiftOf(key.modifiers()));
      FollowText();
      Follow();
      break;
    }
    case QEvent::FocusIn:
      control_.GotFocus();
      control_.TextGotFocus();
      FollowText();
      Follow();
      break;
    case QEvent::FocusOut:
      // Focus taken by the control's own pop-up is not lost to the control.
      if (static_cast<QFocusEvent&>(*event).reason() != Qt::PopupFocusReason &&
          !(popup_ &&
            (QApplication::focusWidget() == popup_ || QApplication::activeWindow() == popup_))) {
        control_.LostFocus();
        Follow();
      }
      break;
    case QEvent::MouseMove: {
      const auto& move = static_cast<QMouseEvent&>(*event);
      control_.PointerMove(ButtonsOf(move.buttons()), ShiftOf(move.modifiers()),
                           move.position().x(), move.position().y());
      Follow();
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The key goes down, its character is pressed (the host may change it), and the box
// then makes its own edit with what is left of it.
bool DrawnISCombo::PassKeyPress(const QKeyEvent& key) {
  // A copy of the text before any edit, because the positions below refer to it and FollowText may
  // replace the box's text.
  const QString shown = text_->text();
  const int start = text_->hasSelectedText() ? text_->selectionStart() : text_->cursorPosition();
  const int end = start + static_cast<int>(text_->selectedText().size());
  const auto bytes = [&](int position) { return shown.left(position).toUtf8().size(); };
  // The control learns the selection before the key, as the player may have moved the caret since
  // the last event. Without a selection, start and end are equal and the length is 0.
  control_.TextSelected(bytes(start), bytes(end) - bytes(start));
  if (key.key() == Qt::Key_Backspace) control_.TextKeyDown(ISCombo::kBackspace);
  if (key.key() == Qt::Key_Delete) control_.TextKeyDown(ISCombo::kDelete);
  FollowText();
  const int character = CharacterOf(key);
  // Keys without a character, such as Delete and the arrows, go on to the box.
  if (character == 0) return false;
  std::int16_t pressed = static_cast<std::int16_t>(character);
  control_.TextKeyPress(pressed);
  FollowText();
  Follow();
  // Enter and Escape are kept from the box, and a character changed to 0 is swallowed.
  if (character == ISCombo::kEnter || character == ISCombo::kEscape || pressed == 0) return true;
  if (pressed == character) return false;
  // A changed character is put in by hand and the key event stopped: if a typed 97 comes back as
  // 65, the box gets "A" and no "a".
  text_->insert(QString(QChar(pressed)));
  return true;
}

}  // namespace tamsel
