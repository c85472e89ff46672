#include "shell/file_menu.h"

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "kernel/file_port.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "savegames/data_folder_lock.h"
#include "savegames/savingloading.h"
#include "shell/advert.h"
#include "shell/blackblank.h"
#include "shell/cheats.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"
#include "shell/frmplayer.h"
#include "shell/greenback.h"
#include "shell/helpfiles.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"
#include "supplies/shopcompost.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"
#include "supplies/watering.h"

namespace tamsel {

// Reading the two elements loads the main window when it is not loaded, and its
// load fetches the news, so what is kept is the freshest line there is.
void SaveNewsCache(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const std::string newsText = main1.newsinfo.caption.get();
  const std::string newsLinkUrl = main1.url.get();
  // Every write into the data folder holds it, so no save takes these for leftovers.
  const std::unique_ptr<HeldFolder> held = LockDataFolder(game);
  if (!held) return;
  ReplaceFileLines(*game.files, *held, game.folders.Data("\\liveupdate.txt"), {newsText});
  ReplaceFileLines(*game.files, *held, game.folders.Data("\\url.txt"), {newsLinkUrl});
}

// The music player, the ordinary message box, the progress window, the banners and
// the strains grown stay until the advert ends the program.
void LeaveThroughAdvert(Game& game) {
  WindowRegistry& windows = game.windows;
  windows.Get<FrmPlayer>().command = "off";
  windows.Show<Advert>();
  windows.Focus<Advert>();
  // The game is over: what is on show makes way for the advert (the ordinary box
  // stays loaded with its text), and nothing that waited comes up over it.
  windows.EndGame([&game, &windows] {
    KeepDialogFocus(game);
    windows.Discard<Blackblank, Breedinglab, Cheats, Compost, Credits, Data, Dealer, Disclaimerform,
                    Greenback, Helpfiles, Imsgbox, Level, Lightstock, Main1, Newgame, Market,
                    Objectives, Payback, Savingloading, Scientist, Seedstock, Sellfriend,
                    Shopcompost, Shopequipment, Shopseeds, Shoplights, Stashharvest, Watering>();
  });
}

}  // namespace tamsel
