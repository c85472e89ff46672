/*
 * Joins an SComboBox, which holds the state, to the Qt widgets that show it: a line edit for the
 * text, a painted surface for the face and a separate window for the list. Mouse, key, typing and
 * focus events are passed to the control, and its OnRedraw and OnListRedraw hooks bring the result
 * back through ShowControl and ShowList. ShowControl fixes the size first, then places the text,
 * paints the surface and updates the list. The line edit's keys pass through an event filter, so
 * the control gets its own keys before the edit does.
 */
#include "widgets/drawn_combo.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/look.h"
#include "platform/twips.h"
#include "widgets/combo_face.h"
#include "widgets/combo_list_window.h"

namespace tamsel {
namespace {

// The key codes the control knows, by Qt's names for them.
int KeyCodeOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return SComboBox::kEnter;
    case Qt::Key_PageUp:
      return SComboBox::kPageUp;
    case Qt::Key_PageDown:
      return SComboBox::kPageDown;
    case Qt::Key_End:
      return SComboBox::kEnd;
    case Qt::Key_Home:
      return SComboBox::kHome;
    case Qt::Key_Up:
      return SComboBox::kUp;
    case Qt::Key_Down:
      return SComboBox::kDown;
    case Qt::Key_F4:
      return SComboBox::kF4;
    default:
      // 0 means the control has no use for the key, and PassKey then leaves it to Qt.
      return 0;
  }
}

constexpr int kDrawnComboPictureSize = 16;

// The left edge of the face's text: room for the chosen item's picture, if any.
int TextLeftOf(const SComboBox& combo) {
  const std::int32_t chosen = combo.SelectedIndex();
  // Items count from 1, so the test for a chosen item must come before Item is called.
  // PlaceFaceText compares against this 27 to tell whether a picture is shown, so the two must
  // change together.
  return chosen > 0 && !combo.Item(chosen).ImageItem.empty() ? 27 : 8;
}

}  // namespace

DrawnCombo::DrawnCombo(QWidget* parent, const std::string& name, const DesignSettings& design)
    : QWidget(parent), control_(name) {
  setFocusPolicy(Qt::StrongFocus);
  face_ = new QLineEdit(this);
  face_->setFrame(false);
  face_->installEventFilter(this);
  list_ = new ComboListWindow(this, control_, pictures_);
  // The hooks use face_ and list_, so both are created first. The hooks in turn are in place
  // before ReadProperties, so a redraw it asks for already finds them.
  control_.OnRedraw = [this] { ShowControl(); };
  control_.OnListRedraw = [this] { ShowList(); };
  // textEdited fires for the user's edits only, so the setText in ShowFaceText does not come back
  // here as typing.
  connect(face_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    const QString last = typed.right(1);
    // The control gets the whole text and the UTF-16 code of its last character, or 0 once the
    // text is empty.
    control_.Type(typed.toStdString(), last.isEmpty() ? 0 : last.at(0).unicode());
    ShowFaceText();
  });
  control_.ReadProperties(design);
  ShowControl();
}

// The list's Qt parent is the top-level window, so it would otherwise outlive this widget.
// Deleting it in the body also comes before control_ and pictures_ are destroyed, which the list
// refers to.
DrawnCombo::~DrawnCombo() { delete list_; }

QWidget* DrawnCombo::ListWindow() const { return list_->isVisible() ? list_ : nullptr; }

void DrawnCombo::ShowControl() {
  // On a visible widget the resize in here calls ShowControl again through resizeEvent. That
  // nested call finds the size large enough, so it goes no deeper.
  KeepMinimumSize();
  setEnabled(control_.Enabled());
  face_->setVisible(control_.Style() != 1);
  PlaceFaceText();
  // The look picks the open list's frame colour, so the face is painted first.
  PaintSurface();
  ShowFaceText();
  ShowList();
  update();
  if (control_.Face() == FaceState::Pressed && control_.PressFlashes())
    QTimer::singleShot(std::chrono::milliseconds(SComboBox::kPressFlashMilliseconds), this,
                       [this] { control_.EndPressFlash(); });
}

void DrawnCombo::ShowFaceText() {
  const QString text = ToQText(control_.text());
  // Setting the same text again would still move the cursor to the end and drop the selection, so
  // unchanged text is left alone.
  if (face_->text() != text) face_->setText(text);
  // The completed part is selected so that the next typed character replaces it: with "Berlin" and
  // a start of 3, "lin" is selected.
  if (const auto start = control_.CompletionStart())
    face_->setSelection(static_cast<int>(*start), text.size() - static_cast<int>(*start));
  const std::uint32_t ink =
      control_.Enabled() ? control_.Colour(ComboColour::NormalColorText) : control_.DisabledColor();
  const QString style =
      QString("background: %1; color: %2; border: none;")
          .arg(ToQColor(control_.Colour(ComboColour::Backcolor), palette()).name(),
               ToQColor(ink, palette()).name());
  // A new style sheet makes Qt restyle the line edit, so it is set only when a colour has changed.
  if (face_->styleSheet() != style) face_->setStyleSheet(style);
}

