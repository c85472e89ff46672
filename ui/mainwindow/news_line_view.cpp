#include "mainwindow/news_line_view.h"

#include <QMouseEvent>

#include "platform/look.h"

namespace tamsel {
namespace {

void ShowNewsLabel(QLabel& widget, const Label& label) {
  ShowLabel(widget, label);
  const QString style = QString("color: %1;").arg(ToQColor(label.foreColor.value_or(Rgb{})).name());
  if (widget.styleSheet() != style) widget.setStyleSheet(style);
}

}  // namespace

NewsLabel::NewsLabel(QWidget* parent, std::function<void()> onClick, std::function<void()> onMove)
    : QLabel(parent), onClick_(std::move(onClick)), onMove_(std::move(onMove)) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(static_cast<bool>(onMove_));
}

void NewsLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) onClick_();
  QLabel::mousePressEvent(event);
}

void NewsLabel::mouseMoveEvent(QMouseEvent* event) {
  if (onMove_) onMove_();
  QLabel::mouseMoveEvent(event);
}

NewsLineView::NewsLineView(Main1& model, ViewHost& host, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("newsline");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString("#newsline { background: %1; border: 2px solid %2; border-radius: 4px; }")
                    .arg(kCream.name(), QColor(128, 84, 46).name()));
  heading_ =
      new NewsLabel(this, [this, &model, &host] { host.Dispatch(*this, [&model] { model.Label1_Click(); }); });
  heading_->setObjectName("Label1");
  heading_->setGeometry(8, 4, 306, 18);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  news_ = new NewsLabel(
      this, [this, &model, &host] { host.Dispatch(*this, [&model] { model.newsinfo_Click(); }); },
      [this, &model, &host] { host.Dispatch(*this, [&model] { model.newsinfo_MouseMove(); }); });
  news_->setObjectName("newsinfo");
  news_->setGeometry(8, 22, 306, 40);
  news_->setWordWrap(true);
  news_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NewsLineView::Refresh() {
  ShowNewsLabel(*heading_, model_.Label1);
  ShowNewsLabel(*news_, model_.newsinfo);
}

}  // namespace tamsel
