/*
 * Turns a chosen male and a female into a named cross and starts the wait for its seeds. Captions
 * and option groups hold what the player sees, while fem and pcount in Data drive the day count
 * that AdvancePollinationCounters carries on each step. pollinate_Click asks PollinationRefusal
 * first, and its later lines rely on that answer: a chosen male and a free bred place are then
 * certain. A changed femnem caption enables that place's pollinate button again.
 */
#include "harvest/breedinglab.h"

#include <algorithm>

#include "economy/scientist.h"
#include "game/game.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

// The first place of an option group that is on, or -1.
template <std::size_t N>
int ChosenOption(const std::array<CheckBox, N>& group) {
  for (std::size_t place = 0; place < N; ++place)
    if (group[place].value.get() == 1) return static_cast<int>(place);
  return -1;
}

// Options of one group exclude each other.
template <std::size_t N>
void ChooseOption(std::array<CheckBox, N>& group, int chosen) {
  for (std::size_t place = 0; place < N; ++place)
    group[place].value = static_cast<int>(place) == chosen ? 1 : 0;
}

// The lowest bred place that holds no cross, or -1.
int FreeBredPlace(const Breedinglab& lab) {
  // Pollination takes a place by writing its parentage, while its newname still reads "None" until
  // seeds are ready. The caption therefore decides here, and two running crosses get different
  // places.
  for (int place = 0; place < kBredPlaces; ++place)
    if (lab.nnamemix[place].caption.get() == kNoStrainInformation) return place;
  return -1;
}

}  // namespace

void Breedinglab::Refuse(const LabRefusal& refusal) {
  if (refusal.byScientist)
    ShowScientistNotice(game_, refusal.text);
  else
    ShowOrdinaryMessage(game_, refusal.text);
}

Breedinglab::Breedinglab(Game& game) : Window(game) {
  // The initial captions are set before these handlers exist, so construction runs none of them.
  // The lambdas keep this, so the window must stay at its address.
  for (int slot = 0; slot < 3; ++slot)
    femnem[slot].caption.OnChange([this, slot] { femnem_Change(slot); });
  for (int place = 0; place < kBredPlaces; ++place)
    newname[place].OnChange([this, place] { newname_Change(place); });
}

void Breedinglab::femnem_Change(int index) {
  if (InRange(index, pollinate)) pollinate[index].enabled = true;
}

void Breedinglab::selecta_Click(int index) {
  if (InRange(index, selecta)) ChooseOption(selecta, index);
}

// The female index is not range-checked here, so the caller does that first. A missing male is
// caught before his number indexes pname.
std::optional<LabRefusal> PollinationRefusal(const Breedinglab& lab, int female) {
  const std::string& name = lab.femnem[female].caption.get();
  if (IsSuperstrain(name))
    return LabRefusal{"Breeding our superstrains strains is forbidden. Please complete the grow.",
                      true};
  if (FreeBredPlace(lab) < 0)
    return LabRefusal{"You do not have any more space to breed your own strains."};
  if (name == "Empty")
    return LabRefusal{
        "This space is currently empty. Female plants will be added in this area as they are "
        "being grown."};
  const int male = ChosenOption(lab.selecta);
  if (male < 0)
    return LabRefusal{"You need to select a male plant to pollinate the female plant with."};
  if (lab.pname[male].caption.get() == "Empty")
    return LabRefusal{
        "This space is currently empty. To breed two strains you first need to add a male plant "
        "to the breeding lab."};
  if (lab.pname[male].caption.get() == name)
    return LabRefusal{"To create your strain own you need to breed two different varieties."};
  return std::nullopt;
}

// The cross is only a name; the count to seed starts again for this plant.
void Breedinglab::pollinate_Click(int index) {
  if (!InRange(index, femnem)) return;
  if (const auto refusal = PollinationRefusal(*this, index)) {
    Refuse(*refusal);
    return;
  }
  Data& data = game_.windows.Get<Data>();
  const std::string& female = femnem[index].caption.get();
  // A female "A" and a male "B" give "A x B". Text in fem is what makes the counter run, at half a
  // day a step, so from "0" the seeds come after 28 steps.
  data.fem[index] = female + " x " + pname[ChosenOption(selecta)].caption.get();
  data.pcount[index] = "0";
  nnamemix[FreeBredPlace(*this)].caption = data.fem[index].get();
  beenpoll[index].value = 1;
  ShowOrdinaryMessage(game_, "Your " + female +
                                 " has been pollinated. Once seeds can be collected you will be "
                                 "able to name and germinate this strain.");
  data.beenpoll[index] = 1;
  // Stays off until the femnem caption changes, so the same female is not crossed twice.
  pollinate[index].enabled = false;
}

void Breedinglab::pollinate_MouseDown(int index) {
  if (InRange(index, pollimage)) pollimage[index].visible = true;
}

void Breedinglab::pollinate_MouseUp(int index) {
  if (InRange(index, pollimage)) pollimage[index].visible = false;
}

// The male leaves his place; the choice stays where it was.
void Breedinglab::remove_Click() {
  const int male = ChosenOption(selecta);
  if (male < 0) return;
  if (pname[male].caption.get() == "Empty")
    ShowOrdinaryMessage(game_, "This space is already empty.");
  pname[male].caption = "Empty";
}

void Breedinglab::newstrains_Click(int index) {
  if (InRange(index, newstrains)) ChooseOption(newstrains, index);
}

// No choice gives -1, which max turns into place 0, so callers can index the bred arrays without a
// check.
int Breedinglab::ChosenBredPlace() const { return std::max(ChosenOption(newstrains), 0); }

void ShowBreedingLab(Game& game) {
  game.windows.Show<Main1>();
  game.windows.Show<Breedinglab>();
  game.windows.Focus<Breedinglab>();
  Breedinglab& lab = game.windows.Get<Breedinglab>();
  // newnameLocked starts as true in a new window, so a place that already reads "Input" has to be
  // unlocked here.
  for (int place = 0; place < kBredPlaces; ++place)
    if (lab.newname[place].get() == "Input") lab.newnameLocked[place] = false;
}

}  // namespace tamsel
