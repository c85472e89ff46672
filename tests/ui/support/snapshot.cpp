/*
 * Grabs a widget into a PNG when TAMSEL_SNAPSHOTS names a folder, creating it first; a failed
 * write fails the running test.
 */
#include "snapshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

namespace tamsel::testing {

void SaveSnapshot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("TAMSEL_SNAPSHOTS");
  if (folder.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
  const QString file = QDir(folder).filePath(name + ".png");
  EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
}

}  // namespace tamsel::testing
