#pragma once
// A plant slot is one of the three growing spaces. It has no storage of its own:
// its fields are elements of the windows that show or keep them, slot i at index i.
//
//   identity   main1.pname (strainName), main1.status (stage), data.psex (sexGenotype),
//              main1.psex (sexRevealed), main1.seximg, data.imgnum (imageSet),
//              data.imageletter (imageFolder), data.previousnum (growthPicture),
//              main1.pplant (plantPicture), main1.loadingimage
//   timing     data.pstart, data.pgerm, data.germcountdown, data.dudcount, data.unplant,
//              data.veg, data.daysflowering, main1.pdays (dayLabel), main1.pwater
//   growth     main1.pheight, main1.ppotency, main1.pweight (yieldGrams), data.ppercent,
//              main1.ppercent, data.phealth (health), main1.phealth (healthBar),
//              data.rating, data.blocker (growthBlocked)
//   soil       main1.ppot (potSize), data.potsize, data.ph, main1.pph, data.perl, data.verm
//   water      data.waterlevel (soilMoistureMl), watering.waterlevel (moistureBar),
//              main1.pmoist, main1.infolist
//   nutrients  data.nit/pho/pot/cal (hours since), data.nitadd/phoadd/potadd/caladd
//              (levels), data.nitdef/phodef/potdef/caldef (had a deficiency)
//   problems   data.nitrogendef/phosdef/potadef/magdef and their counts, heatstress,
//              nutrientburn, phfluctuation and their counts, main1.pproblems
//   breeding   data.beenpoll, data.fem (crossName), data.pcount, breedinglab.femnem,
//              breedinglab.pollinate
//   harvest    stashharvest.femname, stashharvest.pweight, stashharvest.harvest
//   light      main1.coverme (lightName), main1.psource, main1.pcycle, main1.item,
//              main1.coverme2, main1.item2, main1.plight (lightDistance), main1.ld
//   selection  main1.pselect (value: selected, enabled: selectable), main1.plants
//              (tabCaption), data.clearplant (removalPending)

#include <string_view>

namespace tamsel {

class Game;
class Main1;

// A slot is empty exactly while its strain name reads this.
inline constexpr const char* kNoStrainLoaded = "No Strain Loaded";

// PlantStage: the text of a slot's stage, compared exactly.
namespace PlantStage {
inline constexpr const char* Unplanted = "Unplanted";
inline constexpr const char* Germinating = "Germinating";
inline constexpr const char* Germinated = "Germinated";
inline constexpr const char* Vegetating = "Vegetating";
inline constexpr const char* Flowering = "Flowering";
}  // namespace PlantStage

// PotSize: the text of a slot's pot, from no pot to the largest.
namespace PotSize {
inline constexpr const char* None = "n/a";
inline constexpr const char* Small = "3.5";
inline constexpr const char* Medium = "5.0";
inline constexpr const char* OneGallon = "1GAL";
inline constexpr const char* ThreeGallon = "3GAL";
}  // namespace PotSize

// A potted plant: vegetating or flowering.
inline bool IsGrowing(std::string_view stage) {
  return stage == PlantStage::Vegetating || stage == PlantStage::Flowering;
}

// A slot holds something, a seed included, while its strain name is not the empty one.
bool IsOccupied(const Main1& main1, int slot);

// Empties a slot after death, harvest, a male, a dud seed or an unpotted seedling.
void ClearPlantSlot(Game& game, int slot);
// The early harvest's variant: the slot is the stash window's harvested-slot number,
// and the light-cycle list and the problem picture's visibility stay as they are.
void ClearPlantSlotFromStash(Game& game);

}  // namespace tamsel
