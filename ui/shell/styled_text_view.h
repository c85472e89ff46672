#pragma once
// Puts a styled document from the core into a Qt text browser.
#include <QTextBrowser>

#include "shell/styled_text.h"

namespace tamsel {

void ShowStyledText(QTextBrowser& browser, const StyledDocument& document);

}  // namespace tamsel
