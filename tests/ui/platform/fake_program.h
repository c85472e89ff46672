#pragma once
// A shell script in place of the game's program, for the tests of its child processes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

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

// A file `name` in `folder` to stand for a music track: a missing or empty track is never
// sent to the media child.
inline std::filesystem::path Track(const QTemporaryDir& folder,
                                   const QString& name = "track1.wma") {
  QFile file(folder.filePath(name));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not music, but not nothing");
  return folder.filePath(name).toStdString();
}

// What the script wrote into the file `name` in its folder; empty if nothing.
inline QByteArray Written(const QTemporaryDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tamsel
