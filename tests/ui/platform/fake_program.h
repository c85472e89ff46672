#pragma once
// A shell script in place of the game's program, for the tests of its child processes.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamsel {

// Writes `body` as the executable script "program" in `folder`, which it runs in.
inline QString FakeProgram(const QTemporaryDir& folder, const QByteArray& body) {
  const QString path = folder.filePath("program");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + body + "\n");
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// What the script wrote into the file `name` in its folder; empty if nothing.
inline QByteArray Written(const QTemporaryDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tamsel
