#pragma once
// The breeding lab: a female place per plant slot, five male places and the
// bred strains. It keeps its values while hidden.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Breedinglab : public Window {
 public:
  explicit Breedinglab(Game& game);

  std::array<Label, 3> femnem = PerSlot<Label>("Empty");
  std::array<Button, 3> pollinate = PerSlot<Button>(false);
  // The five male places; a revealed male takes the first that reads "Empty".
  std::array<Label, 5> pname{Label("Empty"), Label("Empty"), Label("Empty"), Label("Empty"),
                             Label("Empty")};
  // The five bred strains: "None" when free, "Input" while seeds wait for a name.
  std::array<Text, 5> newname{Text("None"), Text("None"), Text("None"), Text("None"), Text("None")};
  std::array<Label, 5> nnamemix{
      Label("No strain information available"), Label("No strain information available"),
      Label("No strain information available"), Label("No strain information available"),
      Label("No strain information available")};

  void femnem_Change(int index);
};

}  // namespace tamsel
