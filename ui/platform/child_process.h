#pragma once
#include <QProcess>
#include <QString>

namespace tamsel {

// Starts `program argument` as a child that the system kills when the game ends, however
// it ends (kill -9 included), so a child never outlives the game.
void StartChild(QProcess& process, const QString& program, const QString& argument);

// Kills the child, if it still runs, and reaps it: nothing it holds is worth waiting for.
void EndChild(QProcess& process);

}  // namespace tamsel
