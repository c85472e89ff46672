/*
 * Paints combo faces into images and reads single pixels back, then does the same with whole
 * DrawnCombo widgets. The ComboFace tests go through Paint, or call DrawCombo directly, on an
 * SComboBox that no window holds. Painting can write to the combo, as with the list frame colour
 * and look nine's back colour, so tests that need a known start build a fresh Colours for each
 * case. The DrawnCombo tests show a window, set the look or open the list, then check grabs, sizes
 * and list rows.
 */
#include "widgets/combo_face.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <array>
#include <set>
#include <tuple>

#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "combo_pointer.h"
#include "platform/look.h"
#include "widgets/colour_value.h"
#include "widgets/element_combo.h"

namespace tamsel {
namespace {

constexpr int kWidth = 120, kHeight = 22;
// The order matters: EveryLookTellsItsStatesApart uses the indexes as columns, as names and in its
// list of like pairs, with 0 normal, 1 hot, 2 pressed and 3 disabled.
constexpr FaceState kStates[] = {FaceState::Normal, FaceState::Hot, FaceState::Pressed,
                                 FaceState::Disabled};
// Handed to each face as the colour behind the control; look ten shows it where the state has no
// picture.
const QColor kParentBack(18, 52, 14);

// The result is opaque, so it compares equal to what pixel() returns for an RGB32 image.
QRgb Rgb32(std::uint32_t colour) { return ToQColor(RgbOfColour(colour)).rgb(); }

// Paints one look of the control onto a picture of the face's size.
QImage Paint(SComboBox& combo, std::int32_t look, FaceState state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  // None of the colours set in Colours is magenta, so a pixel still magenta afterwards was not
  // painted; EveryLookPaintsEveryState rests on this.
  image.fill(Qt::magenta);
  QPainter painter(&image);
  ComboFace(painter, combo, image.size(), kParentBack).DrawCombo(look, state);
  return image;
}

// A combo whose colours are all told apart.
struct Colours {
  Colours() {
    combo.SetColour(ComboColour::Backcolor, 0xFFFFFF);
    combo.SetColour(ComboColour::NormalBorderColor, 0x203040);
    combo.SetColour(ComboColour::HighLightBorderColor, 0x008000);
    combo.SetColour(ComboColour::SelectBorderColor, 0x800000);
    combo.SetColour(ComboColour::ArrowColor, 0x0000C0);
  }
  SComboBox combo;
};

TEST(ComboFace, LookOneShowsItsBorderButtonAndGlyphInEachState) {
  struct Case {
    FaceState state;
    bool enabled;
    std::uint32_t border, button, glyph;
  };
  // The lightened shades are worked out by calling LightenColor itself, so these rows pin which
  // colour is lightened and by how much, not the function's arithmetic.
  const Case cases[] = {
      {FaceState::Normal, true, 0x203040, 0x203040, 0x0000C0},
      {FaceState::Hot, true, 0x008000, LightenColor(0x008000, 185), 0x0000C0},
      {FaceState::Pressed, true, 0x800000, LightenColor(0x800000, 125), 0x0000C0},
      {FaceState::Disabled, false, LightenColor(0x203040, 41), LightenColor(0x203040, 41),
       LightenColor(0x0000C0, 123)},
      // The glyph follows Enabled, not the state painted.
      {FaceState::Normal, false, 0x203040, 0x203040, LightenColor(0x0000C0, 123)},
  };
  for (const Case& c : cases) {
    Colours s;
    s.combo.SetEnabled(c.enabled);
    const QImage face = Paint(s.combo, 1, c.state);
    // At 120 by 22 the glyph's top row is y 10, from x 109 to 115, and its tip is at x 112, y 13.
    const int w = kWidth, top = kHeight / 2 - 1;
    SCOPED_TRACE(static_cast<int>(c.state));
    EXPECT_EQ(face.pixel(0, 0), Rgb32(c.border));
    EXPECT_EQ(face.pixel(w - 1, kHeight - 1), Rgb32(c.border));
    EXPECT_EQ(face.pixel(w - 15, 5), Rgb32(c.border));   // the text area's frame
    EXPECT_EQ(face.pixel(w - 12, 3), Rgb32(c.button));   // the button block
    EXPECT_EQ(face.pixel(w - 11, top), Rgb32(c.glyph));  // the glyph's top row, 7 wide
    EXPECT_EQ(face.pixel(w - 5, top), Rgb32(c.glyph));
    EXPECT_EQ(face.pixel(w - 8, top + 3), Rgb32(c.glyph));  // its tip
    // One pixel left of the tip is already off the glyph, which shows that it narrows to a point.
    EXPECT_NE(face.pixel(w - 9, top + 3), Rgb32(c.glyph));
    EXPECT_EQ(face.pixel(20, 10), Rgb32(0xFFFFFF));  // the text area keeps the back colour
  }
}

// One combo is painted three times because the frame colour stays on it between paints. Look 1 in
// Normal leaves it at 0, Pressed puts the select border colour there, and look 2 replaces that
// with a system colour even in Normal.
TEST(ComboFace, ThePressedLookChoosesTheListFrame) {
  Colours s;
  Paint(s.combo, 1, FaceState::Normal);
  EXPECT_EQ(s.combo.ListFrameColor(), 0u);  // black until a look sets it
  Paint(s.combo, 1, FaceState::Pressed);
  EXPECT_EQ(s.combo.ListFrameColor(), 0x800000u);
  Paint(s.combo, 2, FaceState::Normal);
  EXPECT_EQ(s.combo.ListFrameColor(), kSystemColourFlag | COLOR_BTNSHADOW);
}

TEST(ComboFace, EveryLookPaintsEveryState) {
  for (std::int32_t look = 1; look <= 20; ++look) {
    for (const FaceState state : kStates) {
      // Made anew for each pass, or the back colour that look 9 leaves behind would carry over
      // into looks 10 to 20.
      Colours s;
      s.combo.SetEnabled(state != FaceState::Disabled);
      const QImage face = Paint(s.combo, look, state);
      std::set<QRgb> colours;
      for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) colours.insert(face.pixel(x, y));
      // A floor of three rejects a face filled with one or two flat colours, yet asks nothing
      // about which colours a look uses.
      EXPECT_GE(colours.size(), 3u) << "look " << look << " state " << static_cast<int>(state);
      EXPECT_FALSE(colours.contains(QColor(Qt::magenta).rgb()))
          << "look " << look << " left part of the face unpainted";
    }
  }
}

TEST(ComboFace, LookNineTakesItsBackColourForGood) {
  Colours s;
  Paint(s.combo, 9, FaceState::Normal);
  const std::uint32_t blueGrey = LightenColor(0xDEEAF0, 184);
  EXPECT_EQ(s.combo.Colour(ComboColour::Backcolor), blueGrey);
  // The text area of look 1 shows the combo's back colour at (20, 10). Blue grey there, in place
  // of the white from Colours, shows that look 9 changed the setting itself and not just its own
  // picture.
  const QImage after = Paint(s.combo, 1, FaceState::Normal);
  EXPECT_EQ(after.pixel(20, 10), Rgb32(blueGrey));
}

TEST(ComboFace, LookSevenKeepsTheChamferedRegion) {
  Colours s;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  // The returned region is the part of the face that is kept. Look 7 leaves out (0, 0) and (118,
  // 20) but keeps the middle, while look 1 returns the full rectangle. The image is not filled
  // first, since no pixel of it is read.
  const QRegion region =
      ComboFace(painter, s.combo, image.size(), kParentBack).DrawCombo(7, FaceState::Normal);
  EXPECT_FALSE(region.contains(QPoint(0, 0)));
  EXPECT_FALSE(region.contains(QPoint(kWidth - 2, kHeight - 2)));
  EXPECT_TRUE(region.contains(QPoint(kWidth / 2, kHeight / 2)));
  EXPECT_EQ(ComboFace(painter, s.combo, image.size(), kParentBack).DrawCombo(1, FaceState::Normal),
            QRegion(0, 0, kWidth, kHeight));
}

TEST(ComboFace, LookTenShowsThePlayersPictureForTheState) {
  Colours s;
  s.combo.SetPictureUser(FaceState::Hot, {"hot.bmp", 17, 18});
  // Gives the same red square whatever picture is asked for, so the result depends on whether the
  // combo has a picture for the state, and no bitmap file is needed.
  const PictureSource red = [](const ControlPicture&) {
    QPixmap picture(17, 18);
    picture.fill(Qt::red);
    return picture;
  };
  for (const FaceState state : {FaceState::Hot, FaceState::Normal}) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    ComboFace(painter, s.combo, image.size(), kParentBack, red).DrawCombo(10, state);
    const QColor expected = state == FaceState::Hot ? QColor(Qt::red) : kParentBack;
    // The pixel at (110, 11) falls inside the picture when one is drawn. Only Hot was given one,
    // so Normal must show the parent's colour there.
    EXPECT_EQ(image.pixel(kWidth - 10, kHeight / 2), expected.rgb());
  }
}

