#include "widgets/drawn_combo.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/look.h"
#include "widgets/combo_list_window.h"
#include "widgets/control_painting.h"

namespace tamsel {
namespace {

constexpr int kTextLeft = 8;
constexpr int kButtonWidth = 15;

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
      return 0;
  }
}

// The frame's colour and how far the button is lightened, by the face's state.
std::pair<std::uint32_t, int> FrameOf(const SComboBox& combo) {
  switch (combo.Face()) {
    case FaceState::Hot:
      return {combo.Colour(ComboColour::HighLightBorderColor), 185};
    case FaceState::Pressed:
      return {combo.Colour(ComboColour::SelectBorderColor), 125};
    case FaceState::Disabled:
      return {LightenColor(combo.Colour(ComboColour::NormalBorderColor), 41), 0};
    default:
      return {combo.Colour(ComboColour::NormalBorderColor), 0};
  }
}

}  // namespace

DrawnCombo::DrawnCombo(QWidget* parent, const std::string& name, const DesignSettings& design)
    : QWidget(parent), control_(name) {
  setFocusPolicy(Qt::StrongFocus);
  face_ = new QLineEdit(this);
  face_->setFrame(false);
  face_->installEventFilter(this);
  list_ = new ComboListWindow(this, control_);
  control_.OnRedraw = [this] { ShowControl(); };
  control_.OnListRedraw = [this] { ShowList(); };
  connect(face_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    const QString last = typed.right(1);
    control_.Type(typed.toStdString(), last.isEmpty() ? 0 : last.at(0).unicode());
    ShowFaceText();
  });
  control_.ReadProperties(design);
  ShowControl();
}

DrawnCombo::~DrawnCombo() { delete list_; }

QWidget* DrawnCombo::ListWindow() const { return list_->isVisible() ? list_ : nullptr; }

void DrawnCombo::ShowControl() {
  setEnabled(control_.Enabled());
  face_->setVisible(control_.Style() == 0);
  ShowFaceText();
  ShowList();
  update();
}

void DrawnCombo::ShowFaceText() {
  const QString text = ToQText(control_.text());
  if (face_->text() != text) face_->setText(text);
  if (const auto start = control_.CompletionStart())
    face_->setSelection(static_cast<int>(*start), text.size() - static_cast<int>(*start));
  const std::uint32_t ink =
      control_.Enabled() ? control_.Colour(ComboColour::NormalColorText) : control_.DisabledColor();
  face_->setStyleSheet(QString("background: %1; color: %2; border: none;")
                           .arg(ToQColor(control_.Colour(ComboColour::Backcolor), palette()).name(),
                                ToQColor(ink, palette()).name()));
}

void DrawnCombo::ShowList() { list_->Follow(); }

void DrawnCombo::resizeEvent(QResizeEvent*) {
  face_->setGeometry(kTextLeft, 2, width() - kTextLeft - kButtonWidth - 2, height() - 4);
  ShowControl();
}

// Look 1: a flat frame, the arrow button as a block, and the arrow on it.
void DrawnCombo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width(), h = height();
  painter.fillRect(rect(), ToQColor(control_.Colour(ComboColour::Backcolor), palette()));
  const auto [frame, shade] = FrameOf(control_);
  const QColor edge = ToQColor(frame, palette());
  painter.setPen(edge);
  painter.drawRect(0, 0, w - 1, h - 1);
  const QColor button = shade ? ToQColor(LightenColor(frame, shade), palette()) : edge;
  painter.fillRect(QRect(QPoint(w - 14, 1), QPoint(w - 2, h - 2)), button);
  painter.drawRect(0, 0, w - 15, h - 1);
  const std::uint32_t arrow = control_.Colour(ComboColour::ArrowColor);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(control_.Enabled() ? arrow : LightenColor(arrow, 123), palette()));
  const int x = w - 8, y = h / 2;
  painter.drawPolygon(QPolygon({QPoint(x - 4, y - 2), QPoint(x + 4, y - 2), QPoint(x, y + 2)}));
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
