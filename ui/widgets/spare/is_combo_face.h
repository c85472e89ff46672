#pragma once
// Paints the image combo's face in one of its four looks: 0 classic, 1 flat,
// 2 Office XP and 3 Windows XP. The surface is SW × SH pixels; the drop button
// is drawn over it, with its own (0, 0) at its top left.
#include <QPainter>
#include <QRect>
#include <cstdint>

#include "widgets/is_combo.h"

namespace tamsel {

class IsComboFace {
 public:
  IsComboFace(QPainter& painter, const ISCombo& control, QSize surface);
  // A look outside 0..3 paints only the back colours.
  void DrawCombo();

 private:
  using Colour = std::uint32_t;

  void Look0(int state);
  void Look1(int state);
  void Look2(int state);
  void Look3(int state);
  void FlatAtRest();
  void ButtonEdge(int edge);
  void DrawButtonWinXp(int state);
  void DrawDropArrow(bool dark);

  // The surface's drawing calls; the button's go through OnButton.
  void ClearSurface(Colour colour);
  void ClearButton();
  void Outline(const QRect& rect, Colour colour);  // right and bottom edges drawn
  void FillButton(Colour colour);
  void Edge(const QRect& rect, int edge);
  void Line(int x1, int y1, int x2, int y2, Colour colour);
  template <typename Draw>
  void OnButton(Draw draw);
  Colour Property(IsComboColour which) const { return control_.Colour(which); }

  QPainter& painter_;
  const ISCombo& control_;
  const int sw_, sh_;
  const QRect face_, inner_;  // the face's outer and inner rings
  const QRect button_;        // the drop button on the surface
};

}  // namespace tamsel
