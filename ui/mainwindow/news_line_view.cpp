/*
 * Shows a heading and a news text, each in its model's colour, and sets the news smaller when it
 * would not fit. Refresh passes both labels through ShowNewsLabel. Clicks on either, and mouse
 * moves over the news, go back to the model through the host.
 */
#include "mainwindow/news_line_view.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "platform/look.h"

namespace tamsel {
namespace {

constexpr qreal kNewsPoints = 9, kSmallestNewsPoints = 6;

// The largest type, down to 6 pt, in which the label's whole text fits its box: a long
// news item is set smaller rather than have its last line cut off.
qreal FittingPoints(const QLabel& widget) {
  QFont font("Arial");
  qreal points = kNewsPoints;
  // Sizes from 9 down to 6.5 are measured in half-point steps. If none fits, the loop ends at 6,
  // which is returned without being measured.
  for (; points > kSmallestNewsPoints; points -= 0.5) {
    font.setPointSizeF(points);
    // The width is the label's own, so lines wrap as they will on screen. The height is
    // practically unlimited, so the measured height is what the text really needs.
    const QRect room(0, 0, widget.width(), QWIDGETSIZE_MAX);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (QFontMetrics(font).boundingRect(room, flags, widget.text()).height() <= widget.height())
      break;
  }
  return points;
}

void ShowNewsLabel(QLabel& widget, const Label& label, bool fitText) {
  // The text has to be in place first, because FittingPoints measures what the widget holds.
  ShowLabel(widget, label);
  QString style = QString("color: %1;").arg(ToQColor(label.foreColor.value_or(Rgb{})).name());
  if (fitText) style += QString(" font-family: Arial; font-size: %1pt;").arg(FittingPoints(widget));
  // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped.
  if (widget.styleSheet() != style) widget.setStyleSheet(style);
}

}  // namespace

NewsLabel::NewsLabel(QWidget* parent, std::function<void()> onClick, std::function<void()> onMove)
    : QLabel(parent), onClick_(std::move(onClick)), onMove_(std::move(onMove)) {
  setCursor(Qt::PointingHandCursor);
  // Without tracking, Qt reports moves only while a button is held. It is switched on only for a
  // label that has a move handler.
  setMouseTracking(static_cast<bool>(onMove_));
}

void NewsLabel::mousePressEvent(QMouseEvent* event) {
  // onClick_ is called without a test, so a label must be given one; onMove_ may be empty.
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
  // A plain QWidget subclass does not paint a style sheet background without this attribute. The
  // #newsline selector keeps the border off the child labels.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString("#newsline { background: %1; border: 2px solid %2; border-radius: 4px; }")
                    .arg(kCream.name(), QColor(128, 84, 46).name()));
  heading_ = new NewsLabel(
      this, [this, &model, &host] { host.Dispatch(*this, [&model] { model.Label1_Click(); }); });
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
  ShowNewsLabel(*heading_, model_.Label1, false);
  ShowNewsLabel(*news_, model_.newsinfo, true);
}

}  // namespace tamsel
