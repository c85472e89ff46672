/*
 * Ties a styled Qt slider to a model Slider: a change of value is dispatched into the model, and
 * Refresh copies range, value and state back with signals blocked.
 */
#include "supplies/game_slider.h"

#include <QSignalBlocker>

#include "platform/look.h"

namespace tamsel {
namespace {

QString AssetUrl(const ViewHost& host, const char* name) {
  return QString::fromStdString(host.game().folders.Asset(name).string());
}

}  // namespace

GameSlider::GameSlider(QWidget* parent, Slider& model, ViewHost& host)
    : QSlider(Qt::Horizontal, parent), model_(model) {
  setStyleSheet(QString("QSlider::groove:horizontal { border-image: url(%1); height: 14px; }"
                        "QSlider::handle:horizontal { image: url(%2); width: 16px; }"
                        "QSlider::handle:horizontal:disabled { image: none; background: %3; }")
                    .arg(AssetUrl(host, "\\art\\rail.bmp"), AssetUrl(host, "\\art\\knob.bmp"),
                         kLeafGreen.darker(300).name()));
  // The host is captured by reference and must outlive the slider.
  connect(this, &QSlider::valueChanged, this,
          [this, &host](int value) { host.Dispatch([this, value] { model_.value = value; }); });
}

void GameSlider::Refresh() {
  // Setting the range can clamp the old value and signal it: with 80 shown and a new maximum of
  // 50, the model would be sent 50.
  const QSignalBlocker quiet(this);
  // The range comes before the value, as Qt would clamp a new value to the old limits.
  setRange(model_.min, model_.max);
  setValue(model_.value.get());
  setEnabled(model_.enabled);
  setVisible(model_.visible);
  setToolTip(ToQText(model_.toolTip));
}

}  // namespace tamsel
