#pragma once
// The player's hand on a drawn combo in the UI tests.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "../support/snapshot.h"
#include "widgets/drawn_combo.h"

namespace tamsel::testing {

// The window's drawn combo of that name; widgets carry no meta-object of their own.
inline DrawnCombo& ComboNamed(const QWidget& window, const QString& name) {
  auto* combo = dynamic_cast<DrawnCombo*>(window.findChild<QWidget*>(name));
  EXPECT_NE(combo, nullptr) << name.toStdString();
  return *combo;
}

// A click on the arrow button; the list it opens, or none.
inline QWidget* OpenList(DrawnCombo& combo) {
  QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(combo.width() - 6, combo.height() / 2));
  return combo.ListWindow();
}

// Opens the list unless it is open, scrolls the item into sight and clicks its row.
inline void PickItem(DrawnCombo& combo, int listIndex) {
  QWidget* list = combo.ListWindow() ? combo.ListWindow() : OpenList(combo);
  ASSERT_NE(list, nullptr);
  SComboBox& control = combo.control();
  const int scroll = std::min(listIndex - 1, control.ScrollMax());
  control.SetScrollValue(scroll);
  const QPoint row(20,
                   (listIndex - 1 - scroll) * SComboBox::kRowPixels + SComboBox::kRowPixels / 2);
  QTest::mouseMove(list, row);
  QTest::mouseClick(list, Qt::LeftButton, {}, row);
}

// What the face shows.
inline QString Shown(const DrawnCombo& combo) { return combo.FaceText().text(); }

// Saves the window with the combo's open list laid over it, as the player sees them;
// the list is a window of its own, so a grab of the window alone misses it.
inline void SaveSnapshotWithList(QWidget& window, const DrawnCombo& combo, const QString& name) {
  QWidget* list = combo.ListWindow();
  const QPoint at = list ? window.mapFromGlobal(list->pos()) : QPoint();
  QPixmap seen(window.width(), std::max(window.height(), list ? at.y() + list->height() : 0));
  seen.fill(Qt::black);
  QPainter painter(&seen);
  painter.drawPixmap(0, 0, window.grab());
  if (list) painter.drawPixmap(at, list->grab());
  painter.end();
  QLabel shown;
  shown.setPixmap(seen);
  shown.resize(seen.size());
  SaveSnapshot(shown, name);
}

}  // namespace tamsel::testing
