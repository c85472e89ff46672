#include "views.h"

#include "mainwindow/main1_view.h"
#include "mainwindow/message_box_view.h"
#include "mainwindow/newgame_view.h"

namespace tamsel {

void RegisterViews(ViewHost& host) {
  host.Register<Main1, Main1View>();
  host.Register<Omsgbox, MessageBoxView<Omsgbox>>();
  host.Register<Imsgbox, MessageBoxView<Imsgbox>>();
  host.Register<Newgame, NewgameView>();
}

}  // namespace tamsel
