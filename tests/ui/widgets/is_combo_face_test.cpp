#include "widgets/spare/is_combo_face.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <vector>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/contrast.h"
#include "../support/drawn_texts.h"
#include "../support/snapshot.h"
#include "platform/look.h"
#include "widgets/colour_maths.h"
#include "widgets/control_painting.h"
#include "widgets/spare/drawn_is_combo.h"

namespace tamsel {
namespace {

// 21 pixels high puts a 17-pixel drop button at (102, 2).
constexpr int kComboWidth = 120, kComboHeight = 21, kButtonLeft = kComboWidth - 18, kButtonTop = 2;

// A colour written &HBBGGRR, red in the low byte.
QRgb BgrRgb(std::uint32_t colour) {
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QImage Paint(const ISCombo& combo) {
  QImage image(kComboWidth, kComboHeight, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  IsComboFace(painter, combo, image.size()).DrawCombo();
  return image;
}

// The four states as the pointer, the drop button and Enabled bring them about.
void Normal(ISCombo&) {}
void Hot(ISCombo& combo) { combo.HoverTick(true); }
void Pressed(ISCombo& combo) { combo.ButtonPress(1); }
void Disabled(ISCombo& combo) { combo.SetEnabled(false); }
const std::function<void(ISCombo&)> kComboStates[] = {Normal, Hot, Pressed, Disabled};

struct ComboInState {
  ComboInState(std::int32_t look, int state) {
    combo.Resize(kComboWidth, kComboHeight);
    combo.SetStyle(look);
    kComboStates[state](combo);
  }
  QRgb Button(int x, int y) const { return Paint(combo).pixel(kButtonLeft + x, kButtonTop + y); }
  ISCombo combo{"ISCombo1"};
};

TEST(IsComboFace, TheWindowsXpButtonIsAGradientFromItsBaseColour) {
  ComboInState s(3, ISCombo::Normal);
  // base = &HFF8D6F + 48 = &HFFBD9F; row 9 is 8 rows up, lightened by 8 * 25 / 17 = 11.76.
  for (const int x : {0, 3, 12}) EXPECT_EQ(s.Button(x, 9), BgrRgb(0xFFC9AB)) << x;
  EXPECT_EQ(s.Button(5, 0), BgrRgb(0xFFD0B2));   // the top frame line, base + 19
  EXPECT_EQ(s.Button(5, 16), BgrRgb(0xBF7D5F));  // the bottom one, base - 64
  EXPECT_EQ(s.Button(0, 0), BgrRgb(0xFFFFFF));   // the corner takes Backcolor
  EXPECT_EQ(s.Button(3, 6), BgrRgb(0x000000));   // the chevron's left arm at (cx - 5, cy - 2)
  EXPECT_EQ(Paint(s.combo).pixel(0, 0), BgrRgb(0xB99D7F));  // the face's border
}

TEST(IsComboFace, EachLookShowsItsStates) {
  struct Case {
    std::int32_t look;
    int state;
    int x, y;  // on the drop button
    std::uint32_t colour;
  };
  const Case cases[] = {
      // The arrow's middle row sits at cy = 8, half of 17 rounded to even.
      {0, ISCombo::Normal, 5, 8, 0x000000},
      {0, ISCombo::Normal, 4, 8, GetSysColor(COLOR_BTNFACE)},
      {2, ISCombo::Hot, 1, 1, 0xC08080},      // filled with MSOXPColor
      {2, ISCombo::Hot, 5, 8, 0xFFFFFF},      // and a white arrow
      {2, ISCombo::Pressed, 1, 1, 0x800000},  // MSOXPHoverColor
      {2, ISCombo::Disabled, 5, 8, 0xFFFFFF},
      {1, ISCombo::Normal, 0, 5, 0xFFFFFF},  // outlined in Backcolor
      {1, ISCombo::Disabled, 5, 5, GetSysColor(COLOR_BTNFACE)},
      {1, ISCombo::Hot, 5, 5, GetSysColor(COLOR_BTNFACE)},  // the face's HoverColor stays off it
      // Pressed, the gradient darkens from base = &HFF9D7F + 48 and the frame turns dark.
      {3, ISCombo::Pressed, 12, 9, OffsetColor(0xFFCDAF, -12)},
      {3, ISCombo::Pressed, 0, 5, OffsetColor(0xFFCDAF, -64)},
      {3, ISCombo::Disabled, 0, 0, 0xFCEEE6},
      {3, ISCombo::Disabled, 1, 16, OffsetColor(GetSysColor(COLOR_BTNFACE), -64)},
      // An unknown look leaves the button plain.
      {5, ISCombo::Hot, 5, 8, GetSysColor(COLOR_BTNFACE)},
  };
  for (const Case& c : cases) {
    ComboInState s(c.look, c.state);
    EXPECT_EQ(s.Button(c.x, c.y), BgrRgb(c.colour)) << "look " << c.look << " state " << c.state;
  }
}

TEST(IsComboFace, AFocusedControlPaintsHotInEveryLook) {
  for (std::int32_t look = 0; look <= 3; ++look) {
    ComboInState hot(look, ISCombo::Hot), normal(look, ISCombo::Normal);
    ComboInState focused(look, ISCombo::Normal);
    focused.combo.GotFocus();
    // The second hover tick drops the pointer's hot state; the focus keeps the look.
    focused.combo.HoverTick(true);
    focused.combo.HoverTick(true);
    ASSERT_EQ(focused.combo.lookState(), ISCombo::Normal);
    EXPECT_EQ(Paint(focused.combo), Paint(hot.combo)) << "look " << look;
    if (look > 0) {
      EXPECT_NE(Paint(focused.combo), Paint(normal.combo)) << "look " << look;
    }
    focused.combo.Repaint();
    // The Windows XP look inks the text by the pointer alone.
    const std::uint32_t ink = look == 3 ? 0 : 0x80000;
    EXPECT_EQ(focused.combo.txtText().foreColour, ink) << "look " << look;
  }
}

// The four looks in their four states, on real controls with a picture and a text:
// each state shows as a face of its own, the text stands out 4.5 : 1 from what lies
// under it and, disabled, is greyed in the classic system colours yet still there.
// With TAMSEL_SNAPSHOTS set the sheet is saved too.
TEST(IsComboFace, EveryLookTellsItsStatesApartAndShowsItsText) {
  QTemporaryDir data;
  const Folders folders{testing::GameAssets(), data.path().toStdString()};
  constexpr int kCellWidth = 140, kCellHeight = 30, kLabel = 56;
  QImage sheet(kLabel + 4 * kCellWidth, 20 + 4 * kCellHeight, QImage::Format_RGB32);
  sheet.fill(QColor(18, 52, 14));
  QPainter painter(&sheet);
  painter.setPen(kCream);
  const char* names[] = {"normal", "hot", "pressed", "disabled"};
  for (int column = 0; column < 4; ++column)
    painter.drawText(kLabel + column * kCellWidth, 14, names[column]);
  QWidget window;
  for (std::int32_t look = 0; look <= 3; ++look) {
    const int y = 20 + look * kCellHeight;
    painter.setPen(kCream);
    painter.drawText(4, y + 15, QString("look %1").arg(look));
    std::array<QImage, 4> faces;
    std::array<double, 4> standOut{};
    for (int column = 0; column < 4; ++column) {
      DrawnISCombo combo(&window, folders, "Apple");
      combo.control().Resize(kComboWidth, kComboHeight);
      combo.control().SetIcon(ControlPictureOf(folders, "\\images\\female.bmp"));
      combo.control().SetStyle(look);
      kComboStates[column](combo.control());
      combo.Follow();
      faces[column] = combo.grab().toImage();
      painter.drawImage(kLabel + column * kCellWidth, y, faces[column]);
      const std::vector<testing::DrawnText> texts = testing::MeasureTexts(combo);
      ASSERT_EQ(texts.size(), 1u) << "look " << look << " " << names[column];
      EXPECT_EQ(texts[0].text, "Apple");
      standOut[column] = texts[0].contrast;
    }
    for (int column = 0; column < 3; ++column)
      EXPECT_GE(standOut[column], testing::kTextContrast)
          << "look " << look << " " << names[column];
    EXPECT_LT(standOut[3], standOut[0]) << "look " << look << ": the disabled text is greyed";
    for (int one = 0; one < 4; ++one)
      for (int other = one + 1; other < 4; ++other)
        EXPECT_NE(faces[one], faces[other])
            << "look " << look << ", " << names[one] << " and " << names[other];
  }
  painter.end();
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(sheet));
  shown.resize(sheet.size());
  testing::SaveSnapshot(shown, "is_combo_looks");
}

}  // namespace
}  // namespace tamsel
