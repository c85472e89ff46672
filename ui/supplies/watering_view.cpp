/*
 * Builds the watering window: three plant rows, a water slider, four nutrient sliders, two buttons
 * and the lines of last added nutrients. The Add helpers create the widgets and note in sliders_
 * and buttons_ those that Refresh must visit. Ticks are written into the model's values and button
 * presses run its handlers, both through the host. Refresh copies the model's state back into the
 * widgets, and paintEvent draws the panel and frames behind them.
 */
#include "supplies/watering_view.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/look.h"
#include "supplies/hot_spot.h"

namespace tamsel {
namespace {

constexpr int kWateringRowTop = 44;
constexpr int kWateringRowStep = 30;
const QRect kWateringCross(432, 8, 19, 17);
const Picture kCrossPicture{"\\art\\close.bmp"};
const QColor kFrameLine = kLeafGreen.darker(200);
// The nutrient sliders stand two by two in their frame; calcium has a plain groove.
constexpr int kNutrientColumn = 150;
constexpr int kNutrientRow = 52;
// The looks are constants at file level because the nutrient table in the constructor holds
// references to them. The water slider differs from the nutrient ones in its longer rail picture.
const SliderLook kWaterLook{ucSlider::kHorizontal, ucSlider::kPictureRail, 0x17281B,
                            "\\art\\knob.bmp", "\\art\\rail_long.bmp"};
const SliderLook kNutrientLook{ucSlider::kHorizontal, ucSlider::kPictureRail, 0x17281B,
                               "\\art\\knob.bmp", "\\art\\rail.bmp"};
const SliderLook kCalciumLook{ucSlider::kHorizontal, 0, 0x17281B, "\\art\\knob.bmp",
                              "\\art\\rail.bmp"};

QString ButtonStyle(bool pressed) {
  return QString("background: %1; border: 2px %2 %3; font-weight: bold;")
      .arg(kDeepGreen.name(), pressed ? "inset" : "outset", kFrameLine.name());
}

}  // namespace

WateringView::WateringView(Watering& model, ViewHost& host) : model_(model), host_(host) {
  setWindowTitle(Watering::kCaption);
  // Escape runs the Cancel click, while the cross and the title bar run crossoff_Click.
  OnEscape([this] { host_.Dispatch(*this, [this] { model_.cancelbutton_Click(); }); });
  setFixedSize(460, 452);
  setStyleSheet(WindowStyle() + "QLineEdit { background: " + kDeepGreen.name() +
                "; border: 1px solid " + kFrameLine.name() + "; padding: 1px 3px; }");

  AddLabel(QRect(16, 8, 300, 26), Watering::kTitle, 14)->setObjectName("title");
  for (int slot = 0; slot < 3; ++slot) {
    const int top = kWateringRowTop + kWateringRowStep * slot;
    plantname_[slot] = AddLabel(QRect(16, top, 140, 20), "");
    plantname_[slot]->setObjectName(QString("plantname%1").arg(slot));
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QString("waterlevel%1").arg(slot));
    // The bar counts to 1000, so the model's level must be on that scale.
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    bar->setGeometry(160, top + 3, 180, 14);
    waterlevel_[slot] = bar;
    auto* tick = new QCheckBox("Select", this);
    tick->setObjectName(QString("pselect%1").arg(slot));
    tick->setGeometry(356, top, 80, 20);
    // The clicked signal is raised by the player's click and not by setChecked, so filling the box
    // in Refresh never comes back here as input.
    connect(tick, &QCheckBox::clicked, this, [this, slot](bool ticked) {
      host_.Dispatch(*this, [this, slot, ticked] { model_.pselect[slot].value = ticked ? 1 : 0; });
    });
    pselect_[slot] = tick;
  }

  // The fourth name label belongs to no plant row: it stands above the water slider, and Refresh
  // fills it from entry 3 of the model.
  plantname_[3] = AddLabel(QRect(16, 140, 200, 18), "");
  AddSlider("wateramount", QRect(16, 160, 188, 14), model_.wateramount, kWaterLook);
  AddScale(QRect(16, 176, 188, 14), {"0ml", "500ml", "1000ml"});

  AddLabel(QRect(16, 204, 120, 18), "Nutrients")->setStyleSheet("font-weight: bold;");
  // The table lives just as long as the constructor; what the widgets keep are the model's sliders
  // it points to.
  const struct {
    const char* caption;
    Slider* slider;
    const SliderLook& look;
  } nutrients[] = {
      {"Calcium", &model_.calcium, kCalciumLook},
      {"Nitrogen", &model_.nitrogen, kNutrientLook},
      {"Phosphours", &model_.phosphours, kNutrientLook},
      {"Potassium", &model_.potassium, kNutrientLook},
  };
  for (int k = 0; k < 4; ++k) {
    // The remainder gives the column and the quotient the row: k = 3 lands at left 16 + 150 = 166
    // and top 224 + 52 = 276.
    const int left = 16 + kNutrientColumn * (k % 2), top = 224 + kNutrientRow * (k / 2);
    AddLabel(QRect(left, top, 124, 16), nutrients[k].caption);
    // The object name is made from the caption, so a change to the caption's spelling also renames
    // the slider.
    const QString name = QString(nutrients[k].caption).toLower();
    AddSlider(name.toLatin1().constData(), QRect(left, top + 18, 124, 14), *nutrients[k].slider,
              nutrients[k].look);
    AddScale(QRect(left, top + 34, 124, 12), {"0.0", "1.0", "2.0"});
  }