TEST(DrawnCombo, LookTwoShowsThePressAsAFlashWhileTheListStaysOpen) {
  QWidget window;
  window.resize(240, 200);
  DrawnCombo combo(&window, "list", DesignSettings{});
  combo.setGeometry(10, 10, 160, 21);
  combo.control().AddItem("Seed");
  combo.control().SetAppearanceCombo(2);
  window.show();
  testing::OpenList(combo);
  // Has to be grabbed before the flash is ended, because the last check compares the face after
  // the flash with this one.
  const QImage pressed = combo.grab().toImage();
  // The flash ends by the clock; here it is ended at once, before the
  // offscreen desktop hands the focus to the list and closes it.
  combo.control().EndPressFlash();
  EXPECT_EQ(combo.control().Face(), FaceState::Normal);
  EXPECT_NE(combo.ListWindow(), nullptr);
  EXPECT_NE(combo.grab().toImage(), pressed);
}

TEST(DrawnCombo, TheFaceGrowsToItsLeastSize) {
  struct Case {
    std::int32_t look;
    QSize placed, shown;
  };
  // 300 twips are 20 pixels, look 12's 310 need 21; 570 twips are 38 pixels.
  const Case cases[] = {
      {1, {30, 15}, {38, 20}}, {12, {100, 20}, {100, 21}}, {1, {100, 24}, {100, 24}}};
  for (const Case& c : cases) {
    QWidget window;
    DrawnCombo combo(&window, "combo", DesignSettings{});
    window.show();
    // Set before the resize, since the least height depends on the look. Each side grows on its
    // own: look 12 placed at 100 by 20 gains one pixel of height and keeps its width.
    combo.control().SetAppearanceCombo(c.look);
    combo.resize(c.placed);
    EXPECT_EQ(combo.size(), c.shown) << "look " << c.look;
  }
}

