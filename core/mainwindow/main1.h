#pragma once
// The main window: the three plant tabs with their read-outs, the advice line,
// the side buttons and the step live here.
#include <array>
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Main1 : public Window {
 public:
  explicit Main1(Game& game);

  std::string caption = "Tamsel";

  // The advice line and its icon.
  Label info{
      "Welcome to Tamsel, a simulation game for organically growing cannabis. Start by "
      "clicking on the seed button to purchase some seeds for germination. See help "
      "topics for more."};
  Picture buttons{"\\skin\\buttonsinfo1.bmp"};

  // The plant tabs: the page of each slot, and on every page a header label per tab.
  TabControl plants{{"Plant 1", "Plant 2", "Plant 3"}};
  std::array<Label, 3> tab1data = PerSlot<Label>("Plant 1");
  std::array<Label, 3> tab2data = PerSlot<Label>("Plant 2");
  std::array<Label, 3> tab3data = PerSlot<Label>("Plant 3");

  // The visible half of each plant slot.
  std::array<Label, 3> pname = PerSlot<Label>("No Strain Loaded");
  std::array<Label, 3> status = PerSlot<Label>("Unplanted");
  std::array<Label, 3> psex = PerSlot<Label>("n/a", false);
  std::array<Picture, 3> seximg = PerSlot<Picture>();
  std::array<Picture, 3> pplant = PerSlot<Picture>("\\images\\growth\\1\\1.bmp");
  std::array<Label, 3> loadingimage = PerSlot<Label>("Loading...", false);
  std::array<Label, 3> pdays = PerSlot<Label>("", false);
  std::array<Label, 3> pwater = PerSlot<Label>("0", false);
  std::array<Label, 3> pheight = PerSlot<Label>("0");
  std::array<Label, 3> ppotency = PerSlot<Label>("0");
  std::array<Label, 3> pweight = PerSlot<Label>("0");
  std::array<Label, 3> ppercent = PerSlot<Label>("");
  std::array<ProgressBar, 3> phealth{};
  std::array<Label, 3> ppot = PerSlot<Label>("n/a");
  std::array<Label, 3> pph = PerSlot<Label>("n/a");
  std::array<Label, 3> pmoist = PerSlot<Label>("0", false);
  std::array<ListBox, 3> infolist{};
  std::array<Picture, 3> pproblems = PerSlot<Picture>("", false);
  std::array<Text, 3> coverme = PerSlot<Text>("None");
  std::array<ComboBox, 3> psource = PerSlot<ComboBox>(false);
  std::array<ComboBox, 3> pcycle = PerSlot<ComboBox>(false);
  std::array<Text, 3> item = PerSlot<Text>("0");
  // Set while a load writes each slot's own saved cycle code back.
  bool keepCycleCodes = false;
  std::array<Text, 3> coverme2 = PerSlot<Text>("");
  std::array<Text, 3> item2 = PerSlot<Text>("0");
  std::array<Slider, 3> plight = PerSlot<Slider>(0, 10, false);
  std::array<Text, 3> ld = PerSlot<Text>("0");
  // The lamp-distance run: the slot whose slider was released last, the guard
  // against a nested run, and the one-shot timer that shows its results.
  Text pchanged{"0"};
  Check changeinprogress{0};
  WindowTimer pchange{100, false};
  std::array<CheckBox, 3> pselect = PerSlot<CheckBox>(false);
  // Puts the cycle a plant was switched from back on show (core/climate).
  WindowTimer Timer1{1000, true};
  int cycleRestoreSlot = 0;  // the slot the short-light switch changed last

  // The player's money, always two decimals with grouping.
  Label cash{"0.00"};
  // The room's humidity setting in percent, on the temperature and humidity panel;
  // the player moves it only while a humidifier is owned and switched on.
  Slider humidity{0, 100, false};

  // The side buttons: the strip of their normal look and, over each button, the
  // element that takes the pointer, its hover flag and the timer that ends the hover.
  // A button element shows nothing at design, so the strip shows through.
  Picture mouseover{"art/sidebuttons.bmp"};
  Picture trans1, trans2, trans3, trans4, trans5, trans6, trans7;
  Check box1{0}, box2{0}, box3{0}, box4{0}, box5{0}, box6{0}, box7{0};
  WindowTimer rtrans1{600, false}, rtrans2{600, false}, rtrans3{600, false}, rtrans4{600, false},
      rtrans5{600, false}, rtrans6{600, false}, rtrans7{600, false};

  // The fold-out panels and the three tabs that open them. The frames are drawn by the view.
  Picture lightdistanceimage;
  Picture imagesimage{"\\skin\\images.bmp"};
  Picture tempunloaded;
  Picture showlights{"", false};
  Picture potsimage{"", false};
  Picture killlights{"art/close.bmp", false};
  Picture imagesimage2{"\\skin\\images.bmp", false};
  Picture strainloadshow{"", false};
  Picture strainload{"", false};  // the strain last germinated
  Picture temploaded{"", false};
  Label templabel{"Temperature", false};
  Label templabel1{"   68oF  75oF  82oF  89oF 96oF", false};
  Slider temp{0, 20, false};
  Label humidlabel{"Humidity", false};
  Label humidlabel2{"0%    25%    50%   75%  100%", false};
  Picture killtemp{"art/close.bmp", false};

  // The news line: its heading, the news text and the hidden web address.
  Label Label1{"Live Update: News / Information / Updates"};
  Label newsinfo;
  Text url;
  WindowTimer highlighttimer{5000, true};

  // The command channel: other windows write a word here, and a set callplus12
  // runs one step at the next focus.
  Text commandcall;
  Check callplus12{0};

  // The stash total in grams, and as shown; both "0" until the first total.
  Label stash{"0"};
  Label stashshow{"0"};

  // Hides the "Loading..." labels again after a step.
  WindowTimer loadingtimer{2000, true};

  void Form_Load() override;
  void Form_GotFocus();
  void commandcall_Change();
  void cash_Change();
  // "+ 12:00": one step of twelve hours.
  void add12time_Click();
  void plants_Click();
  // The six header click areas (clickme1..3, tab1data..tab3data) all select a tab.
  void SelectPlantTab(int index);
  void loadingtimer_Timer();
  void pname_Change(int index);
  void pselect_Click(int index);
  // The lamp and light-cycle choosers of each plant page and their hidden copies.
  void psource_ItemClick(int index, const std::string& text, int listIndex);
  void pcycle_ItemClick(int index, const std::string& text, int listIndex);
  void item_Change(int index);
  void coverme2_Change(int index);
  void Timer1_Timer();

  void trans1_Click();
  void trans2_Click();
  void trans3_Click();
  void trans4_Click();
  void trans5_Click();
  void trans6_Click();
  void trans7_Click();
  // Pointer movement over side button 1..7 and its reset timer (SideButtonHover).
  void trans_MouseMove(int button);
  void rtrans_Timer(int button);
  Picture& SideButton(int button);

  void lightdistanceimage_Click();
  void imagesimage_Click();
  void imagesimage2_Click();
  void killlights_Click();
  void killtemp_Click();
  void tempunloaded_Click();
  void infolist_KeyDown(int index, int keyCode, int shift);
  // Releasing a lamp-distance slider applies the distance rules at once.
  void plight_MouseUp(int index, int shift);
  void pchange_Timer();

  void newsinfo_MouseMove();
  void highlighttimer_Timer();
  void Label1_Click();
  void newsinfo_Click();

 private:
  void ShowNewGameDialog();
  void DesignSideButtons();
  void DesignPanels();
  void DesignNewsLine();
  void DesignLightControls();
  void WriteCheckedCash(std::string amount);
  // Set while the cash rules write back the amount they have just checked.
  bool rewritingCash_ = false;
  std::string checkedCash_ = "0.00";  // the last amount the cash rules accepted
};

}  // namespace tamsel
