// Naming the seeds of a cross and germinating the named strain.
#include <algorithm>
#include <array>
#include <string_view>

#include "economy/objectives.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "kernel/clean_string.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"
#include "supplies/germinate.h"

namespace tamsel {
namespace {

// Names a bred strain may not take besides the catalogue's, compared exactly.
constexpr std::array<std::string_view, 3> kReservedWords{"None", "Input", "input"};

// An empty name would pass for a free stash row, so it is refused like a reserved one.
bool IsReservedName(const std::string& name) {
  return name.empty() || FindStrainIndex(name).has_value() ||
         std::find(kReservedWords.begin(), kReservedWords.end(), name) != kReservedWords.end();
}

}  // namespace

void Breedinglab::newname_Change(int index) {
  if (!InRange(index, newname)) return;
  Text& name = newname[index];
  if (name.get() == kClearBredNameWord) name = "None";
  name = CleanTheString(name.get(), kLetters).substr(0, kBredNameLength);
}

void Breedinglab::newname_Click(int index) {
  if (!InRange(index, newname) || newnameLocked[index]) return;
  newname[index] = "";
  newstrains_Click(index);
}

std::optional<LabRefusal> NamingRefusal(const Breedinglab& lab, int place) {
  const std::string& name = lab.newname[place].get();
  if (name == "None") return LabRefusal{"This strain is not yet available."};
  if (lab.beenamed[place].value.get() == 1)
    return LabRefusal{"You have already named this strain."};
  if (IsSuperstrain(name))
    return LabRefusal{
        "Your strain name conflicts with superstrains we are developing, please select a new "
        "name.",
        true};
  if (IsReservedName(name))
    return LabRefusal{"You cannot give your new strain this name, please enter a new one."};
  return std::nullopt;
}

void Breedinglab::setname_Click() {
  const int place = ChosenBredPlace();
  if (const auto refusal = NamingRefusal(*this, place)) {
    Refuse(*refusal);
    return;
  }
  beenamed[place].value = 1;
  newnameLocked[place] = true;
  ShowOrdinaryMessage(game_, "Your strain has been named " + newname[place].get() +
                                 ". You can now germinate this strain.");
  game_.windows.Get<Objectives>().Achieve(ObjectiveId::BreedOwnStrain);
}

// A named strain has no seed count: it comes up again whenever a slot is free.
void Breedinglab::germinate_Click() {
  const int place = ChosenBredPlace();
  if (newname[place].get() == "None") {
    ShowOrdinaryMessage(game_, "This strain is not yet available to germinate.");
    return;
  }
  if (beenamed[place].value.get() != 1) return;
  const Main1& main1 = game_.windows.Get<Main1>();
  if (std::all_of(main1.pselect.begin(), main1.pselect.end(),
                  [](const CheckBox& slot) { return slot.enabled; })) {
    ShowOrdinaryMessage(game_, "You don't have any more available spaces to grow!");
    return;
  }
  GerminateIntoFreeSlot(game_, newname[place].get(), std::nullopt);
}

}  // namespace tamsel