TEST(DrawnCombo, TheGameChoosersPaintLookOneInTheirColours) {
  for (const ComboLook& look : {kListLook, ComboLook{0x4000, 0x808080, 2}}) {
    QWidget window;
    DrawnCombo combo(&window, "list", ChooserDesign(look));
    combo.setGeometry(0, 0, 160, 21);
    window.show();
    const QImage face = combo.grab().toImage();
    EXPECT_EQ(combo.control().AppearanceCombo(), 1);
    EXPECT_EQ(face.pixel(0, 0), Rgb32(look.normalBorder));
    EXPECT_EQ(face.pixel(160 - 12, 3), Rgb32(look.normalBorder));
    // In a face 21 high the glyph starts at y 21 / 2 - 1 = 9, so its tip, three rows down, is the
    // pixel at (152, 12).
    EXPECT_EQ(face.pixel(160 - 8, 21 / 2 + 2), Rgb32(0x8000));  // the green glyph
  }
}

TEST(DrawnCombo, ListRowsShowTheirPicturesGreyedWhenDisabled) {
  QWidget window;
  window.resize(240, 200);
  DrawnCombo combo(&window, "list", DesignSettings{});
  combo.setGeometry(10, 10, 160, 21);
  // Both pictured rows get the same red square, so a pixel in the second row that is not red comes
  // from the row being disabled.
  combo.SetPictureSource([](const ControlPicture&) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    return red;
  });
  ComboItem pictured;
  pictured.ImageItem = {"red.bmp", 16, 16};
  combo.control().AddItem("Red", pictured);
  pictured.EnabledItem = false;
  combo.control().AddItem("Grey", pictured);
  // No check reads this row; it can be seen in the saved picture.
  combo.control().AddItem("Bare & plain");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::kPatienceMs));
  QWidget* list = testing::OpenList(combo);
  ASSERT_NE(list, nullptr);
  const QImage rows = list->grab().toImage();
  // Rows are 20 pixels high, so y 11 in the first row and y 31 in the second are the same spot
  // within their pictures.
  EXPECT_EQ(rows.pixel(12, 3 + 8), QColor(Qt::red).rgb());
  EXPECT_NE(rows.pixel(12, 20 + 3 + 8), QColor(Qt::red).rgb());
  EXPECT_EQ(rows.pixel(0, 0), Rgb32(combo.control().Colour(ComboColour::SelectBorderColor)));
  testing::SaveSnapshotWithList(window, combo, "drawn_combo_pictures");
}

