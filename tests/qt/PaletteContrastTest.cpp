/*
 * Measures whether the window's texts stand out from their grounds under light, dark and
 * high-contrast palettes, and whether the colours follow a palette change at run time. Use
 * installs an application palette, Pairs then collects text and ground colours from the live
 * widgets and the colour functions, and Contrast gives the ratio to judge. The palette is shared
 * by the whole application, so the fixture puts the original back when it is destroyed.
 */
#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "qt/CellWidget.h"
#include "qt/NumberHighlighter.h"
#include "qt/QtColors.h"
#include "qt/TitleBar.h"
#include "shell/UnitMain.h"

namespace {

// WCAG 2.x relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  // Turns an sRGB channel into linear light, with a straight line near black and a power curve
  // above it. 0 gives 0 and 255 gives 1, and as the three weights add up to 1, luminance also runs
  // from 0 to 1.
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  // The 0.05 keeps the division defined for black: white on black gives 1.05 / 0.05 = 21, and
  // equal colours give 1. The order of the arguments does not matter.
  return (lighter + 0.05) / (darker + 0.05);
}

QPalette DarkPalette() {
  // Qt derives the other roles from this one button colour; the lines below replace those that
  // need a value of their own.
  QPalette dark(QColor(53, 53, 53));
  dark.setColor(QPalette::Base, QColor(35, 38, 41));
  dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
  dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
  // Left at Qt's pale yellow and black, as a dark desktop theme often leaves them.
  dark.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  dark.setColor(QPalette::ToolTipText, Qt::black);
  return dark;
}

QPalette HighContrastPalette() {
  QPalette contrast(Qt::black);
  // These are the three text roles that Pairs reads from widget palettes.
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    contrast.setColor(role, Qt::white);
  contrast.setColor(QPalette::Base, Qt::black);
  contrast.setColor(QPalette::Highlight, QColor(26, 235, 255));
  contrast.setColor(QPalette::HighlightedText, Qt::black);
  contrast.setColor(QPalette::ToolTipBase, Qt::black);
  contrast.setColor(QPalette::ToolTipText, Qt::yellow);
  return contrast;
}

// What names the pair in a failure message. The colours are held by value, so a pair keeps what
// was shown when it was collected even if the palette changes later.
struct TTextOnGround {
  std::string What;
  QColor Text;
  QColor Ground;
  // The layout fixes these colours under a light palette, where they stay as they were.
  bool FixedWhenLight = false;
};

class PaletteContrastTest : public TProgramFixture {
 protected:
  // Without this, later tests in the same process would start under the palette this one chose
  // last.
  ~PaletteContrastTest() override { QApplication::setPalette(Original_); }

  void Use(const QPalette& palette) {
    QApplication::setPalette(palette);
    // Lets pending events run, so that the widgets have taken up the new palette before a test
    // reads their colours.
    QApplication::processEvents();
  }

  // Every caption and its ground as the window shows them now, the red marks included.
  std::vector<TTextOnGround> Pairs() {
    std::vector<TTextOnGround> pairs;
    const QColor face = FillColour(clBtnFace);
    for (const char* cell : {"Bit0", "Hex0", "Oct0"})
      pairs.push_back({cell, Cell(cell).TextColor(), face});
    // Red is set on the form's bit directly, with no pointer involved, and black is put back so
    // that later reads see the normal colour.
    Form().Bit(0).SetFontColor(clRed);
    pairs.push_back({"hovered bit", Cell("Bit0").TextColor(), face, true});
    Form().Bit(0).SetFontColor(clBlack);
    const auto roles = [&](const char* name, QPalette::ColorRole text, QPalette::ColorRole ground,
                           bool fixed = false) {
      // The palette is read afresh on each call, which lets EditDec be listed twice, once in black
      // and once in red.
      const QPalette shown = Widget(name).palette();
      pairs.push_back({name, shown.color(text), shown.color(ground), fixed});
    };
    roles("EditDec", QPalette::Text, QPalette::Base);
    Form().EditDec.SetFontColor(clRed);
    roles("EditDec", QPalette::Text, QPalette::Base, true);
    Form().EditDec.SetFontColor(clBlack);
    roles("PanelBitValue", QPalette::WindowText, QPalette::Window);
    for (const char* title : {"PanelHexTitle", "PanelDecTitle", "PanelSumTitle"})
      pairs.push_back({title, qobject_cast<TTitleBar*>(&Widget(title))->TextColor(),
                       FillColour(clMedGray), true});
    // TextOnFill chooses the text colour to go with the fill, so these pairs are not exempt and
    // must reach the limit under a light palette too.
    for (const TColor fill : {clBtnFace, clInfoBk, clRed})
      pairs.push_back({"pane", TextOnFill(fill), FillColour(fill)});
    for (const char* memo : {"MemoOut", "MemoNotes"}) {
      roles(memo, QPalette::Text, QPalette::Base);
      pairs.push_back({"numbers", TNumberHighlighter::NumberColor(),
                       Widget(memo).palette().color(QPalette::Base)});
    }
    // Built from the colour functions, so no mark has to be made in the log. Pure red on white has
    // a ratio of 1.05 / 0.2626, about 4.0, so under a light palette this pair needs its exemption.
    pairs.push_back({"log mark", TextColour(clRed), FillColour(clWhite), true});
    roles("MainMenu", QPalette::ButtonText, QPalette::Button);
    roles("MainMenu", QPalette::WindowText, QPalette::Window);
    return pairs;
  }

