#pragma once
#include <QString>
#include <QWidget>

namespace tamsel::testing {

// Saves a picture of the widget as $TAMSEL_SNAPSHOTS/<name>.png, for a person to
// look at; does nothing when that variable is not set.
void SaveSnapshot(QWidget& widget, const QString& name);

}  // namespace tamsel::testing
