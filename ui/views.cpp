#include "views.h"

#include "mainwindow/main1_view.h"

namespace tamsel {

void RegisterViews(ViewHost& host) { host.Register<Main1, Main1View>(); }

}  // namespace tamsel
