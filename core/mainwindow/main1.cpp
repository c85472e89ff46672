#include "mainwindow/main1.h"

namespace tamsel {

Main1::Main1(Game& game) : Window(game) {}

}  // namespace tamsel
