#pragma once
// The face of a window whose own face comes later: a plain window showing its title.
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>

#include "platform/look.h"
#include "platform/view_host.h"

namespace tamsel {

// A title fixed when the view class is named, so one template serves every window.
template <std::size_t N>
struct WindowTitle {
  constexpr WindowTitle(const char (&text)[N]) { std::copy_n(text, N, chars); }
  char chars[N];
};

template <class W, WindowTitle title>
class TitleView final : public View {
 public:
  TitleView(W& model, ViewHost& host) : model_(model), host_(host) {
    setWindowTitle(title.chars);
    setMinimumSize(320, 160);
    setStyleSheet(WindowStyle());
    QPalette background = palette();
    background.setColor(QPalette::Window, kPanelGreen);
    setPalette(background);
    setAutoFillBackground(true);
    auto* heading = new QLabel(title.chars, this);
    heading->setObjectName("title");
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    big.setPointSize(14);
    big.setBold(true);
    heading->setFont(big);
    (new QVBoxLayout(this))->addWidget(heading);
  }
  void Refresh() override {}

 protected:
  // Closing from the title bar hides the window, as its own close button will.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    host_.Dispatch([this] { model_.Hide(); });
  }

 private:
  W& model_;
  ViewHost& host_;
};

}  // namespace tamsel
