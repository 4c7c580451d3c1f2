/*
 * Lays out a 64-bit value as binary, hexadecimal, octal and decimal panels, from tables of pixel
 * positions. BuildDigitPanels stacks the frames that BuildDigitPanel makes and then fills them:
 * the bit, hex and octal builders pass each model cell to AddCell, while the decimal panel gets an
 * edit box and a copy shortcut. The tables run from left to right but the model counts digits from
 * the right, so the builders turn each position round.
 */
#include <QShortcut>

#include "panels/MaStaticText.h"
#include "qt/CellWidget.h"
#include "qt/DecimalEdit.h"
#include "qt/FramePanel.h"
#include "qt/HandlerGuard.h"
#include "qt/MainWindow.h"
#include "qt/TitleBar.h"
#include "qt/ValuePanel.h"
#include "shell/FormMain.h"

// The four digit panels, stacked at the left, with every cell at its place.

namespace {
constexpr int PanelsWidth = 424;
constexpr int PanelInset = 2;  // black border and inner margin
constexpr int TitleHeight = 24;
constexpr QRect ReadOutPlace(136, 3, 271, 16);

// The vertical strip a panel takes in the stack. Neighbouring bands are 4 pixels apart: the bits
// end at 3 + 108 = 111 and the hex band starts at 115.
struct TBand {
  int Top;
  int Height;
};
constexpr TBand BitsBand{3, 108};
constexpr TBand HexBand{115, 72};
constexpr TBand OctBand{191, 76};
constexpr TBand DecBand{271, 76};

// One row of 32 bit cells, most significant at the left.
constexpr int BitLefts[32] = {6,   17,  29,  40,  52,  63,  74,  86,  108, 120, 131,
                              143, 154, 165, 177, 188, 212, 223, 234, 246, 257, 269,
                              280, 291, 315, 326, 338, 349, 361, 372, 383, 394};
// Widths vary by a pixel so that cells meet at the uneven left edges: 6 + 11 = 17, then 17 + 12 =
// 29. After eight cells a gap is left for a spacer: the eighth ends at 86 + 11 = 97, the spacer
// runs from 99 to 108, and the ninth cell starts there.
constexpr int BitWidths[32] = {11, 12, 11, 12, 11, 11, 12, 11, 12, 11, 12, 11, 11, 12, 11, 11,
                               11, 11, 12, 11, 12, 11, 11, 12, 11, 12, 11, 11, 12, 11, 11, 14};
constexpr int BitHeight = 23;
constexpr int SpacerLefts[3] = {99, 202, 305};
constexpr int SpacerWidths[3] = {9, 10, 10};
constexpr int SpacerHeight = 19;

// Top counts from the panel's inset, while CellTop and SpacerTop count from the top of the row's
// own widget.
struct TBitRow {
  const char* Name;
  int Top;
  int Height;
  int HighestBit;
  int CellTop;
  int SpacerTop;
  int FirstSpacer;  // the spacer at the left; the other two count down from it
};
constexpr TBitRow HighRow{"PanelBitsHigh", TitleHeight, 39, 63, 9, 8, 6};
// Starts where the high row ends, 39 below the title, so a change to that row's height must be
// made here too.
constexpr TBitRow LowRow{"PanelBitsLow", TitleHeight + 39, 34, 31, 5, 3, 3};

// Where the low row differs from the high one.
QRect LowRowPlace(int bit, QRect place) {
  // Bit 18 is at position 13 (31 - 13), where the table says left 165. Here it sits one pixel
  // further right.
  if (bit == 18) return {166, place.top(), 12, place.height()};
  // The last cell is 14 wide in the table, and 11 in this row.
  if (bit == 0) place.setWidth(11);
  return place;
}

constexpr int DigitTop = 37;
constexpr int DigitWidth = 14;
constexpr int DigitHeight = 27;
// Digits stand in pairs: 8 + 14 = 22 is the second digit's left edge. It ends at 36, and the
// spacer from 38 to 49 leads to the next pair.
constexpr int HexLefts[16] = {8,   22,  49,  63,  90,  104, 131, 145,
                              172, 186, 213, 227, 254, 268, 295, 309};
constexpr int HexSpacerLefts[7] = {38, 79, 120, 161, 202, 243, 284};
constexpr int HexSpacerTop = 36;
constexpr int HexSpacerWidth = 11;
// Twenty-two digits hold 64 bits: 21 of them take 63, and the leftmost takes the one that remains.
constexpr int OctLefts[22] = {8,   26,  44,  63,  81,  99,  118, 136, 155, 173, 191,
                              210, 228, 246, 265, 283, 302, 320, 338, 357, 375, 394};

constexpr QRect EditDecPlace(136, 35, 273, 29);
}  // namespace

