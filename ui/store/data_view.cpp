/*
 * Prints the model's per-slot figures as a fixed-width text table in one read-only box. Refresh
 * walks kFigures, builds the whole text and puts it in the box. A request to close the window goes
 * to the model's Hide through the host.
 */
#include "store/data_view.h"

#include <QVBoxLayout>
#include <array>
#include <utility>

#include "platform/look.h"

namespace tamsel {
namespace {

using SlotFigures = std::array<Text, 3> Data::*;

// A row pairs a caption with a pointer to one of the model's three-entry arrays, so a new figure
// needs just a new row and a matching count.
const std::array<std::pair<const char*, SlotFigures>, 15> kFigures{{
    {"health", &Data::phealth},
    {"rating", &Data::rating},
    {"sex", &Data::psex},
    {"vegetative days", &Data::veg},
    {"flowering days", &Data::daysflowering},
    {"flowering %", &Data::ppercent},
    {"soil moisture", &Data::waterlevel},
    {"soil pH", &Data::ph},
    {"pot size", &Data::potsize},
    {"nitrogen", &Data::nit},
    {"phosphorus", &Data::pho},
    {"potassium", &Data::pot},
    {"calcium", &Data::cal},
    {"heat stress count", &Data::heatstresscount},
    {"nutrient burn count", &Data::nutrientburncount},
}};

}  // namespace

DataView::DataView(Data& model, ViewHost& host)
    : model_(model), host_(host), figures_(new QPlainTextEdit(this)) {
  setWindowTitle(Data::kTitle);
  resize(520, 360);
  figures_->setObjectName("figures");
  figures_->setReadOnly(true);
  figures_->setFont(QFont("Courier New", 9));
  (new QVBoxLayout(this))->addWidget(figures_);
}

void DataView::Refresh() {
  QString text =
      QString("%1 %2 %3 %4\n").arg("", -20).arg("slot 1", -14).arg("slot 2", -14).arg("slot 3");
  for (const auto& [name, figures] : kFigures) {
    // A negative width pads on the right: "rating" gets 14 blanks to fill 20 columns. Longer text
    // is not cut and would push its row out of line with the header.
    text += QString("%1").arg(name, -20);
    for (const Text& figure : model_.*figures)
      text += QString(" %1").arg(ToQText(figure.get()), -14);
    text += '\n';
  }
  text += QString("\ngame hours %1, game type %2")
              .arg(ToQText(model_.time.get()), ToQText(model_.gametype.get()));
  // Setting the text again would lose the reader's scroll place and selection, so an unchanged
  // table is left alone.
  if (figures_->toPlainText() != text) figures_->setPlainText(text);
}

void DataView::CloseRequested() {
  host_.Dispatch(*this, [this] { model_.Hide(); });
}

}  // namespace tamsel
