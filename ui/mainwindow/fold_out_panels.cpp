#include "mainwindow/fold_out_panels.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/look.h"
#include "platform/pictures.h"

namespace tamsel {
namespace {

const QColor kWood(128, 84, 46);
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
  painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  painter.setBrush(kPanelBack);
  painter.drawRoundedRect(QRectF(area).adjusted(5, 5, -5, -5), 3, 3);
}

// The lights and climate tabs, drawn like the images tab beside them.
PanelPicture::Face TabFace(QString text) {
  return [text](QPainter& painter, QRect area) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWoodDark, 1));
    painter.setBrush(kWood);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.translate(area.center());
    painter.rotate(90);
    painter.setPen(kCream);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QRect turned(-area.height() / 2, -area.width() / 2, area.height(), area.width());
    painter.drawText(turned, Qt::AlignCenter, text);
  };
}

// One clay pot under each lamp-distance slider.
void PotsFace(QPainter& painter, QRect area) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double potWidth = 30, rim = 6;
  for (int pot = 0; pot < 3; ++pot) {
    const double centre = area.left() + 27.5 + pot * 50;
    const double top = area.top() + 6, bottom = area.bottom() - 2;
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

// Reports the left button going up over the enabled widget it watches, groove
// clicks included. The filter sees events that a disabled widget would ignore.
class ReleaseWatch : public QObject {
 public:
  ReleaseWatch(QWidget& watched, std::function<void()> onRelease)
      : QObject(&watched), watched_(watched), onRelease_(std::move(onRelease)) {
    watched.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && watched_.isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      onRelease_();
    return false;
  }

 private:
  QWidget& watched_;
  std::function<void()> onRelease_;
};

}  // namespace

PanelPicture::PanelPicture(QWidget* parent, Face face, std::function<void()> onClick)
    : QWidget(parent), face_(std::move(face)), onClick_(std::move(onClick)) {
  if (onClick_) setCursor(Qt::PointingHandCursor);
}

void PanelPicture::Show(const Folders& folders, const Picture& picture) {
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
  if (shown_.empty()) {
    if (face_) face_(painter, rect());
  } else if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
  }
}

void PanelPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick_) onClick_();
  QWidget::mousePressEvent(event);
}

FoldOutPanels::FoldOutPanels(Main1& model, ViewHost& host, QWidget& window)
    : model_(model), host_(host), window_(window) {
  Main1& m = model;
  // Frames first, so what lies on them stays in front.
  AddPicture("showlights", {598, 182, 166, 160}, m.showlights, FrameFace);
  AddPicture("strainloadshow", {598, 346, 192, 126}, m.strainloadshow, FrameFace);
  AddPicture("temploaded", {598, 182, 192, 176}, m.temploaded, FrameFace);

  AddPicture("lightdistanceimage", {572, 184, 24, 88}, m.lightdistanceimage, TabFace("Lights"),
             &Main1::lightdistanceimage_Click);
  AddPicture("imagesimage", {572, 276, 24, 88}, m.imagesimage, {}, &Main1::imagesimage_Click);
  AddPicture("tempunloaded", {572, 368, 24, 88}, m.tempunloaded, TabFace("Climate"),
             &Main1::tempunloaded_Click);

  for (int slot = 0; slot < 3; ++slot) {
    AddSlider("plight", Qt::Vertical, {614 + slot * 50, 192, 23, 102}, m.plight[slot]);
    new ReleaseWatch(*sliders_.back().first, [this, slot] {
      host_.Dispatch([this, slot] { model_.plight_MouseUp(slot, 0); });
    });
  }
  AddPicture("potsimage", {598, 298, 166, 40}, m.potsimage, PotsFace);
  AddPicture("killlights", {741, 186, 19, 17}, m.killlights, {}, &Main1::killlights_Click);
  AddPicture("imagesimage2", {766, 182, 24, 88}, m.imagesimage2, {}, &Main1::imagesimage2_Click);
  AddPicture("strainload", {639, 354, 110, 110}, m.strainload);

  AddLabel("templabel", {612, 200, 150, 18}, m.templabel);
  AddSlider("temp", Qt::Horizontal, {612, 222, 168, 20}, m.temp);
  AddLabel("templabel1", {608, 244, 176, 16}, m.templabel1, true);
  AddLabel("humidlabel", {612, 290, 150, 18}, m.humidlabel);
  AddSlider("humidity", Qt::Horizontal, {612, 312, 168, 20}, m.humidity);
  AddLabel("humidlabel2", {608, 334, 176, 16}, m.humidlabel2, true);
  AddPicture("killtemp", {767, 186, 19, 17}, m.killtemp, {}, &Main1::killtemp_Click);
}

void FoldOutPanels::AddPicture(const char* name, QRect place, Picture& picture,
                               PanelPicture::Face face, void (Main1::*click)()) {
  std::function<void()> onClick;
  if (click) onClick = [this, click] { host_.Dispatch([this, click] { (model_.*click)(); }); };
  auto* widget = new PanelPicture(&window_, std::move(face), std::move(onClick));
  widget->setObjectName(name);
  widget->setGeometry(place);
  pictures_.emplace_back(widget, &picture);
}

// The player moves a slider only while its model is enabled.
void FoldOutPanels::AddSlider(const char* name, Qt::Orientation orientation, QRect place,
                              Slider& slider) {
  auto* widget = new QSlider(orientation, &window_);
  widget->setObjectName(name);
  widget->setGeometry(place);
  QObject::connect(widget, &QSlider::valueChanged, widget, [this, &slider](int value) {
    host_.Dispatch([&slider, value] { slider.value = value; });
  });
  sliders_.emplace_back(widget, &slider);
}

void FoldOutPanels::AddLabel(const char* name, QRect place, Label& label, bool small) {
  auto* widget = new QLabel(&window_);
  widget->setObjectName(name);
  if (small) widget->setStyleSheet("font-size: 8pt;");
  widget->setGeometry(place);
  labels_.emplace_back(widget, &label);
}

void FoldOutPanels::Refresh() {
  const Folders& folders = host_.game().folders;
  for (auto [widget, picture] : pictures_) widget->Show(folders, *picture);
  for (auto [widget, slider] : sliders_) {
    const QSignalBlocker quiet(widget);
    widget->setRange(slider->min, slider->max);
    widget->setValue(slider->value.get());
    widget->setEnabled(slider->enabled);
    widget->setVisible(slider->visible);
    widget->setToolTip(ToQText(slider->toolTip));
  }
  for (auto [widget, label] : labels_) ShowLabel(*widget, *label);
}

}  // namespace tamsel
