#include "views.h"

#include "mainwindow/main1_view.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_box_view.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/newgame_view.h"

namespace tamsel {

void RegisterViews(ViewHost& host) {
  host.Register<Main1, Main1View>();
  host.Register<Omsgbox, MessageBoxView>();
  host.Register<Imsgbox, MessageBoxView>();
  host.Register<Newgame, NewgameView>();
}

}  // namespace tamsel
