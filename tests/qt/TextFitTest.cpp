#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "qt/CellWidget.h"
#include "qt/MainWindow.h"
#include "qt/PaneWidget.h"
#include "shell/UnitMain.h"

// The layout is drawn in pixels for fonts of known widths. Whatever faces stand in for them
// here, no text the window shows may be cut: every read-out the model can produce fits inside
// its panel, and every caption inside its cell.

namespace {

class TextFitTest : public TProgramFixture {
 protected:
  // Every text shown now fits where it is shown; a failure names the state and what is cut.
  void ExpectAllTextsFit(const std::string& state) {
    QApplication::processEvents();
    std::string cut;
    const auto check = [&cut](bool fits, const QWidget& widget, const QString& text) {
      if (!fits) cut += widget.objectName().toStdString() + " \"" + text.toStdString() + "\" ";
    };
    for (const char* name : {"PanelBitValue", "PanelHexValue", "PanelOctValue"}) {
      auto& panel = dynamic_cast<QLabel&>(Widget(name));
      const int advance = panel.fontMetrics().horizontalAdvance(panel.text());
      check(advance <= panel.contentsRect().width(), panel, panel.text());
      Widest = std::max(Widest, advance);
    }
    auto& edit = dynamic_cast<QLineEdit&>(Widget("EditDec"));
    // The box keeps a 2-pixel margin at either side of its text.
    check(edit.fontMetrics().horizontalAdvance(edit.text()) <= edit.width() - 4, edit, edit.text());
    auto& status = dynamic_cast<TPaneWidget&>(Widget("StatusPaneMain"));
    check(status.fontMetrics().horizontalAdvance(status.Text()) <= status.width(), status,
          status.Text());
    for (TCellWidget* cell : Window().findChildren<TCellWidget*>()) {
      // Drawn at the top left; a greyed caption also has a light copy one pixel lower right.
      const int etch = cell->isEnabled() ? 0 : 1;
      const QFontMetrics metrics = cell->fontMetrics();
      const QRect ink = metrics.tightBoundingRect(cell->Text())
                            .translated(0, metrics.ascent())
                            .adjusted(0, 0, etch, etch);
      const QRect advance(0, 0, metrics.horizontalAdvance(cell->Text()), 1);
      check(cell->rect().contains(ink) && cell->rect().contains(advance), *cell, cell->Text());
    }
    EXPECT_EQ(cut, "") << state;
  }

  // The names of the enabled digit cells, then the decimal entry.
  std::vector<std::string> HoverTargets() {
    std::vector<std::string> names;
    for (TCellWidget* cell : Window().findChildren<TCellWidget*>())
      if (cell->isEnabled() && !cell->objectName().contains(QStringLiteral("Spacer")))
        names.push_back(cell->objectName().toStdString());
    names.push_back("EditDec");
    return names;
  }

  int Widest = 0;
};

// Every width and sign mode, at the values whose texts are the longest, with the pointer over
// each cell in turn and over the decimal entry, whose read-outs are the widest of all.
TEST_F(TextFitTest, EveryReadOutAndCaptionFitsItsPlace) {
  for (TMenuItem* signMode : {&Form().mmUnSignedNumber, &Form().mmSignedNumber}) {
    signMode->Click();
    for (int width : {4, 8, 16, 32, 64}) {
      SetWidth(width);
      const std::string ones(static_cast<size_t>(width), '1');
      const std::string zeros(static_cast<size_t>(width), '0');
      const struct {
        const char* Name;
        std::string Bits;
      } values[] = {
          {"zero", zeros},
          {"all ones", ones},
          {"sign bit alone", "1" + zeros.substr(1)},
          {"largest positive", "0" + ones.substr(1)},
      };
      for (const auto& value : values) {
        SetBits(value.Bits);
        const std::string state =
            signMode->Name() + ", " + std::to_string(width) + " bits, " + value.Name;
        ExpectAllTextsFit(state);
        for (const std::string& target : HoverTargets()) {
          MoveTo(target.c_str());
          ExpectAllTextsFit(state + ", over " + target);
          // One state that cuts tells enough; the others would mostly repeat it.
          if (HasFailure()) return;
        }
        MoveTo("PanelDecTitle");
      }
    }
  }
  // The widest read-out is the octal one of the 64-bit extremes, some 267 pixels in a
  // Tahoma-wide face; a much narrower one would mean no read-out was ever shown.
  EXPECT_GT(Widest, 200);
}

}  // namespace
