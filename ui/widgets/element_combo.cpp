/*
 * Keeps a drawn combo in step with a window's combo box element. Refresh copies list, text and
 * enabled state from the element to the control, and a pick in the control goes the other way
 * through the host's dispatch. The element is held by reference, so it must outlive the widget.
 */
#include "widgets/element_combo.h"

#include <algorithm>
#include <utility>

#include "platform/readable_colours.h"
#include "widgets/colour_value.h"

namespace tamsel {

DesignSettings ChooserDesign(const ComboLook& look) {
  DesignSettings design;
  for (const char* face :
       {"BackColor", "ListColor", "SelectBorderColor", "SelectListBorderColor", "SelectListColor"})
    design.Store(face, std::int64_t{ColourOfRgb(kChooserFace)});
  for (const char* green : {"ArrowColor", "HighLightBorderColor"})
    design.Store(green, std::int64_t{0x8000});
  for (const char* text : {"HighLightColorText", "NormalColorText"})
    design.Store(text, std::int64_t{ColourOfRgb(kChooserText)});
  design.Store("MaxListLength", std::int64_t{-1});
  design.Store("NumberItemsToShow", std::int64_t{-1});
  design.Store("NormalBorderColor", std::int64_t{look.normalBorder});
  design.Store("DisabledColor", std::int64_t{look.disabledColour});
  design.Store("XpAppearance", std::int64_t{look.xpAppearance});
  return design;
}

ElementCombo::ElementCombo(QWidget* parent, const std::string& name, const ComboLook& look,
                           const ComboBox& model, ViewHost& host, Pick pick)
    : DrawnCombo(parent, name, ChooserDesign(look)), model_(model) {
  setObjectName(QString::fromStdString(name));
  control().ItemClick = [this, &host, pick = std::move(pick)](const std::string& text,
                                                              std::int32_t index) {
    // The text and index are copied, but pick is only referred to: it lives in the ItemClick
    // closure, which must stay in place until the dispatched call has run.
    host.Dispatch(*this, [&pick, text, index] { pick(text, index); });
  };
}

void ElementCombo::Refresh() {
  // Every write redraws and so closes an open list: write only what differs.
  if (ShowItems() || control().text() != model_.text) control().SetText(model_.text);
  if (control().Enabled() != model_.enabled) control().SetEnabled(model_.enabled);
}

// Refills the list when the element's differs; a refilled list chooses its item again.
bool ElementCombo::ShowItems() {
  SComboBox& combo = control();
  const auto count = static_cast<std::int32_t>(model_.list.size());
  // A negative count is read as 0, so it matches an empty element list and causes no refill.
  bool same = std::max(combo.ListCount(), 0) == count;
  // The control counts items from 1 and the element from 0, so item 1 is compared with list[0].
  // The first difference ends the loop.
  for (std::int32_t item = 1; same && item <= count; ++item)
    same = combo.Item(item).text == model_.list[item - 1];
  if (same) return false;
  combo.Clear();
  ComboItem readable;
  readable.ColorTextItem = ColourOfRgb(kChooserText);
  for (const std::string& item : model_.list) combo.AddItem(item, readable);
  return true;
}

}  // namespace tamsel
