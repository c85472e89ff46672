#pragma once
// Paints the combo box's face in one of its twenty looks and four states: the
// text area on the left and the drop button on the right. Coordinates are the
// face's pixels, SW × SH; the button normally spans (SW - 18, 2)-(SW - 2, SH - 2).
#include <QColor>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstdint>

#include "widgets/colour_maths.h"
#include "widgets/colour_value.h"
#include "widgets/control_painting.h"
#include "widgets/s_combo_box.h"

namespace tamsel {

// What the face's two files draw with: the system's window and shadow colours, and whole
// pixels the way the control rounds them (halves to the even neighbour).
inline constexpr std::uint32_t kFaceWindow = kSystemColourFlag | COLOR_WINDOW;
inline constexpr std::uint32_t kFaceButtonShadow = kSystemColourFlag | COLOR_BTNSHADOW;
inline int FaceRound(double value) { return static_cast<int>(std::nearbyint(value)); }

// The drop button's edges; the looks move them while they paint.
struct ButtonEdges {
  int left, top, right, bottom;
};

class ComboFace {
 public:
  // parentBack: the back colour of the window that holds the control; look 10
  // takes its button pictures from the source.
  ComboFace(QPainter& painter, SComboBox& control, QSize size, QColor parentBack,
            PictureSource pictures = {});
  // Paints the look (a look outside 1..20 paints only the back colour) and
  // returns the region the face keeps on screen.
  QRegion DrawCombo(std::int32_t look, FaceState state);

 private:
  using Colour = std::uint32_t;

  // Drawing on the face, colours as values (desktop colour codes allowed).
  void Box(int x1, int y1, int x2, int y2, Colour colour);        // outline, corners inclusive
  void FilledBox(int x1, int y1, int x2, int y2, Colour colour);  // filled, corners inclusive
  void Fill(int x, int y, int w, int h, Colour colour);           // w × h pixels
  void Frame(int x, int y, int w, int h, Colour colour);          // the outline of w × h
  void FillButton(Colour colour);
  void Line(int x1, int y1, int x2, int y2, Colour colour);  // end point left out
  void Pixel(int x, int y, Colour colour);
  void Gradient(int x1, int y1, int x2, int y2, Colour first, Colour last, bool vertical);
  void BlendLines(Colour first, Colour last, int x1, int y, int x2, int count);
  void Edge(int x, int y, int w, int h, int edge);
  void CornerFrame(int x, int y, int w, int h, Colour c1, Colour c2, Colour corner);
  void Arrow(Colour colour, int offset = 1);
  void Chevron(int cx, int cy, Colour colour);
  Colour Property(ComboColour which) const { return control_.Colour(which); }
  Colour Sys(ComboColour which) const { return TranslateSysColor(Property(which)); }
  Colour ByState(Colour normal, Colour hot, Colour pressed, Colour disabled) const;
  Colour Parent() const;

  void Look1();
  void Look2();
  void Look3();
  void StyleButton3(int scheme);
  void Look4();
  void Look5();
  void Look6();
  void Look7();
  void Look8();
  void Look9();
  void Look10();
  void Look11();
  void Look12();
  void Look13And14(bool vertical);
  void Look15();
  void Look16();
  void Look17();
  void Look18();
  void Look19();
  void Look20();
  void CutCorner(Colour cut, Colour diagonal);

  QPainter& painter_;
  SComboBox& control_;
  const int sw_, sh_;
  const QColor parentBack_;
  const PictureSource pictures_;
  FaceState state_ = FaceState::Normal;
  ButtonEdges button_{};
};

}  // namespace tamsel
