/*
 * Moves the pointer onto bit, hexadecimal and octal cells and compares the log lines that get
 * marked with the bits of each cell. The first test takes its expectation from text alone:
 * NamedBits reads the bits out of the cell's hint and out of each marked line, and the two must
 * agree. The second pins exact line indexes and lengths, and the third checks the log with the
 * decimal output unchecked. Marks() maps a line's index to its marked length and is read between
 * MouseEnter and MouseLeave.
 */
#include <regex>
#include <string>
#include <utility>

#include "DigitPanelFixture.h"

namespace {
class LogMarkTest : public DigitPanelFixture {};

// The lowest and highest bit that a text names: a log line's label ("  Bit  3 = 8",
// "  Bits 39..36 1001 = 9", "  Bit      3    1 = 1") or a cell's hint ("Bits 7..6", "Bit 3").
std::pair<int, int> NamedBits(const std::string& text) {
  static const std::regex range(R"(Bits +(\d+)\.\.(\d+))");
  static const std::regex single(R"(Bit +(\d+))");
  std::smatch match;
  // The text puts the higher bit first, so the groups are swapped: "Bits 39..36" gives {36, 39}. A
  // single bit fills both ends, and text that names no bit gives {-1, -1}.
  if (std::regex_search(text, match, range)) return {std::stoi(match[2]), std::stoi(match[1])};
  if (std::regex_search(text, match, single)) return {std::stoi(match[1]), std::stoi(match[1])};
  return {-1, -1};
}

std::vector<TMaStaticText*> EnabledCells(THarness& h) {
  std::vector<TMaStaticText*> cells;
  for (int n = 0; n < TFormMain::BitCount; ++n) cells.push_back(&h.Form.Bit(n));
  for (int d = 0; d < TFormMain::HexCount; ++d) cells.push_back(&h.Form.Hex(d));
  for (int d = 0; d < TFormMain::OctCount; ++d) cells.push_back(&h.Form.Oct(d));
  std::vector<TMaStaticText*> enabled;
  for (TMaStaticText* cell : cells)
    if (cell->Enabled()) enabled.push_back(cell);
  return enabled;
}
}  // namespace

// Whatever the width and base, the pointer on a cell marks exactly the log lines that describe
// the cell's bits, each up to the " = " that follows the label and bits; leaving removes them.
// A digit cell marks nothing in the other digit base.
TEST_F(LogMarkTest, MarksTheLinesOfTheCellsBitsInEveryBaseAndWidth) {
  for (int width : {4, 8, 16, 32, 64}) {
    for (char base : {'D', 'H', 'O'}) {
      Use(width, false, base);
      SetValue(0xA5C3A5C3A5C3A5C3ull);
      for (TMaStaticText* cell : EnabledCells(h)) {
        SCOPED_TRACE(cell->Name() + " at " + std::to_string(width) + " in " + base);
        const std::pair<int, int> cellBits = NamedBits(cell->Hint());
        const char kind = cell->Name()[0] == 'B' ? 'B' : cell->Name()[0] == 'O' ? 'O' : 'H';

        cell->MouseEnter();
        const std::map<int, int> marks = Marks();
        // Both starts lie outside 0 to 63, so with no marks the pair equals no cell's bits.
        int lowest = 64;
        int highest = -1;
        for (const auto& [line, length] : marks) {
          const std::string& text = h.Form.MemoOut.GetLine(line);
          EXPECT_EQ(static_cast<size_t>(length), text.find('=')) << text;
          const std::pair<int, int> lineBits = NamedBits(text);
          lowest = std::min(lowest, lineBits.first);
          highest = std::max(highest, lineBits.second);
        }
        if (base == 'D') {
          // Decimal output has one line per bit: a hint of "Bits 7..4" needs 7 - 4 + 1 = 4 marks.
          EXPECT_EQ(marks.size(), static_cast<size_t>(cellBits.second - cellBits.first + 1));
          EXPECT_EQ(std::make_pair(lowest, highest), cellBits);
        } else if (kind == 'B') {
          ASSERT_EQ(marks.size(), 1u);
          // The one marked digit line covers the bit but may name more: bit 13 lies in 15..12 in
          // hexadecimal and in 14..12 in octal.
          EXPECT_LE(lowest, cellBits.first);
          EXPECT_GE(highest, cellBits.first);
        } else if (kind == base) {
          ASSERT_EQ(marks.size(), 1u);
          EXPECT_EQ(std::make_pair(lowest, highest), cellBits);
        } else {
          EXPECT_TRUE(marks.empty());
        }

        cell->MouseLeave();
        EXPECT_TRUE(Marks().empty());
      }
    }
  }
}

TEST_F(LogMarkTest, MarkedLinesAndWidths) {
  struct {
    int Width;
    char Base;
    const char* Cell;
    std::map<int, int> Marks;
  } const cases[] = {
      {8, 'D', "Bit3", {{4, 8}}},
      {16, 'D', "Bit3", {{4, 9}}},
      {64, 'H', "Bit13", {{4, 19}}},
      {64, 'O', "Bit13", {{5, 18}}},
      {8, 'D', "Hex1", {{5, 8}, {6, 8}, {7, 8}, {8, 8}}},
      {8, 'D', "Oct2", {{7, 8}, {8, 8}}},
      {4, 'O', "Oct1", {{2, 18}}},
      {64, 'D', "Oct21", {{64, 9}}},
      {64, 'O', "Oct21", {{22, 18}}},
      {8, 'O', "Hex1", {}},
      {8, 'H', "Oct1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Cell) + " at " + std::to_string(c.Width) + " in " + c.Base);
    Use(c.Width, false, c.Base);
    auto& cell = dynamic_cast<TMaStaticText&>(*h.Form.FindComponent(c.Cell));
    cell.MouseEnter();
    EXPECT_EQ(Marks(), c.Marks);
    cell.MouseLeave();
  }
}

TEST_F(LogMarkTest, NoOutputBaseMarksNothing) {
  Use(8, false, 'D');
  h.Form.mmOutputDec.SetChecked(false);
  for (TMaStaticText* cell : {&h.Form.Bit(3), &h.Form.Hex(1), &h.Form.Oct(2)}) {
    cell->MouseEnter();
    EXPECT_TRUE(Marks().empty()) << cell->Name();
    cell->MouseLeave();
  }
}
