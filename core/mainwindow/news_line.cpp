#include "mainwindow/news_line.h"

namespace tamsel {

void FetchNews(Game&) {}  // the news line fills this: caches, then the maker's server

}  // namespace tamsel
