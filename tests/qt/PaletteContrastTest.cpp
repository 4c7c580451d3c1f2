#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "fields/LayoutFolder.h"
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
  PaletteContrastTest() {
    // A layout whose table has a gap, a field above the width and a line with a problem.
    SetWidth(32);
    TLayoutFolder(Form().App().DataPath->Path())
        .Write(QStringLiteral("Ctl"), "EN 0\nMODE 6..4\nTOP 63\nBAD 9..12\n");
    Form().TableFields.OnChoose(QStringLiteral("Ctl"));
    // Laid out once in the first palette, as for a user who changes the desktop's theme later.
    ShowPage(TFormMain::FieldsPage);
    ShowPage(0);
  }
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
    Form().Bit(0).SetFontColor(clRed);
    pairs.push_back({"hovered bit", Cell("Bit0").TextColor(), face, true});
    Form().Bit(0).SetFontColor(clBlack);
    const auto roles = [&](const char* name, QPalette::ColorRole text, QPalette::ColorRole ground,
                           bool fixed = false) {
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
    for (const TColor fill : {clBtnFace, clInfoBk, clRed})
      pairs.push_back({"pane", TextOnFill(fill), FillColour(fill)});
    for (const char* memo : {"MemoOut", "MemoNotes"}) {
      roles(memo, QPalette::Text, QPalette::Base);
      pairs.push_back({"numbers", TNumberHighlighter::NumberColor(),
                       Widget(memo).palette().color(QPalette::Base)});
    }
    pairs.push_back({"log mark", TextColour(clRed), FillColour(clWhite), true});
    roles("MainMenu", QPalette::ButtonText, QPalette::Button);
    roles("MainMenu", QPalette::WindowText, QPalette::Window);
    ReadingsPairs(pairs);
    FieldsPairs(pairs);
    return pairs;
  }

  void ShowPage(int page) {
    Form().PageControlMemo.SetActivePageIndex(page);
    QApplication::processEvents();
  }

  // Each run of text on the readings page, labels and values, on the page's ground.
  void ReadingsPairs(std::vector<TTextOnGround>& pairs) {
    ShowPage(TFormMain::ReadingsPage);
    auto& readings = dynamic_cast<QTextEdit&>(Widget("ListReadings"));
    const QColor ground = readings.palette().color(QPalette::Base);
    const QColor text = readings.palette().color(QPalette::Text);
    int runs = 0;
    for (QTextBlock block = readings.document()->begin(); block.isValid(); block = block.next())
      for (auto run = block.begin(); !run.atEnd(); ++run) {
        const QTextCharFormat format = run.fragment().charFormat();
        pairs.push_back(
            {"reading " + run.fragment().text().toStdString(),
             format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : text,
             ground});
        ++runs;
      }
    EXPECT_GT(runs, 10) << "the readings page shows its lines";
  }

  // Every cell of the fields table, the gap and the cut field's included, the problems above
  // it, and a problem line marked in the editor.
  void FieldsPairs(std::vector<TTextOnGround>& pairs) {
    ShowPage(TFormMain::FieldsPage);
    auto& grid = dynamic_cast<QTableWidget&>(Widget("FieldGrid"));
    EXPECT_GT(grid.rowCount(), 3);
    for (int row = 0; row < grid.rowCount(); ++row)
      for (int column = 0; column < grid.columnCount(); ++column) {
        const QTableWidgetItem* item = grid.item(row, column);
        const QBrush text = item->foreground();
        const QBrush ground = item->background();
        pairs.push_back(
            {"field " + item->text().toStdString(),
             text.style() == Qt::NoBrush ? grid.palette().color(QPalette::Text) : text.color(),
             ground.style() == Qt::NoBrush ? grid.palette().color(QPalette::Base)
                                           : ground.color()});
      }
    auto& problems = dynamic_cast<QLabel&>(Widget("FieldProblems"));
    EXPECT_FALSE(problems.text().isEmpty());
    pairs.push_back({"field problems", problems.palette().color(QPalette::WindowText),
                     problems.palette().color(QPalette::Window)});
    Form().TableFields.OnEdit();
    QApplication::processEvents();
    auto& editor = dynamic_cast<QPlainTextEdit&>(Widget("FieldText"));
    EXPECT_FALSE(editor.extraSelections().isEmpty()) << "the problem line is marked";
    for (const QTextEdit::ExtraSelection& mark : editor.extraSelections())
      pairs.push_back({"problem line", editor.palette().color(QPalette::Text),
                       mark.format.background().color()});
    Form().TableFields.OnCancelEdit();
    ShowPage(0);
  }

 private:
  // Read while the fixture is constructed, before a test body can call Use.
  const QPalette Original_ = QApplication::palette();
};

// Every page, in the palettes a desktop may give: the light one of the layout, a dark one and a
// high-contrast one.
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
