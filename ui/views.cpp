/*
 * Ties each window class to the view class that draws it, in one table that other code can walk.
 * Viewed builds a row from a pair of types: the window's type identity and three functions that
 * register, show or look up its view. ViewedWindows owns the table; RegisterViews first tells the
 * host its backdrop, main window and first window, then runs the register function of each row.
 */
#include "views.h"

#include "economy/market_view.h"
#include "economy/objectives_view.h"
#include "economy/offer_view.h"
#include "economy/payback_view.h"
#include "economy/strainsgrown_view.h"
#include "harvest/breedinglab_view.h"
#include "harvest/stashharvest_view.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1_view.h"
#include "mainwindow/message_box_view.h"
#include "mainwindow/newgame_view.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading_view.h"
#include "shell/advert_view.h"
#include "shell/banners_view.h"
#include "shell/blackblank_view.h"
#include "shell/blank_view.h"
#include "shell/cheats_view.h"
#include "shell/credits_view.h"
#include "shell/disclaimerform_view.h"
#include "shell/frmplayer_view.h"
#include "shell/frmsplash_view.h"
#include "shell/greenback_view.h"
#include "shell/helpfiles_view.h"
#include "shell/loading_view.h"
#include "store/data_view.h"
#include "supplies/compost_view.h"
#include "supplies/seedstock_view.h"
#include "supplies/shop_view.h"
#include "supplies/shopcompost.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"
#include "supplies/watering.h"
#include "supplies/watering_view.h"

namespace tamsel {
namespace {

template <class W, class V>
ViewedWindow Viewed() {
  // The lambdas capture nothing, so they convert to the plain function pointers in ViewedWindow;
  // the host or registry has to come in as an argument. Adding a capture would stop this from
  // compiling.
  return {typeid(W), [](ViewHost& host) { host.Register<W, V>(); },
          [](WindowRegistry& windows) { windows.Show<W>(); },
          [](const ViewHost& host) { return host.ViewOf<W>(); }};
}

}  // namespace

const std::vector<ViewedWindow>& ViewedWindows() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The window type is the key, not the view: Omsgbox and Imsgbox share MessageBoxView, and
  // four shop windows share ShopView.
  static const std::vector<ViewedWindow> windows{
      Viewed<Blank, BlankView>(),
      Viewed<FrmSplash, FrmSplashView>(),
      Viewed<Loading, LoadingView>(),
      Viewed<Advert, AdvertView>(),
      Viewed<Main1, Main1View>(),
      Viewed<Omsgbox, MessageBoxView>(),
      Viewed<Imsgbox, MessageBoxView>(),
      Viewed<Newgame, NewgameView>(),
      Viewed<Blackblank, BlackblankView>(),
      Viewed<Compost, CompostView>(),
      Viewed<Seedstock, SeedstockView>(),
      Viewed<Shopseeds, ShopView>(),
      Viewed<Shopcompost, ShopView>(),
      Viewed<Shopequipment, ShopView>(),
      Viewed<Shoplights, ShopView>(),
      Viewed<Stashharvest, StashharvestView>(),
      Viewed<Breedinglab, BreedinglabView>(),
      Viewed<Objectives, ObjectivesView>(),
      Viewed<Payback, PaybackView>(),
      Viewed<Strainsgrown, StrainsgrownView>(),
      Viewed<Sellfriend, SellfriendView>(),
      Viewed<Scientist, ScientistView>(),
      Viewed<Dealer, DealerView>(),
      Viewed<Market, MarketView>(),
      Viewed<Greenback, GreenbackView>(),
      Viewed<Watering, WateringView>(),
      Viewed<Savingloading, SavingloadingView>(),
      Viewed<Helpfiles, HelpfilesView>(),
      Viewed<Cheats, CheatsView>(),
      Viewed<Credits, CreditsView>(),
      Viewed<Disclaimerform, DisclaimerformView>(),
      Viewed<Banners, BannersView>(),
      Viewed<Data, DataView>(),
      Viewed<FrmPlayer, FrmPlayerView>(),
  };
  return windows;
}

void RegisterViews(ViewHost& host) {
  host.SetBackdrop<Blank>();
  host.SetMainWindow<Main1>();
  host.SetFirstWindow<Blackblank>();
  // Works from the same table that callers walk, so one new row both lists a window and registers
  // it.
  for (const ViewedWindow& window : ViewedWindows()) window.registerView(host);
}

}  // namespace tamsel
