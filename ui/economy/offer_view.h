#pragma once
// The traders' offer windows: a picture with the offer's text laid over it, an
// Accept button that shows only for an offer, and a Close hot spot over the
// Close (the dealer's No Thanks) drawn on the picture. Losing the focus runs the
// window's focus rule.
#include <QLabel>
#include <QRect>
#include <functional>

#include "economy/dealer.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "platform/picture_label.h"
#include "platform/view_host.h"

namespace tamsel {

// Where a window's parts lie on its picture (tools/assetgen/window_art.cpp and
// trader_art.cpp).
struct OfferLayout {
  const char* title;
  Picture face;
  QSize size;
  QRect text;
  QRect accept;
  QRect close;
};

class OfferView : public View {
 public:
  struct Handlers {
    std::function<void()> accept, close, lostFocus;
  };
  OfferView(ViewHost& host, const OfferLayout& layout, const Label& text, const Button& accept,
            Handlers handlers);
  void Refresh() override;

 protected:
  void CloseRequested() override { host_.Dispatch(*this, handlers_.close); }
  void changeEvent(QEvent* event) override;

 private:
  ViewHost& host_;
  const OfferLayout& layout_;
  const Label& text_;
  const Button& accept_;
  Handlers handlers_;
  PictureLabel* face_;
  QLabel* shownText_;
  PictureLabel* acceptPicture_;
  QWidget* acceptSpot_;
};

class SellfriendView final : public OfferView {
 public:
  SellfriendView(Sellfriend& model, ViewHost& host);
};

class ScientistView final : public OfferView {
 public:
  ScientistView(Scientist& model, ViewHost& host);
};

class DealerView final : public OfferView {
 public:
  DealerView(Dealer& model, ViewHost& host);
};

}  // namespace tamsel
