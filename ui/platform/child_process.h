#pragma once
#include <QProcess>
#include <QString>

namespace tamsel {

// Starts `program argument` as a child that the system kills when the game ends, however
// it ends (kill -9 included), so a child never outlives the game.
void StartChild(QProcess& process, const QString& program, const QString& argument);

// Lets the child go, if it still runs, kills it if it is not on its way out within a
// moment, and reaps it.
void EndChild(QProcess& process);

}  // namespace tamsel
