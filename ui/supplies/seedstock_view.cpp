/*
 * Shows the seed rows and three buttons on a frameless window that paints its own frame. The rows
 * are real widgets, which Refresh fills from the model, but the buttons are painted in paintEvent
 * with see-through hot spots over them. Both the painting and the spots take their places from
 * ButtonPlace, so they stay matched. A press reaches the model through the host, and the next
 * Refresh asks for a repaint that shows the changed look.
 */
#include "supplies/seedstock_view.h"

#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/click_label.h"
#include "platform/look.h"
#include "platform/picture_label.h"

namespace tamsel {
namespace {

constexpr int kWidth = 300, kHeight = 372;
constexpr int kFirstRow = 62, kSeedstockRowStep = 26;
const QColor kWood = ToQColor(kWoodFace);
const QColor kWoodButton = ToQColor(kWoodButtonFace);
const QColor kWoodDark(72, 46, 26);

// Buy, Germinate and Close side by side under the rows.
QRect ButtonPlace(int place) {
  // The buttons move down as kSeedRows grows, but kHeight is fixed, so more rows need a taller
  // window too. Place 1 starts at 16 + 90 = 106 and leaves a gap of 4 after place 0.
  return QRect(16 + place * 90, kFirstRow + kSeedRows * kSeedstockRowStep + 8, 86, 28);
}

QLabel* Heading(QWidget* parent, const QString& text, QRect area, int size) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(area);
  QFont font = label->font();
  font.setPointSize(size);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

SeedstockView::SeedstockView(Seedstock& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle(Seedstock::kCaption);
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(kWidth, kHeight);
  // The indicator is 12 pixels wide plus a border of 1 on either side, 14 in all, so a radius of 7
  // makes it round.
  setStyleSheet(
      WindowStyle() +
      QString("QLineEdit { background: %1; color: %2; border: 1px solid %3; }"
              "QRadioButton::indicator { width: 12px; height: 12px; border-radius: 7px;"
              " border: 1px solid %1; background: %2; }"
              "QRadioButton::indicator:checked { background: %4; }"
              "QRadioButton::indicator:disabled { border-color: %3; }")
          .arg(kCream.name(), kDeepGreen.name(), kLeafGreen.darker(200).name(), kLeafGreen.name()));

  Heading(this, "Seed Stock", QRect(16, 10, 200, 24), 13);
  Heading(this, "Strain", QRect(16, 38, 150, 18), 9);
  Heading(this, "Quantity", QRect(176, 38, 60, 18), 9);
  Heading(this, "Select", QRect(244, 38, 50, 18), 9);
  for (int row = 0; row < kSeedRows; ++row) {
    const int top = kFirstRow + row * kSeedstockRowStep;
    strain_[row] = new QLineEdit(this);
    strain_[row]->setObjectName(QString("strain%1").arg(row));
    strain_[row]->setGeometry(16, top, 152, 22);
    strain_[row]->setReadOnly(true);
    quantity_[row] = new QLineEdit(this);
    quantity_[row]->setObjectName(QString("quantity%1").arg(row));
    quantity_[row]->setGeometry(176, top, 56, 22);
    quantity_[row]->setReadOnly(true);
    quantity_[row]->setAlignment(Qt::AlignRight);
    check_[row] = new QRadioButton(this);
    check_[row]->setObjectName(QString("check%1").arg(row));
    check_[row]->setGeometry(256, top, 22, 22);
    check_[row]->setAutoExclusive(false);  // the model keeps the group
    // The row is captured by value, since the loop variable is gone by the time of a click. The
    // model is told which row was clicked and not whether the button is now ticked.
    connect(check_[row], &QRadioButton::clicked, this,
            [this, row] { host_.Dispatch(*this, [this, row] { model_.check_Click(row); }); });
  }

  AddButton("buyclick", 0, &Seedstock::buyclick_MouseDown, &Seedstock::buyclick_MouseUp,
            &Seedstock::buyclick_Click);
  // Germinate has no click handler, so its release handler runs without regard to where the
  // pointer was let go.
  AddButton("germclick", 1, &Seedstock::germclick_MouseDown, &Seedstock::germclick_MouseUp,
            nullptr);
  AddButton("close", 2, &Seedstock::close_MouseDown, &Seedstock::close_MouseUp,
            &Seedstock::close_Click);

  auto* cross = new ClickLabel(this);
  cross->setObjectName("crossoff");
  cross->setGeometry(kWidth - 27, 8, 19, 17);
  cross->OnClick([this] { host_.Dispatch(*this, [this] { model_.crossoff_Click(); }); });
  auto* crossPicture = new PictureLabel(cross);
  crossPicture->setGeometry(0, 0, 19, 17);
  // The picture covers the whole cross, so it must let the mouse through for the label beneath to
  // get the click.
  crossPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The cross picture is loaded once here; Refresh does not touch it, so a later change of it in
  // the model would not show.
  crossPicture->Show(host.game().folders, model.crossoff);
}

// The release goes to the button where the press began; over it, a click follows.
void SeedstockView::AddButton(const char* name, int place, void (Seedstock::*down)(),
                              void (Seedstock::*up)(), void (Seedstock::*click)()) {
  // The spot has no look of its own: it covers what paintEvent draws at the same place.
  auto* spot = AddButtonSpot(this, host_, model_, down, up, click);
  spot->setObjectName(name);
  spot->setGeometry(ButtonPlace(place));
}

void SeedstockView::Refresh() {
  update();  // the buttons' pressed looks
  for (int row = 0; row < kSeedRows; ++row) {
    ShowTextBox(*strain_[row], model_.strain[row].get());
    ShowTextBox(*quantity_[row], model_.quantity[row].get());
    // The blocker lives for one pass of the loop, so each button's signals come back once its row
    // is filled.
    const QSignalBlocker quiet(check_[row]);
    check_[row]->setEnabled(model_.check[row].enabled);
    // Any value but 0 shows the row as chosen.
    check_[row]->setChecked(model_.check[row].value.get() != 0);
  }
}

// A wooden frame around the dark panel.
void SeedstockView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kWood);
  // Leaves a band of wood 5 pixels wide on all four sides.
  painter.fillRect(rect().adjusted(5, 5, -5, -5), kPanelGreen);
  painter.setPen(kWoodDark);
  // A rectangle drawn with a one-pixel pen reaches one pixel past its width and height. At a width
  // of 300 the right line would fall on column 300, outside the window, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // The same rule makes this -6, which puts the line on the outermost pixels of the green panel.
  painter.drawRect(rect().adjusted(5, 5, -6, -6));
  // The order here, in the captions and in the places passed to AddButton must agree, or a button
  // would show another one's look.
  const Picture* pressed[] = {&model_.buy, &model_.germover, &model_.closeb};
  const char* captions[] = {"Buy", "Germinate", "Close"};
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  for (int place = 0; place < 3; ++place) {
    // Just the visible flag of the model's picture is used, to choose between the two looks; the
    // image itself is not drawn.
    const bool down = pressed[place]->visible;
    const QRect button = ButtonPlace(place);
    painter.fillRect(button, down ? kWoodDark : kWoodButton);
    painter.setPen(down ? kWoodButton : kWoodDark);
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    painter.setPen(kCream);
    // A pressed caption drops by one pixel, so the button seems to sink.
    painter.drawText(button.translated(0, down ? 1 : 0), Qt::AlignCenter, captions[place]);
  }
}

}  // namespace tamsel
