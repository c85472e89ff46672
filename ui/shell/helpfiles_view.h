#pragma once
// The help window: the sections over the topics on the left, the topic on the right.
#include <QListWidget>
#include <QTextBrowser>

#include "platform/picture_label.h"
#include "platform/view_host.h"
#include "shell/helpfiles.h"

namespace tamsel {

class HelpfilesView final : public View {
 public:
  HelpfilesView(Helpfiles& model, ViewHost& host);
  void Refresh() override;

 protected:
  // Closing from the title bar is the close picture.
  void CloseRequested() override;

 private:
  QListWidget* AddList(const char* name, const QRect& place, void (Helpfiles::*click)(int));

  Helpfiles& model_;
  ViewHost& host_;
  PictureLabel* face_;
  PictureLabel* close_;
  QListWidget* topiclist_;
  QListWidget* topiclist2_;
  QTextBrowser* thetext_;
  StyledDocument shown_;
};

}  // namespace tamsel
