#include "shell/frmplayer.h"

#include <algorithm>

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"

namespace tamsel {

namespace {
constexpr Rgb kGreyText{128, 128, 128};
constexpr Rgb kButtonText{0, 0, 0};
}  // namespace

std::string MultiListBox::text() const {
  return ListIndex >= 0 && ListIndex < static_cast<int>(items.size()) ? items[ListIndex] : "";
}

FrmPlayer::FrmPlayer(Game& game) : Window(game) {
  slVolume.value = kVolumeNormal;
  slVolume.value.OnChange([this] { slVolume_Change(); });
  command.OnChange([this] { command_Change(); });
  lblHide.toolTip = "Show/Hide files";
  Own(Timer1);
  Timer1.OnTimer([this] { Timer1_Timer(); });
}

// The box shows the starting tracks too, so box row r is always entry r + 1.
void FrmPlayer::Form_Load() {
  baseVolume = std::clamp(game_.ports.music.Volume(), kSilentVolume, kFullVolume);
  ApplyVolumeFromSlider();
  for (const auto& drive : game_.folderBrowser->Drives()) cmbDrives.list.push_back(drive.string());
  for (const char* track : kPlayerTracks) {
    playlist.push_back(game_.folders.Asset(track));
    lstSelected.items.push_back(playlist.back().filename().string());
  }
  cmdPlay_Click();
}

void FrmPlayer::Form_Unload() { cmdStop_Click(); }

// Words are exact; whatever was written, the player then steps out of the way.
void FrmPlayer::command_Change() {
  const std::string& word = command.get();
  if (word == "previous") cmdBack_Click();
  if (word == "next") cmdNext_Click();
  if (word == "off") cmdStop_Click();
  if (word == "on") cmdPlay_Click();
  if (word == "high") slVolume.value = kVolumeMax;
  if (word == "normal") slVolume.value = kVolumeNormal;
  if (word == "low") slVolume.value = 0;
  ApplyVolumeFromSlider();
  game_.windows.Show<Main1>();
  Hide();
}

void FrmPlayer::cmdPlay_Click() {
  MusicPort& music = game_.ports.music;
  currentTrack = 1;
  if (music.State() == MusicState::Paused)
    music.Play();
  else if (playlist.empty())
    return;
  else
    music.Open(playlist.front());
  Timer1.SetEnabled(true);
  ShowTrack();
  EnablePlaylistButtons(false);
}

void FrmPlayer::cmdPause_Click() {
  if (playlist.empty()) return;
  MusicPort& music = game_.ports.music;
  const bool paused = music.State() == MusicState::Paused;
  if (paused)
    music.Play();
  else
    music.Pause();
  Timer1.SetEnabled(paused);
}

void FrmPlayer::cmdStop_Click() {
  Timer1.SetEnabled(false);
  game_.ports.music.Stop();
  currentTrack = 0;
  EnablePlaylistButtons(true);
  txtSong.clear();
  caption = "Player";
}

void FrmPlayer::cmdNext_Click() {
  game_.ports.music.Stop();
  if (playlist.empty()) return;
  currentTrack = currentTrack < Entries() ? currentTrack + 1 : 1;
  OpenCurrentTrack();
  Timer1.SetEnabled(true);
}

void FrmPlayer::cmdBack_Click() {
  if (playlist.empty()) return;
  game_.ports.music.Stop();
  currentTrack = currentTrack > 1 ? currentTrack - 1 : Entries();
  OpenCurrentTrack();
  Timer1.SetEnabled(true);
}

// After the last track one tick passes in silence before the first comes round again.
void FrmPlayer::Timer1_Timer() {
  if (game_.ports.music.State() != MusicState::Stopped) return;
  ++currentTrack;
  if (currentTrack > Entries()) {
    currentTrack = 0;
    return;
  }
  OpenCurrentTrack();
}

void FrmPlayer::lstSelected_DblClick() {
  const int row = lstSelected.ListIndex;
  if (row < 0 || row >= Entries()) return;
  game_.ports.music.Stop();
  currentTrack = row + 1;
  OpenCurrentTrack();
  Timer1.SetEnabled(true);
  EnablePlaylistButtons(false);
}

void FrmPlayer::OpenCurrentTrack() {
  game_.ports.music.Open(playlist[currentTrack - 1]);
  ShowTrack();
}

// A paused track may go on after the playlist was cleared; there is no entry to show.
void FrmPlayer::ShowTrack() {
  if (currentTrack < 1 || currentTrack > Entries()) return;
  txtSong = playlist[currentTrack - 1].filename().string();
  caption = "Player - " + txtSong;
}

void FrmPlayer::EnablePlaylistButtons(bool enabled) {
  cmdAdd.enabled = enabled;
  cmdRemove.enabled = enabled;
  cmdClear.enabled = enabled;
}

// 300 on the slider plays at the base volume, 0 at four times it (quieter, as the
// base is below full volume); the result stays within what the port can do.
void FrmPlayer::ApplyVolumeFromSlider() {
  const double factor = (kVolumeMax - slVolume.value.get()) / 100.0 + 1;
  const double volume = RoundHalfEven(factor * baseVolume);
  game_.ports.music.SetVolume(
      static_cast<int>(std::clamp<double>(volume, kSilentVolume, kFullVolume)));
}

void FrmPlayer::KeepCurrentTrackInRange() { currentTrack = std::min(currentTrack, Entries()); }

void FrmPlayer::lblHide_Click() {
  Height = Height == kTallHeight ? kShortHeight : kTallHeight;
  Width = kOpenWidth;
}

void FrmPlayer::lblHide_MouseMove() { lblHide.foreColor = kGreyText; }
void FrmPlayer::Form_MouseMove() { lblHide.foreColor = kButtonText; }

}  // namespace tamsel
