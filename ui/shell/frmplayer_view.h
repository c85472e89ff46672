#pragma once
// The music player: the track, its buttons and volume; tall, also the file browser
// and the playlist. The game keeps it hidden unless the Music menu shows it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "platform/view_host.h"
#include "shell/frmplayer.h"
#include "widgets/element_combo.h"
#include "widgets/element_slider.h"

namespace tamsel {

class FrmPlayerView final : public View {
 public:
  FrmPlayerView(FrmPlayer& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing it unloads the player, which stops the music until the next command word.
  void CloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddButton(const char* name, const char* caption, const QRect& place, Button& model,
                 void (FrmPlayer::*click)());
  void BuildBrowser();
  void ShowSize();
  void ShowFiles();
  void ShowPlaylist();

  FrmPlayer& model_;
  ViewHost& host_;
  QLineEdit* txtSong_;
  QLabel* lblHide_;
  ElementSlider* slVolume_;
  ElementCombo* cmbDrives_;
  QListWidget* lstFiles_;
  QListWidget* lstSelected_;
  std::vector<std::pair<QPushButton*, const Button*>> buttons_;
  int shownWidth_ = 0, shownHeight_ = 0;
};

}  // namespace tamsel
