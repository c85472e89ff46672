// The three fold-out panels beside the plant tabs (lamp distances, the strain
// picture, temperature and humidity), and F1 on the water lines.
#include "game/game.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "shell/helpfiles.h"
#include "shell/sound_effects.h"

namespace tamsel {
namespace {

constexpr const char* kOpenClose = "\\openclose.wav";
constexpr int kKeyF1 = 112;

void SetLampPanel(Main1& main1, bool visible) {
  main1.showlights.visible = visible;
  for (Slider& slider : main1.plight) slider.visible = visible;
  main1.killlights.visible = visible;
  main1.imagesimage2.visible = visible;
  main1.potsimage.visible = visible;
}

void SetStrainPanel(Main1& main1, bool visible) {
  main1.strainloadshow.visible = visible;
  main1.strainload.visible = visible;
}

void SetTemperaturePanel(Main1& main1, bool visible) {
  main1.temploaded.visible = visible;
  main1.templabel.visible = visible;
  main1.templabel1.visible = visible;
  main1.temp.visible = visible;
  main1.humidity.visible = visible;
  main1.humidlabel.visible = visible;
  main1.humidlabel2.visible = visible;
  main1.killtemp.visible = visible;
}

}  // namespace

// Every panel is closed when the window loads.
void Main1::DesignPanels() {
  SetLampPanel(*this, false);
  SetTemperaturePanel(*this, false);
}

void Main1::lightdistanceimage_Click() {
  PlaySoundEffect(game_, kOpenClose);
  if (temploaded.visible) killtemp_Click();
  SetLampPanel(*this, true);
}

void Main1::imagesimage_Click() {
  PlaySoundEffect(game_, kOpenClose);
  if (temploaded.visible) killtemp_Click();
  SetStrainPanel(*this, true);
  SetLampPanel(*this, true);
}

void Main1::imagesimage2_Click() {
  PlaySoundEffect(game_, kOpenClose);
  SetStrainPanel(*this, true);
}

// The strain picture has no close element of its own: it goes with the lamps.
void Main1::killlights_Click() {
  PlaySoundEffect(game_, kOpenClose);
  SetLampPanel(*this, false);
  SetStrainPanel(*this, false);
}

void Main1::killtemp_Click() {
  PlaySoundEffect(game_, kOpenClose);
  imagesimage.file = "\\skin\\images.bmp";
  SetTemperaturePanel(*this, false);
}

void Main1::tempunloaded_Click() {
  killlights_Click();
  PlaySoundEffect(game_, kOpenClose);
  imagesimage.file = "\\skin\\imagespaceused.bmp";
  SetTemperaturePanel(*this, true);
}

void Main1::infolist_KeyDown(int index, int keyCode, int) {
  if (!InRange(index, infolist) || keyCode != kKeyF1) return;
  game_.windows.Show<Helpfiles>();
  game_.windows.Focus<Helpfiles>();
}

}  // namespace tamsel