QWidget* TMainWindow::BuildDigitPanels() {
  auto* panels = new QWidget(this);
  panels->setObjectName(QStringLiteral("PanelDigitsMain"));
  // The height follows from the last band, 271 + 76 = 347, so a panel added below must take its
  // place in this sum.
  panels->setFixedSize(PanelsWidth, DecBand.Top + DecBand.Height);

  QWidget* bits = BuildDigitPanel(panels, BitsBand.Top, BitsBand.Height, Form_.PanelBits,
                                  Form_.PanelBitsTitle, Form_.PanelBitValue);
  BuildBitRow(bits, true);
  BuildBitRow(bits, false);

  QWidget* hex = BuildDigitPanel(panels, HexBand.Top, HexBand.Height, Form_.PanelHex,
                                 Form_.PanelHexTitle, Form_.PanelHexValue);
  BuildHexCells(hex);

  QWidget* oct = BuildDigitPanel(panels, OctBand.Top, OctBand.Height, Form_.PanelOct,
                                 Form_.PanelOctTitle, Form_.PanelOctValue);
  BuildOctCells(oct);

  QWidget* dec = BuildDigitPanel(panels, DecBand.Top, DecBand.Height, Form_.PanelDec,
                                 Form_.PanelDecTitle, Form_.PanelDecValue);
  // The decimal panel itself copies its number, as Copy > Decimal does; the box copies its
  // own selection while it has the focus.
  auto* copyDecimal = new QShortcut(QKeySequence::Copy, dec, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copyDecimal, &QShortcut::activated, this,
          [this] { RunHandler([this] { Form_.mmCopyDecimal.Click(); }); });
  auto* edit = new TDecimalEdit(Form_.EditDec, Form_.Platform(), dec);
  edit->setObjectName(QString::fromStdString(Form_.EditDec.Name()));
  edit->setGeometry(EditDecPlace);
  edit->setAccessibleName(QStringLiteral("Decimal value"));
  return panels;
}

// Nests the read-out in the title bar and the bar in the frame, so each place is relative to its
// own parent. The returned frame is the parent for the digit cells, whose places count from its
// corner.
QWidget* TMainWindow::BuildDigitPanel(QWidget* parent, int top, int height, TPanel& panel,
                                      TPanel& title, TPanel& readOut) {
  auto* frame = new TFramePanel(panel, parent);
  frame->setGeometry(0, top, PanelsWidth, height);
  // Assistive tools name each panel by its title: "Base 2 - Binary".
  frame->setAccessibleName(QString::fromStdString(title.Caption()).trimmed());
  auto* bar = new TTitleBar(title, frame);
  bar->setGeometry(PanelInset, PanelInset, PanelsWidth - 2 * PanelInset, TitleHeight);
  auto* value = new TValuePanel(readOut, bar);
  value->setGeometry(ReadOutPlace);
  return frame;
}

// Both rows share the tables of lefts and widths. The row record supplies the heights and
// numbering, and LowRowPlace adjusts the low row's exceptions.
void TMainWindow::BuildBitRow(QWidget* panel, bool highRow) {
  const TBitRow& row = highRow ? HighRow : LowRow;
  auto* rowWidget = new QWidget(panel);
  rowWidget->setObjectName(QString::fromLatin1(row.Name));
  rowWidget->setGeometry(PanelInset, PanelInset + row.Top, PanelsWidth - 2 * PanelInset,
                         row.Height);
  for (int position = 0; position < 32; ++position) {
    // In the high row positions 0 to 31 give bits 63 to 32, in the low row bits 31 to 0.
    const int bit = row.HighestBit - position;
    QRect place(BitLefts[position], row.CellTop, BitWidths[position], BitHeight);
    if (!highRow) place = LowRowPlace(bit, place);
    AddCell(Form_.Bit(bit), rowWidget, place);
  }
  // Counts down from the left: spacers 6, 5, 4 in the high row and 3, 2, 1 in the low one.
  for (int group = 0; group < 3; ++group)
    AddCell(Form_.BinSpacer(row.FirstSpacer - group), rowWidget,
            QRect(SpacerLefts[group], row.SpacerTop, SpacerWidths[group], SpacerHeight));
}

// Position 0 is the most significant digit, HexCount - 1. HexLefts has 16 entries, so a larger
// HexCount would read past its end.
void TMainWindow::BuildHexCells(QWidget* panel) {
  for (int position = 0; position < TFormMain::HexCount; ++position)
    AddCell(Form_.Hex(TFormMain::HexCount - 1 - position), panel,
            QRect(HexLefts[position], DigitTop, DigitWidth, DigitHeight));
  for (int group = 0; group < 7; ++group)
    AddCell(Form_.HexSpacer(7 - group), panel,
            QRect(HexSpacerLefts[group], HexSpacerTop, HexSpacerWidth, DigitHeight));
}

void TMainWindow::BuildOctCells(QWidget* panel) {
  // OctLefts must likewise have an entry for each of the OctCount digits.
  for (int position = 0; position < TFormMain::OctCount; ++position)
    AddCell(Form_.Oct(TFormMain::OctCount - 1 - position), panel,
            QRect(OctLefts[position], DigitTop, DigitWidth, DigitHeight));
}

// The place is relative to the given parent: the row widget for bits, the panel itself for hex and
// octal digits. All cells are handed the same CellKeyboard_, and a callback that tells the form
// when a popup menu has closed. The parent owns the widget, while the cell belongs to the form.
void TMainWindow::AddCell(TMaStaticText& cell, QWidget* parent, const QRect& place) {
  auto* widget = new TCellWidget(
      cell, CellKeyboard_, [this] { Form_.PopupMenuClosed(); }, parent);
  widget->setGeometry(place);
}
