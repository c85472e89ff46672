/*
 * Builds one plant's page and fills it from the model's arrays at index slot_. The small helpers
 * place labels and choosers at fixed positions, and the constructor wires the headers, check box,
 * choosers and list to the model through the host. Refresh then copies everything the other way.
 * The slot is used as an index without a range check, so it must be 0, 1 or 2.
 */
#include "mainwindow/plant_page.h"

#include <QFont>
#include <QKeyEvent>

#include "platform/look.h"

namespace tamsel {
namespace {

QLabel* AddLabel(QWidget* parent, int x, int y, int width, int height = 20) {
  auto* label = new QLabel(parent);
  label->setGeometry(x, y, width, height);
  return label;
}

QLabel* AddCaption(QWidget* parent, const char* text, int x, int y) {
  QLabel* label = AddLabel(parent, x, y, 90);
  label->setText(text);
  label->setStyleSheet(QString("color: %1;").arg(kLeafGreen.name()));
  return label;
}

// The pick is written into the element first; the handler reads it with its 1-based place.
using ItemClick = void (Main1::*)(int, const std::string&, int);
using Choosers = std::array<ComboBox, 3> Main1::*;
// elements picks one of the model's combo arrays and slot the entry in it. The callback keeps a
// reference to that entry, so the model must outlive the chooser. With name "psource" and slot 1
// the chooser is called "psource1".
ElementCombo* AddChooser(QWidget* parent, const char* name, int slot, int y,
                         std::uint32_t disabledColour, Main1& model, ViewHost& host,
                         Choosers elements, ItemClick handler) {
  ComboBox& element = (model.*elements)[slot];
  auto* chooser = new ElementCombo(
      parent, name + std::to_string(slot), ComboLook{0x4000, disabledColour, 2}, element, host,
      [slot, &model, &element, handler](const std::string& text, int listIndex) {
        element.text = text;
        (model.*handler)(slot, text, listIndex);
      });
  chooser->setGeometry(456, y, 92, 22);
  return chooser;
}

}  // namespace

PlantPage::PlantPage(Main1& model, ViewHost& host, int slot)
    : model_(model), host_(host), slot_(slot) {
  for (int tab = 0; tab < 3; ++tab) {
    auto* header = new ClickLabel(this);
    // The headers are 170 wide and start at 12, 190 and 368, which leaves 8 pixels between them.
    header->setGeometry(12 + tab * 178, 6, 170, 22);
    header->setAlignment(Qt::AlignCenter);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet(QString("background: %1; border: 1px solid %2;")
                              .arg(kDeepGreen.name(), kLeafGreen.darker(200).name()));
    header->OnClick(
        [this, tab] { host_.Dispatch(*this, [this, tab] { model_.SelectPlantTab(tab); }); });
    headers_[tab] = header;
  }

  picture_ = new PictureLabel(this);
  picture_->setGeometry(16, 40, 180, 240);
  // This shares the picture's rectangle and is created after it, so it lies on top and its text
  // shows over the picture.
  loading_ = AddLabel(this, 16, 40, 180, 240);
  loading_->setAlignment(Qt::AlignCenter);

  name_ = AddLabel(this, 212, 40, 300, 26);
  QFont bold = name_->font();
  bold.setPointSize(13);
  bold.setBold(true);
  name_->setFont(bold);
  sex_ = new PictureLabel(this);
  sex_->setGeometry(500, 38, 30, 30);

  const char* captions[] = {
      "Stage:", "Soil pH:", "Height:", "Potency:", "Yield (g):", "Flowering:", "Pot size:"};
  // Captions and values are matched by position, so both lists must keep the same order and
  // length. Row 0 sits at y 72 and row 6 at 72 + 6 * 22 = 204, just above the health row at 232.
  QLabel** values[] = {&stage_, &ph_, &height_, &potency_, &weight_, &percent_, &pot_};
  for (int row = 0; row < 7; ++row) {
    AddCaption(this, captions[row], 212, 72 + row * 22);
    *values[row] = AddLabel(this, 304, 72 + row * 22, 150);
  }
  problem_ = new PictureLabel(this);
  problem_->setGeometry(464, 96, 64, 64);

  AddCaption(this, "Health:", 212, 232);
  health_ = new QProgressBar(this);
  health_->setObjectName(QString("phealth%1").arg(slot));
  health_->setGeometry(304, 234, 144, 16);
  health_->setRange(0, 100);
  health_->setTextVisible(false);

  select_ = new QCheckBox("Select Plant", this);
  select_->setObjectName(QString("pselect%1").arg(slot));
  select_->setGeometry(212, 258, 140, 22);
  // clicked is used instead of toggled because setChecked in Refresh would set off toggled and
  // send the model's own value back to it.
  connect(select_, &QCheckBox::clicked, this, [this](bool ticked) {
    host_.Dispatch(*this, [this, ticked] { model_.pselect[slot_].value = ticked ? 1 : 0; });
  });

  AddCaption(this, "Light Source:", 456, 164);
  source_ = AddChooser(this, "psource", slot, 182, 0x21382B, model_, host_, &Main1::psource,
                       &Main1::psource_ItemClick);
  AddCaption(this, "Light Cycle:", 456, 210);
  cycle_ = AddChooser(this, "pcycle", slot, 228, 0x728179, model_, host_, &Main1::pcycle,
                      &Main1::pcycle_ItemClick);

  water_ = new QListWidget(this);
  water_->setGeometry(16, 290, 512, 46);
  water_->setObjectName(QString("infolist%1").arg(slot));
  // The list needs the keyboard focus to receive F1, and it takes it by a click but not by the Tab
  // key.
  water_->setFocusPolicy(Qt::ClickFocus);
  water_->installEventFilter(this);
}

// F1 on the water lines asks for help; the game sees the key as its code 112.
bool PlantPage::eventFilter(QObject* watched, QEvent* event) {
  // The event type is tested before the cast, since only a key event may be read as a QKeyEvent.
  if (watched == water_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    host_.Dispatch(*this, [this] { model_.infolist_KeyDown(slot_, 112, 0); });
    // The key is used up here, so the list does not see it as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Each page has its own set of three titles: slot 0 reads tab1data, slot 1 tab2data and slot 2
// tab3data. The result refers into the model and is not a copy.
const std::array<Label, 3>& PlantPage::Headers() const {
  const std::array<Label, 3>* pages[] = {&model_.tab1data, &model_.tab2data, &model_.tab3data};
  return *pages[slot_];
}

void PlantPage::Refresh() {
  const Folders& folders = host_.game().folders;
  for (int tab = 0; tab < 3; ++tab) ShowLabel(*headers_[tab], Headers()[tab]);
  picture_->Show(folders, model_.pplant[slot_]);
  ShowLabel(*loading_, model_.loadingimage[slot_]);
  ShowLabel(*name_, model_.pname[slot_]);
  sex_->Show(folders, model_.seximg[slot_]);
  ShowLabel(*stage_, model_.status[slot_]);
  ShowLabel(*ph_, model_.pph[slot_]);
  ShowLabel(*height_, model_.pheight[slot_]);
  ShowLabel(*potency_, model_.ppotency[slot_]);
  ShowLabel(*weight_, model_.pweight[slot_]);
  ShowLabel(*percent_, model_.ppercent[slot_]);
  ShowLabel(*pot_, model_.ppot[slot_]);
  problem_->Show(folders, model_.pproblems[slot_]);
  ShowProgressBar(*health_, model_.phealth[slot_]);
  source_->Refresh();
  cycle_->Refresh();
  // Only the value 1 shows as ticked; anything else shows as clear.
  select_->setChecked(model_.pselect[slot_].value.get() == 1);
  select_->setEnabled(model_.pselect[slot_].enabled);
  QStringList lines;
  for (const std::string& line : model_.infolist[slot_].items) lines << ToQText(line);
  QStringList shown;
  for (int row = 0; row < water_->count(); ++row) shown << water_->item(row)->text();
  // Refilling the list would lose the current row and the scroll position, so it is done only when
  // a line, the order or the number of lines has changed.
  if (shown != lines) {
    water_->clear();
    water_->addItems(lines);
  }
}

}  // namespace tamsel