 private:
  // Read while the fixture is constructed, before a test body can call Use.
  const QPalette Original_ = QApplication::palette();
};

TEST_F(PaletteContrastTest, EveryTextIsReadableUnderDarkAndHighContrastPalettes) {
  for (const auto& [name, palette] :
       {std::pair{"dark", DarkPalette()}, std::pair{"high contrast", HighContrastPalette()}}) {
    SCOPED_TRACE(name);
    Use(palette);
    // 4.5 is the WCAG AA minimum for text of normal size. FixedWhenLight is not looked at here, so
    // the red texts and the titles have to reach it as well.
    for (const TTextOnGround& pair : Pairs())
      EXPECT_GE(Contrast(pair.Text, pair.Ground), 4.5)
          << pair.What << ": " << pair.Text.name().toStdString() << " on "
          << pair.Ground.name().toStdString();
  }
}

// Under a light palette the window keeps the colours the layout gives it; every text whose
// colour it leaves to the palette is readable.
TEST_F(PaletteContrastTest, ALightPaletteKeepsTheLayoutsColours) {
  // A default-constructed palette sets no role itself, so the application goes back to its
  // standard palette, which the checks below take to be light.
  Use(QPalette());
  for (const TTextOnGround& pair : Pairs())
    EXPECT_TRUE(pair.FixedWhenLight || Contrast(pair.Text, pair.Ground) >= 4.5) << pair.What;
  EXPECT_EQ(Cell("Bit0").TextColor(), QColor(Qt::black));
  Form().Bit(0).SetFontColor(clRed);
  EXPECT_EQ(Cell("Bit0").TextColor(), QColor(Qt::red));
  EXPECT_EQ(TNumberHighlighter::NumberColor(), QColor(Qt::blue));
  EXPECT_EQ(FillColour(clMedGray), QColor(0xA0, 0xA0, 0xA4));
  EXPECT_EQ(qobject_cast<TTitleBar*>(&Widget("PanelDecTitle"))->TextColor(), QColor(Qt::yellow));
  EXPECT_EQ(FillColour(clWhite), QColor(Qt::white));
  EXPECT_EQ(FillColour(clInfoBk), QApplication::palette().color(QPalette::ToolTipBase));
}

// A palette chosen while the program runs reaches the digits, the read-outs, the log and its
// numbers at once, and back again.
TEST_F(PaletteContrastTest, FollowsAPaletteChangeWhileRunning) {
  auto& log = dynamic_cast<QPlainTextEdit&>(Widget("MemoOut"));
  // Gives the foreground of the first format range found in the log's line layouts, or an invalid
  // colour when no line has one.
  const auto numberColourInLog = [&] {
    for (QTextBlock line = log.document()->firstBlock(); line.isValid(); line = line.next())
      if (line.layout() != nullptr && !line.layout()->formats().isEmpty())
        return line.layout()->formats().constFirst().format.foreground().color();
    return QColor();
  };
  // Taken before the first change, as the reference for both the switch to dark and the way back.
  const QColor lightNumbers = numberColourInLog();
  Use(DarkPalette());
  EXPECT_EQ(Cell("Bit0").TextColor(), QApplication::palette().color(QPalette::WindowText));
  EXPECT_EQ(log.palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  // The dark palette's Base (35, 38, 41) differs from its button colour (53, 53, 53), so this
  // shows that the read-out is grounded on the button face and not on Base.
  EXPECT_EQ(Widget("EditDec").palette().color(QPalette::Base), FillColour(clBtnFace));
  EXPECT_NE(numberColourInLog(), lightNumbers);
  EXPECT_EQ(numberColourInLog(), TNumberHighlighter::NumberColor());

  Use(QPalette());
  EXPECT_EQ(Cell("Bit0").TextColor(), QColor(Qt::black));
  EXPECT_EQ(numberColourInLog(), lightNumbers);
  EXPECT_EQ(Widget("EditDec").palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Button));
}

}  // namespace
