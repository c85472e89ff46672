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

void RegisterViews(ViewHost& host) {
  host.SetOwner<Blank>();
  host.SetMainWindow<Main1>();
  host.SetFirstWindow<Blackblank>();
  host.Register<Blank, BlankView>();
  host.Register<FrmSplash, FrmSplashView>();
  host.Register<Loading, LoadingView>();
  host.Register<Advert, AdvertView>();
  host.Register<Main1, Main1View>();
  host.Register<Omsgbox, MessageBoxView>();
  host.Register<Imsgbox, MessageBoxView>();
  host.Register<Newgame, NewgameView>();
  host.Register<Blackblank, BlackblankView>();
  host.Register<Compost, CompostView>();
  host.Register<Seedstock, SeedstockView>();
  host.Register<Shopseeds, ShopView>();
  host.Register<Shopcompost, ShopView>();
  host.Register<Shopequipment, ShopView>();
  host.Register<Shoplights, ShopView>();
  host.Register<Stashharvest, StashharvestView>();
  host.Register<Breedinglab, BreedinglabView>();
  host.Register<Objectives, ObjectivesView>();
  host.Register<Payback, PaybackView>();
  host.Register<Strainsgrown, StrainsgrownView>();
  host.Register<Sellfriend, SellfriendView>();
  host.Register<Scientist, ScientistView>();
  host.Register<Dealer, DealerView>();
  host.Register<Market, MarketView>();
  host.Register<Greenback, GreenbackView>();
  host.Register<Watering, WateringView>();
  host.Register<Savingloading, SavingloadingView>();
  host.Register<Helpfiles, HelpfilesView>();
  host.Register<Cheats, CheatsView>();
  host.Register<Credits, CreditsView>();
  host.Register<Disclaimerform, DisclaimerformView>();
  host.Register<Banners, BannersView>();
  host.Register<Data, DataView>();
  host.Register<FrmPlayer, FrmPlayerView>();
}

}  // namespace tamsel
