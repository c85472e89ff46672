/*
 * Shows a help window with two topic lists and a pane of styled text over a background picture. A
 * row chosen in either list, by mouse or keyboard, goes through one shared path: the choose
 * callback dispatches the model's click handler for that list with the row number. Refresh brings
 * the model's lists, current rows, text and text visibility back to the widgets, rebuilding only
 * what differs. The cross and a request to close the window both end in Image1_Click.
 */
#include "shell/helpfiles_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <functional>
#include <utility>

#include "platform/click_label.h"
#include "platform/look.h"
#include "shell/styled_text_view.h"

namespace tamsel {
namespace {

// The places on the window's picture (tools/assetgen/window_art.cpp draws it).
constexpr int kWidth = 600, kHeight = 420;
const QRect kClose(kWidth - 27, 8, 19, 17);
const Picture kHelpfilesFace{"\\art\\helpfiles.bmp"};
const QColor kListGreen = ToQColor(kMossFace);  // &H21382B
const QColor kInk(29, 67, 29);

// Makes the widget match the model's list, refilling it only when some text or the number of rows
// differs.
void ShowItems(QListWidget& widget, const ListBox& list) {
  QStringList items;
  for (const std::string& item : list.items) items << ToQText(item);
  QStringList shown;
  for (int row = 0; row < widget.count(); ++row) shown << widget.item(row)->text();
  if (shown != items) {
    widget.clear();
    widget.addItems(items);
  }
  // Comes after the refill, because clearing the widget loses its current row. A ListIndex of -1
  // leaves no row current. Moving the row here chooses nothing, since choices come only from
  // clicks and key presses.
  if (widget.currentRow() != list.ListIndex) widget.setCurrentRow(list.ListIndex);
}

// A list the keyboard chooses from as the mouse does: a key that moves the current
// row (the arrows, Home, End, a letter), or Return, Enter or Space on it, chooses that row.
class KeyedList final : public QListWidget {
 public:
  KeyedList(QWidget* parent, std::function<void(int)> choose)
      : QListWidget(parent), choose_(std::move(choose)) {}

 protected:
  // Lets the base class move the row and then compares. Down on row 2 gives row 3 and chooses 3;
  // End on the last row changes nothing and chooses nothing. Return on row 2 chooses 2 again
  // without moving.
  void keyPressEvent(QKeyEvent* event) override {
    const int before = currentRow();
    if (IsChoice(*event)) {
      // With no current row the key is still swallowed, but nothing is chosen.
      if (before >= 0) choose_(before);
      return;
    }
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) choose_(currentRow());
  }

 private:
  static bool IsChoice(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           event.key() == Qt::Key_Space;
  }

  std::function<void(int)> choose_;
};

}  // namespace

HelpfilesView::HelpfilesView(Helpfiles& model, ViewHost& host)
    : model_(model), host_(host), face_(new PictureLabel(this)), close_(nullptr) {
  setWindowTitle(Helpfiles::kTitle);
  setFixedSize(kWidth, kHeight);
  face_->setGeometry(rect());
  auto* title = new QLabel(Helpfiles::kTitle, this);
  title->setObjectName("Label4");
  title->setFont(QFont("Arial", 12, QFont::Bold));
  title->setStyleSheet(QString("color: %1;").arg(kInk.name()));
  title->setGeometry(16, 10, 300, 24);
  auto* prompt = new QLabel(Helpfiles::kPrompt, this);
  prompt->setObjectName("Label1");
  prompt->setFont(QFont("Verdana", 9));
  prompt->setStyleSheet(QString("color: %1;").arg(kInk.name()));
  prompt->setGeometry(16, 40, 190, 18);
  topiclist_ = AddList("topiclist", QRect(16, 62, 190, 104), &Helpfiles::topiclist_Click);
  topiclist2_ = AddList("topiclist2", QRect(16, 176, 190, 226), &Helpfiles::topiclist2_Click);
  thetext_ = new QTextBrowser(this);
  thetext_->setObjectName("thetext");
  thetext_->setGeometry(218, 40, 366, 362);
  thetext_->setFont(QFont("Verdana", 9));
  thetext_->setStyleSheet("QTextBrowser { background: #f6f1dc; color: #1d431d; }");
  auto* close = new ClickLabel(this);
  close->setObjectName("Image1");
  close->setGeometry(kClose);
  close->setCursor(Qt::PointingHandCursor);
  close->OnClick([this] { host_.Dispatch(*this, [this] { model_.Image1_Click(); }); });
  // The picture is a child of the click label, so its place is counted from the label's corner. It
  // lets mouse events through; otherwise it would cover the label and take the clicks meant for
  // it.
  close_ = new PictureLabel(close);
  close_->setGeometry(0, 0, kClose.width(), kClose.height());
  close_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The sections take the keyboard when the window comes up.
  topiclist_->setFocus();
}

QListWidget* HelpfilesView::AddList(const char* name, const QRect& place,
                                    void (Helpfiles::*click)(int)) {
  // Both input routes get a copy of this callback: KeyedList calls it for keys, and the
  // itemClicked connection below calls it for the mouse. Clicking the row that is already current
  // therefore chooses it again.
  const auto choose = [this, click](int row) {
    host_.Dispatch(*this, [this, click, row] { (model_.*click)(row); });
  };
  auto* list = new KeyedList(this, choose);
  list->setObjectName(name);
  list->setGeometry(place);
  list->setFont(QFont("Verdana", 9));
  list->setStyleSheet(QString("QListWidget { background: %1; color: %2; border: 1px solid %3; }"
                              "QListWidget::item:selected { background: %3; color: white; }")
                          .arg(kListGreen.name(), kCream.name(), kLeafGreen.darker(160).name()));
  connect(list, &QListWidget::itemClicked, this,
          [list, choose](QListWidgetItem* item) { choose(list->row(item)); });
  return list;
}

void HelpfilesView::Refresh() {
  const Folders& folders = host_.game().folders;
  face_->Show(folders, kHelpfilesFace);
  close_->Show(folders, model_.Image1);
  ShowItems(*topiclist_, model_.topiclist);
  ShowItems(*topiclist2_, model_.topiclist2);
  thetext_->setVisible(model_.thetextVisible);
  // The text is laid out again only when it differs from what was last shown, so an unrelated
  // refresh does not disturb the reader's scroll position or selection.
  if (!(shown_ == model_.thetext)) {
    shown_ = model_.thetext;
    ShowStyledText(*thetext_, shown_);
  }
}

void HelpfilesView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.Image1_Click(); });
}

}  // namespace tamsel
