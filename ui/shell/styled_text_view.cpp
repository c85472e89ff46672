/*
 * Rebuilds a text browser's content from a styled document: each paragraph becomes a text block,
 * and each run is inserted with a character format of its own.
 */
#include "shell/styled_text_view.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/look.h"

namespace tamsel {
namespace {

QTextCharFormat Format(const TextStyle& style) {
  QTextCharFormat format;
  format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style.italic);
  format.setFontUnderline(style.underline);
  // Sizes are stored in half points, so 17 becomes 8.5 points.
  format.setFontPointSize(style.halfPoints / 2.0);
  if (style.colour) format.setForeground(ToQColor(*style.colour));
  return format;
}

}  // namespace

void ShowStyledText(QTextBrowser& browser, const StyledDocument& document) {
  browser.clear();
  QTextCursor cursor(browser.document());
  bool first = true;
  for (const StyledParagraph& paragraph : document.paragraphs) {
    // A cleared document already holds one empty block, which the first paragraph fills; a break
    // before it would leave a blank line on top.
    if (!first) cursor.insertBlock();
    first = false;
    for (const StyledRun& run : paragraph.runs) {
      QString text = ToQText(run.text);
      // insertText would turn a newline into a new block, so a line separator keeps the run within
      // its paragraph.
      text.replace(u'\n', QChar::LineSeparator);
      cursor.insertText(text, Format(run.style));
    }
  }
  browser.moveCursor(QTextCursor::Start);
}

}  // namespace tamsel
