/*
 * Puts the main window's fold-out panels, their tabs, sliders and labels on the window as its
 * children and keeps them in step with Main1. The constructor makes them in stacking order and
 * records them in three lists, which Refresh walks. Folding isn't decided here: a click runs a
 * Main1 handler through Dispatch, and a later Refresh shows or hides each picture by its visible
 * flag. A PanelPicture paints the file its picture names or, when there is none, calls its drawing
 * function.
 */
#include "mainwindow/fold_out_panels.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/look.h"
#include "platform/pictures.h"

namespace tamsel {
namespace {

const QColor kWood = ToQColor(kWoodFace);
const QColor kWoodButton = ToQColor(kWoodButtonFace);
const QColor kWoodDark(72, 46, 26);
const QColor kPanelBack(27, 40, 23);
const QColor kClay(176, 96, 52);
const QColor kClayDark(120, 60, 32);
const QColor kSoil(88, 62, 38);

// A wooden frame around a dark panel, as the images tab is made of.
void FrameFace(QPainter& painter, QRect area) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kWoodDark, 1));
  painter.setBrush(kWood);
  // Half a pixel in on each side puts the 1 pixel pen on whole pixels, so the border is sharp and
  // isn't cut off at the widget's edge.
  painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  painter.setBrush(kPanelBack);
  painter.drawRoundedRect(QRectF(area).adjusted(5, 5, -5, -5), 3, 3);
}

// The lights and climate tabs, drawn like the images tab beside them.
PanelPicture::Face TabFace(QString text) {
  // The text is captured by value because the face is kept and called long after TabFace has
  // returned.
  return [text](QPainter& painter, QRect area) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWoodDark, 1));
    painter.setBrush(kWoodButton);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // Moves the origin to the middle of the tab and turns clockwise, so the text reads downwards.
    // The painter stays turned afterwards; paintEvent draws nothing after the face.
    painter.translate(area.center());
    painter.rotate(90);
    painter.setPen(kCream);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // Width and height change places in the turned coordinates: a tab 24 wide and 88 high gives a
    // box from -44, -12 that is 88 wide and 24 high.
    const QRect turned(-area.height() / 2, -area.width() / 2, area.height(), area.width());
    painter.drawText(turned, Qt::AlignCenter, text);
  };
}

// One clay pot under each lamp-distance slider.
void PotsFace(QPainter& painter, QRect area) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double potWidth = 30, rim = 6;
  for (int pot = 0; pot < 3; ++pot) {
    // Lines each pot up with its slider. The pots picture starts at x 598, so pot 0 is centred on
    // 625.5, the middle of the 23 pixel slider at 614, and both step by 50. Move one and the other
    // has to follow.
    const double centre = area.left() + 27.5 + pot * 50;
    const double top = area.top() + 6, bottom = area.bottom() - 2;
    // The body narrows from 26 pixels under the rim to 18 at the foot. The rim is drawn last, 30
    // wide, so it juts out 2 pixels on each side.
    QPainterPath body;
    body.moveTo(centre - potWidth / 2 + 2, top + rim);
    body.lineTo(centre + potWidth / 2 - 2, top + rim);
    body.lineTo(centre + potWidth / 2 - 6, bottom);
    body.lineTo(centre - potWidth / 2 + 6, bottom);
    body.closeSubpath();
    painter.setPen(QPen(kClayDark, 1));
    painter.setBrush(kClay);
    painter.drawPath(body);
    painter.setBrush(kSoil);
    painter.drawRect(QRectF(centre - potWidth / 2, top, potWidth, rim));
  }
}

// The lamp-distance sliders stand on black; the climate sliders on the panel.
const SliderLook kDistanceLook{ucSlider::kVertical, ucSlider::kPictureRail, 0x000000,
                               "\\art\\knob_vertical.bmp", "\\art\\rail_vertical.bmp"};
const SliderLook kTemperatureLook{ucSlider::kHorizontal, ucSlider::kPictureRail, 0x17281B,
                                  "\\art\\knob.bmp", "\\art\\rail.bmp"};
const SliderLook kHumidityLook{ucSlider::kHorizontal, 0, 0x17281B, "\\art\\knob.bmp",
                               "\\art\\rail.bmp"};

}  // namespace

PanelPicture::PanelPicture(QWidget* parent, Face face, std::function<void()> onClick)
    : QWidget(parent), face_(std::move(face)), onClick_(std::move(onClick)) {
  // Tests the member, as the parameter has been moved from by now. The hand shows only on pictures
  // that can be clicked.
  if (onClick_) setCursor(Qt::PointingHandCursor);
}

void PanelPicture::Show(const Folders& folders, const Picture& picture) {
  // The file is read again only when its name changes, so a refresh without changes costs no
  // loading. Visibility and tool tip are set on each call.
  if (!loaded_ || picture.file != shown_) {
    shown_ = picture.file;
    picture_ = picture.file.empty() ? QPixmap() : LoadPicture(folders, picture.file);
    loaded_ = true;
    update();
  }
  setVisible(picture.visible);
  setToolTip(QString::fromStdString(picture.toolTip));
}

void PanelPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without a file name the face is drawn, if there is one. A named file that gave no picture
  // paints nothing, and a loaded one is stretched to the widget's size.
  if (shown_.empty()) {
    if (face_) face_(painter, rect());
  } else if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
  }
}

void PanelPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick_) onClick_();
  // QWidget ignores the press, so Qt passes it on to the parent window even after onClick_ has
  // run.
  QWidget::mousePressEvent(event);
}

FoldOutPanels::FoldOutPanels(Main1& model, ViewHost& host, QWidget& window)
    : model_(model), host_(host), window_(window) {
  Main1& m = model;
  // Frames first, so what lies on them stays in front.
  AddPicture("showlights", {598, 182, 166, 160}, m.showlights, FrameFace);
  AddPicture("strainloadshow", {598, 346, 192, 126}, m.strainloadshow, FrameFace);
  AddPicture("temploaded", {598, 182, 192, 176}, m.temploaded, FrameFace);

  // The tabs are 88 high and 92 apart, which leaves 4 pixels between them, and they end at x 596,
  // 2 pixels short of the panels.
  AddPicture("lightdistanceimage", {572, 184, 24, 88}, m.lightdistanceimage, TabFace("Lights"),
             &Main1::lightdistanceimage_Click);
  AddPicture("imagesimage", {572, 276, 24, 88}, m.imagesimage, {}, &Main1::imagesimage_Click);
  AddPicture("tempunloaded", {572, 368, 24, 88}, m.tempunloaded, TabFace("Climate"),
             &Main1::tempunloaded_Click);

  for (int slot = 0; slot < 3; ++slot) {
    ElementSlider* slider =
        AddSlider("plight", {614 + slot * 50, 186, 23, 113}, m.plight[slot], kDistanceLook);
    slider->control().MouseUp = [this, slot](std::int16_t& shift) {
      // shift comes in by reference but is copied into the inner lambda, which so doesn't rely on
      // the caller's variable when Dispatch runs it.
      host_.Dispatch(window_, [this, slot, shift] { model_.plight_MouseUp(slot, shift); });
    };
  }
  AddPicture("potsimage", {598, 298, 166, 40}, m.potsimage, PotsFace);
  AddPicture("killlights", {741, 186, 19, 17}, m.killlights, {}, &Main1::killlights_Click);
  AddPicture("imagesimage2", {766, 182, 24, 88}, m.imagesimage2, {}, &Main1::imagesimage2_Click);
  AddPicture("strainload", {639, 354, 110, 110}, m.strainload);

  AddLabel("templabel", {612, 200, 150, 18}, m.templabel);
  AddSlider("temp", {632, 222, 124, 14}, m.temp, kTemperatureLook);
  AddLabel("templabel1", {608, 244, 176, 16}, m.templabel1, true);
  AddLabel("humidlabel", {612, 290, 150, 18}, m.humidlabel);
  AddSlider("humidity", {632, 312, 124, 14}, m.humidity, kHumidityLook);
  AddLabel("humidlabel2", {608, 334, 176, 16}, m.humidlabel2, true);
  AddPicture("killtemp", {767, 186, 19, 17}, m.killtemp, {}, &Main1::killtemp_Click);
}

void FoldOutPanels::AddPicture(const char* name, QRect place, Picture& picture,
                               PanelPicture::Face face, void (Main1::*click)()) {
  std::function<void()> onClick;
  // Without a handler onClick stays empty, and PanelPicture then shows no hand and runs nothing on
  // a press.
  if (click)
    onClick = [this, click] { host_.Dispatch(window_, [this, click] { (model_.*click)(); }); };
  auto* widget = new PanelPicture(&window_, std::move(face), std::move(onClick));
  widget->setObjectName(name);
  widget->setGeometry(place);
  // Keeps the picture's address, so it must be an element that stays in place in the model, not a
  // temporary.
  pictures_.emplace_back(widget, &picture);
}

ElementSlider* FoldOutPanels::AddSlider(const char* name, QRect place, Slider& slider,
                                        const SliderLook& look) {
  auto* widget = new ElementSlider(&window_, slider, host_, look);
  widget->setObjectName(name);
  widget->Place(place);
  // Listed for Refresh and also returned, so that the caller can attach more handlers, as the
  // constructor does for the lamp sliders.
  sliders_.push_back(widget);
  return widget;
}

void FoldOutPanels::AddLabel(const char* name, QRect place, Label& label, bool small) {
  auto* widget = new QLabel(&window_);
  widget->setObjectName(name);
  if (small) widget->setStyleSheet("font-size: 8pt;");
  widget->setGeometry(place);
  // No text is set here; it comes from the model's Label through this pointer at the first
  // Refresh.
  labels_.emplace_back(widget, &label);
}

void FoldOutPanels::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [widget, picture] : pictures_) widget->Show(folders, *picture);
  for (ElementSlider* slider : sliders_) slider->Refresh();
  for (auto [widget, label] : labels_) ShowLabel(*widget, *label);
}

}  // namespace tamsel
