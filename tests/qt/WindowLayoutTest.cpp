#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSizeGrip>
#include <QTabBar>
#include <QTabWidget>
#include <string>

#include "ProgramFixture.h"
#include "qt/CellWidget.h"
#include "qt/MainWindow.h"
#include "qt/PaneWidget.h"
#include "qt/TitleBar.h"
#include "shell/UnitMain.h"

namespace {

class WindowLayoutTest : public TProgramFixture {
 protected:
  WindowLayoutTest() {
    Window().resize(TMainWindow::MinimumClientWidth, Window().height());
    QApplication::processEvents();
  }

  // Where the named widget lies in the window's client area, or in another named widget.
  QRect PlaceOf(const char* name, const char* within = nullptr) {
    QWidget& widget = Widget(name);
    QWidget* reference = within == nullptr ? &Window() : &Widget(within);
    return {widget.mapTo(reference, QPoint()), widget.size()};
  }
};

// The client area holds, under the menu bar and inside a 4-pixel margin, the toolbar, the
// digit panels beside the page control, and the status bar, with no strip left over.
TEST_F(WindowLayoutTest, BarsAndPanelsFillTheClientAreaWithNoStripLeft) {
  const int top = Window().menuBar()->geometry().bottom() + 1;
  EXPECT_EQ(Window().width(), 692);
  EXPECT_EQ(Window().height(), top + 4 + 19 + 347 + 19 + 4);

  const struct {
    const char* Name;
    QRect Place;
  } bands[] = {
      {"ToolBarMain", {4, top + 4, 684, 19}},       {"PanelMain", {4, top + 23, 684, 347}},
      {"PanelDigitsMain", {4, top + 23, 424, 347}}, {"PageControlMemo", {428, top + 23, 260, 347}},
      {"StatusBarMain", {4, top + 370, 684, 19}},
  };
  for (const auto& band : bands) EXPECT_EQ(PlaceOf(band.Name), band.Place) << band.Name;
  EXPECT_EQ(PlaceOf("PanelDec").bottom() + 1, PlaceOf("StatusBarMain").top());

  const QTabBar* tabs = dynamic_cast<QTabWidget&>(Widget("PageControlMemo")).tabBar();
  ASSERT_EQ(tabs->count(), 5);
  for (int tab = 0; tab < 2; ++tab) EXPECT_EQ(tabs->tabRect(tab).width(), 60) << tab;
  for (int tab = 2; tab < 5; ++tab)
    EXPECT_GE(tabs->tabRect(tab).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)))
        << "the caption of tab " << tab << " is not cut";
  EXPECT_LE(tabs->tabRect(3).right(), 260) << "the fields tab fits beside the others";
  EXPECT_TRUE(tabs->usesScrollButtons()) << "the peripherals tab is reached at the least width";
}

// Each control at its place in its parent, as the layout draws them.
TEST_F(WindowLayoutTest, ControlsSitWhereTheLayoutPutsThem) {
  const struct {
    const char* Name;
    const char* Within;
    QRect Place;
  } controls[] = {
      {"PanelBits", "PanelDigitsMain", {0, 3, 424, 108}},
      {"PanelHex", "PanelDigitsMain", {0, 115, 424, 72}},
      {"PanelOct", "PanelDigitsMain", {0, 191, 424, 76}},
      {"PanelDec", "PanelDigitsMain", {0, 271, 424, 76}},
      {"PanelBitsTitle", "PanelBits", {2, 2, 420, 24}},
      {"PanelDecTitle", "PanelDec", {2, 2, 420, 24}},
      {"PanelBitValue", "PanelBitsTitle", {136, 3, 271, 16}},
      {"PanelOctValue", "PanelOctTitle", {136, 3, 271, 16}},
      {"EditDec", "PanelDec", {136, 35, 273, 29}},
      {"PanelBitsHigh", "PanelBits", {2, 26, 420, 39}},
      {"PanelBitsLow", "PanelBits", {2, 65, 420, 34}},
      {"Bit63", "PanelBitsHigh", {6, 9, 11, 23}},
      {"Bit32", "PanelBitsHigh", {394, 9, 14, 23}},
      {"Bit18", "PanelBitsLow", {166, 5, 12, 23}},
      {"Bit0", "PanelBitsLow", {394, 5, 11, 23}},
      {"BinSpacer6", "PanelBitsHigh", {99, 8, 9, 19}},
      {"BinSpacer1", "PanelBitsLow", {305, 3, 10, 19}},
      {"Hex15", "PanelHex", {8, 37, 14, 27}},
      {"HexSpacer7", "PanelHex", {38, 36, 11, 27}},
      {"hex3", "PanelHex", {254, 37, 14, 27}},
      {"Oct21", "PanelOct", {8, 37, 14, 27}},
      {"Oct0", "PanelOct", {394, 37, 14, 27}},
      {"Btn64Bit", "ToolBarMain", {0, 0, 25, 19}},
      {"ToolbarSpacer1", "ToolBarMain", {125, 0, 10, 19}},
      {"BtnSigned", "ToolBarMain", {160, 0, 25, 19}},
      {"BtnSetBits", "ToolBarMain", {220, 0, 25, 19}},
      {"BtnDecOutput", "ToolBarMain", {305, 0, 25, 19}},
  };
  for (const auto& control : controls)
    EXPECT_EQ(PlaceOf(control.Name, control.Within), control.Place) << control.Name;
}