void DrawnCombo::ShowList() { list_->Follow(); }

// The face never gets smaller than the control allows.
void DrawnCombo::KeepMinimumSize() {
  // The height is rounded up so that the face is not a fraction of a pixel too low: at 15 twips a
  // pixel, 301 twips would give 21 pixels, not 20.
  const int least =
      (SComboBox::MinimumHeightTwips(control_.AppearanceCombo()) + kTwipsPerPixel - 1) /
      kTwipsPerPixel;
  const int narrowest = SComboBox::kMinimumWidthTwips / kTwipsPerPixel;
  if (height() < least || width() < narrowest)
    resize(std::max(width(), narrowest), std::max(height(), least));
}

// One text line high, roughly centred, beside the chosen item's picture.
void DrawnCombo::PlaceFaceText() {
  const int left = TextLeftOf(control_);
  // At 120 pixels wide the text gets 72 beside a picture and 92 without one, leaving 21 or 20
  // pixels free on its right.
  const int width = std::abs(this->width() - (left == 27 ? 48 : 28));
  const int top = std::abs(height() / 2 - 7);
  // A tall font must not cover the frame's bottom line.
  const int line = std::min(face_->fontMetrics().height() + 2, height() - top - 2);
  // At a height of 24 the top is 5 and the line at most 17 high, so it ends 2 pixels above the
  // bottom edge.
  face_->setGeometry(left, top, width, line);
}

void DrawnCombo::resizeEvent(QResizeEvent*) { ShowControl(); }

// The face is painted once per change into a surface that every repaint shows.
void DrawnCombo::PaintSurface() {
  surface_ = QImage(size(), QImage::Format_RGB32);
  QPainter painter(&surface_);
  const QWidget* holder = parentWidget() ? parentWidget() : this;
  ComboFace face(painter, control_, size(), holder->palette().color(QPalette::Window), pictures_);
  const QRegion region = face.DrawCombo(control_.AppearanceCombo(), control_.Face());
  // The mask is set only when the drawn shape differs from the present one, which spares needless
  // window updates.
  if (mask() != region) setMask(region);
  PaintChosenItem(painter);
}

void DrawnCombo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

// The chosen item's picture, and with style 1 its text, drawn on the face.
void DrawnCombo::PaintChosenItem(QPainter& painter) {
  const std::int32_t chosen = control_.SelectedIndex();
  const QColor back = ToQColor(control_.Colour(ComboColour::Backcolor), palette());
  if (chosen > 0) {
    const ControlPicture& picture = control_.Item(chosen).ImageItem;
    // A chosen item without a picture gets an empty pixmap, which ItemPicture turns into a patch
    // of the back colour.
    const QPixmap pixmap = pictures_ && !picture.empty() ? pictures_(picture) : QPixmap();
    const int top = std::abs(height() / 2 - 7) - (control_.AppearanceCombo() == 7 ? 1 : 0);
    painter.drawPixmap(5, top,
                       ItemPicture(pixmap, control_.Enabled(), back,
                                   QSize(kDrawnComboPictureSize, kDrawnComboPictureSize)));
  }
  // Other styles show the text in the line edit, which ShowControl hides for style 1.
  if (control_.Style() != 1) return;
  const std::uint32_t ink =
      control_.Enabled() ? control_.Colour(ComboColour::NormalColorText) : control_.DisabledColor();
  painter.setFont(face_->font());
  painter.setPen(ToQColor(ink, palette()));
  const QRect line(TextLeftOf(control_), height() / 2 - 6, width(), height());
  // Here an "&" underlines the letter after it, unlike in the list's rows, where it is shown as
  // typed.
  painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                   ToQText(control_.text()));
}

void DrawnCombo::mousePressEvent(QMouseEvent* event) {
  setFocus();
  control_.FacePress(event->button() == Qt::LeftButton ? SComboBox::kLeftButton : 2);
}

void DrawnCombo::enterEvent(QEnterEvent*) { control_.PointerOverFace(true); }
void DrawnCombo::leaveEvent(QEvent*) { control_.PointerOverFace(false); }

void DrawnCombo::keyPressEvent(QKeyEvent* event) {
  if (!PassKey(*event)) QWidget::keyPressEvent(event);
}

void DrawnCombo::focusOutEvent(QFocusEvent*) {
  // Focus passing between this widget and its own line edit does not count as leaving the control;
  // eventFilter makes the matching test for the other direction.
  if (!face_->hasFocus()) control_.LoseFocus();
}

bool DrawnCombo::PassKey(const QKeyEvent& key) {
  const int code = KeyCodeOf(key.key());
  if (code == 0) return false;
  control_.KeyDown(code);
  return true;
}

// The control sees the face's keys first; the focus leaving it closes the list.
bool DrawnCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == face_ && event->type() == QEvent::KeyPress)
    return PassKey(*static_cast<QKeyEvent*>(event));
  if (watched == face_ && event->type() == QEvent::FocusOut && !hasFocus()) control_.LoseFocus();
  return QWidget::eventFilter(watched, event);
}

}  // namespace tamsel