// All twenty looks in the four states, on the game's panel green: each state a look
// draws shows as a face of its own. With TAMSEL_SNAPSHOTS set the sheet is saved too.
TEST(ComboFace, EveryLookTellsItsStatesApart) {
  // The states a look's design draws alike: it has no hot face, or no pressed one.
  const std::set<std::tuple<std::int32_t, int, int>> alike{
      {2, 0, 1}, {5, 0, 1}, {8, 0, 2}, {12, 1, 2}, {15, 0, 2}};
  // The sheet comes to 56 + 4 * 132 = 584 pixels wide and 20 + 20 * 30 = 620 high; look 3, for
  // example, starts at y 20 + 2 * 30 = 80.
  constexpr int kCellWidth = kWidth + 12, kCellHeight = kHeight + 8, kLabel = 56;
  QImage sheet(kLabel + 4 * kCellWidth, 20 + 20 * kCellHeight, QImage::Format_RGB32);
  sheet.fill(kParentBack);
  QPainter painter(&sheet);
  painter.setPen(kCream);
  const char* names[] = {"normal", "hot", "pressed", "disabled"};
  for (int column = 0; column < 4; ++column)
    painter.drawText(kLabel + column * kCellWidth, 14, names[column]);
  for (std::int32_t look = 1; look <= 20; ++look) {
    const int y = 20 + (look - 1) * kCellHeight;
    painter.setPen(kCream);
    painter.drawText(4, y + 15, QString("look %1").arg(look));
    std::array<QImage, 4> faces;
    for (int column = 0; column < 4; ++column) {
      Colours s;
      s.combo.SetEnabled(kStates[column] != FaceState::Disabled);
      faces[column] = Paint(s.combo, look, kStates[column]);
      painter.drawImage(kLabel + column * kCellWidth, y, faces[column]);
    }
    // Visits each pair once with the smaller index first, so an entry in the list of like pairs
    // must be written that way round to match. The check works in both directions: {8, 0, 2}
    // demands that look 8 paints Normal and Pressed identically, and a pair that is not listed
    // must differ in at least one pixel.
    for (int one = 0; one < 4; ++one)
      for (int other = one + 1; other < 4; ++other)
        EXPECT_EQ(faces[one] == faces[other], alike.contains({look, one, other}))
            << "look " << look << ", " << names[one] << " and " << names[other];
  }
  painter.end();
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(sheet));
  // Sized to the sheet so that the grab in SaveSnapshot takes in all of it.
  shown.resize(sheet.size());
  testing::SaveSnapshot(shown, "combo_looks");
}

}  // namespace
}  // namespace tamsel