// The pages: the log under its 24-pixel title, the notes above a 7-pixel strip, each inside a
// 5-pixel margin; the status pane as wide as its text, with the size grip at the far right.
TEST_F(WindowLayoutTest, PagesAndStatusBarKeepTheirMarginsAndStrips) {
  const QRect output = Widget("TabSheetOtputMemo").rect();
  EXPECT_EQ(PlaceOf("PanelSumTitle", "TabSheetOtputMemo"), QRect(5, 5, output.width() - 10, 24));
  EXPECT_EQ(PlaceOf("MemoOut", "TabSheetOtputMemo"),
            QRect(5, 29, output.width() - 10, output.height() - 34));

  Form().PageControlMemo.SetActivePageIndex(1);
  QApplication::processEvents();
  const QRect notes = Widget("TabSheetNotes").rect();
  EXPECT_EQ(PlaceOf("MemoNotes", "TabSheetNotes"),
            QRect(5, 5, notes.width() - 10, notes.height() - 10 - 7));

  auto& status = dynamic_cast<TPaneWidget&>(Widget("StatusPaneMain"));
  ASSERT_FALSE(status.Text().isEmpty());
  EXPECT_EQ(status.x(), 0);
  EXPECT_GE(status.width(), status.fontMetrics().horizontalAdvance(status.Text()));
  EXPECT_LE(status.width(), status.fontMetrics().horizontalAdvance(status.Text()) + 10);
  const auto* grip = Widget("StatusBarMain").findChild<QSizeGrip*>();
  ASSERT_NE(grip, nullptr);
  EXPECT_EQ(grip->geometry().right(), Widget("StatusBarMain").width() - 1);
}

TEST_F(WindowLayoutTest, TitleBarsShowTheirCaptionsInTheModelsColours) {
  EXPECT_EQ(Window().windowTitle(), "Quorvel");
  auto& bits = dynamic_cast<TTitleBar&>(Widget("PanelBitsTitle"));
  auto& sum = dynamic_cast<TTitleBar&>(Widget("PanelSumTitle"));
  EXPECT_EQ(bits.Text(), " Base 2 - Binary");
  EXPECT_EQ(bits.TextColor(), QColor(Qt::white));
  EXPECT_EQ(sum.TextColor(), QColor(Qt::yellow));
  EXPECT_EQ(bits.font().pixelSize(), 11);
  // The gradient runs from medium grey at the left to a darker grey at the right.
  const QImage image = bits.grab().toImage();
  const QColor left = image.pixelColor(0, image.height() - 1);
  const QColor right = image.pixelColor(image.width() - 1, image.height() - 1);
  EXPECT_EQ(left, QColor(160, 160, 164));
  EXPECT_LT(right.value(), left.value());
}

// The memos' fonts are realised by faces of the right kind, whatever this machine has.
TEST_F(WindowLayoutTest, MemoFontsAreOfTheirKind) {
  EXPECT_TRUE(QFontInfo(Widget("MemoOut").font()).fixedPitch());
  EXPECT_EQ(Widget("MemoOut").font().pixelSize(), 11);
  EXPECT_FALSE(QFontInfo(Widget("MemoNotes").font()).fixedPitch());
  EXPECT_EQ(Widget("MemoNotes").font().pixelSize(), 11);
}

TEST_F(WindowLayoutTest, ModelWidthIsTheOuterWidthOfTheWindow) {
  const struct {
    int Saved;
    int Client;
  } cases[] = {{700, 692}, {900, 892}, {640, 692}};
  for (const auto& sizes : cases) {
    Form().Width = sizes.Saved;
    Window().ShowModelGeometry();
    QApplication::processEvents();
    EXPECT_EQ(Window().width(), sizes.Client) << sizes.Saved;
    EXPECT_EQ(Window().height(), Window().ClientHeight()) << sizes.Saved;
  }
}

}  // namespace