  // OK passes no click, so its release handler runs wherever the pointer is let go. Cancel has a
  // click as well, which needs the pointer still over the button.
  AddButton("okbutton", QRect(336, 160, 108, 30), "OK", model_.waterimage,
            &Watering::okbutton_MouseDown, &Watering::okbutton_MouseUp, nullptr);
  AddButton("cancelbutton", QRect(336, 200, 108, 30), "Cancel", model_.closeimage,
            &Watering::cancelbutton_MouseDown, &Watering::cancelbutton_MouseUp,
            &Watering::cancelbutton_Click);

  AddLabel(QRect(16, 342, 200, 18), "Last Added Nutrients")->setStyleSheet("font-weight: bold;");
  // The last box ends at 364 + 26 * 2 + 22 = 438, just inside the frame that paintEvent draws down
  // to 444. The places here and the frames there must be changed together.
  for (int slot = 0; slot < 3; ++slot) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("nutesadd%1").arg(slot));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(16, 364 + 26 * slot, 428, 22);
    nutesadd_[slot] = box;
  }

  // The picture comes before the spot, which must lie on top of it to get the mouse.
  crossoff_ = new PictureLabel(this);
  crossoff_->setGeometry(kWateringCross);
  AddCrossSpot(this, host_, model_, kWateringCross);
}

QLabel* WateringView::AddLabel(const QRect& place, const QString& text, int pointSize) {
  auto* label = new QLabel(text, this);
  QFont font = label->font();
  font.setPointSize(pointSize);
  // Sizes above 9 are bold, so the title at 14 is and the scale marks at 7 are not.
  font.setBold(pointSize > 9);
  label->setFont(font);
  label->setGeometry(place);
  return label;
}

void WateringView::AddSlider(const char* name, const QRect& place, Slider& slider,
                             const SliderLook& look) {
  auto* widget = new ElementSlider(this, slider, host_, look);
  widget->setObjectName(name);
  widget->Place(place);
  sliders_.push_back(widget);
}

// The marks under a slider, at its left end, middle and right end.
void WateringView::AddScale(const QRect& place, const QStringList& marks) {
  const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (int i = 0; i < marks.size(); ++i) {
    // The labels share one rectangle and differ just in alignment. There are three alignments, so
    // a scale may have at most three marks.
    QLabel* mark = AddLabel(place, marks[i], 7);
    mark->setAlignment(aligns[i] | Qt::AlignVCenter);
  }
}

// A drawn button: the press shows its pressed look, the release runs the release
// handler, and over the button also the click.
void WateringView::AddButton(const char* name, const QRect& place, const QString& caption,
                             Picture& pressed, void (Watering::*down)(), void (Watering::*up)(),
                             void (Watering::*click)()) {
  auto* face = new QLabel(caption, this);
  face->setAlignment(Qt::AlignCenter);
  face->setGeometry(place);
  // Refresh reads the visible flag through this pointer, so the picture must be one that outlives
  // the view, such as a member of the model.
  buttons_.emplace_back(face, &pressed);
  // The spot is made after the face and covers it, so the label does not get in the way of
  // presses.
  auto* spot = AddButtonSpot(this, host_, model_, down, up, click);
  spot->setObjectName(name);
  spot->setGeometry(place);
}

void WateringView::Refresh() {
  for (int slot = 0; slot < 3; ++slot) {
    ShowProgressBar(*waterlevel_[slot], model_.waterlevel[slot]);
    // Holds back the box's signals while it is set from the model, up to the end of this pass.
    const QSignalBlocker quiet(pselect_[slot]);
    pselect_[slot]->setChecked(model_.pselect[slot].value.get() == 1);
    const QString line = ToQText(model_.nutesadd[slot].get());
    // An unchanged line is not set again, which keeps the reader's selection and place in a line
    // too long for the box.
    if (nutesadd_[slot]->text() != line) nutesadd_[slot]->setText(line);
  }
  // Four labels, not three: the plant rows and the one above the water slider.
  for (int i = 0; i < 4; ++i) ShowLabel(*plantname_[i], model_.plantname[i]);
  for (ElementSlider* slider : sliders_) slider->Refresh();
  // The border is sunken while the model's picture is marked visible and raised otherwise; the
  // picture itself is not shown.
  for (auto [face, pressed] : buttons_) face->setStyleSheet(ButtonStyle(pressed->visible));
  crossoff_->Show(host_.game().folders, kCrossPicture);
}

void WateringView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPanelGreen);
  painter.setPen(kFrameLine);
  // The pen adds a pixel on the right and at the bottom, so without the -1 those two lines would
  // fall outside the window.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Encloses the two-by-two grid, whose last scale ends at 276 + 34 + 12 = 322, above the frame's
  // foot at 334.
  painter.drawRect(QRect(10, 200, 316, 134));  // the nutrients frame
  painter.drawRect(QRect(10, 338, 440, 106));  // the last-feed frame
}

// Returns the handler for the caller to run. It captures this view, so it must not be called after
// the view is gone, and it calls the model directly instead of through Dispatch.
std::function<void()> WateringView::GotFocusRule() {
  return [this] { model_.Form_GotFocus(); };
}

void WateringView::CloseRequested() {
  // The title bar takes the same path as the drawn cross, so both ways of closing leave the model
  // in the hands of one handler.
  host_.Dispatch(*this, [this] { model_.crossoff_Click(); });
}

}  // namespace tamsel
