/*
 * Checks that the bit, hex, octal and decimal views of one value stay in step whichever of them a
 * write comes from. The tests set a width and sign mode, call a setter, and read the result back
 * from the form's cells, box and panels. The bit cells keep all 64 positions while the width
 * decides how many count. The decimal box is both a view and an input, so its change event can
 * lead back into the store; some tests unbind it, others check the guard that stops this loop. The
 * last tests cover the announcement to subscribers.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "number/Conversion.h"
#include "values/ValueChanged.h"

namespace {

class ValueStore : public ::testing::Test {
 protected:
  THarness Harness;
  TFormMain& Form = Harness.Form;
  TValues& Values = *Harness.App.Values;

  // Cell 0 is the lowest digit, so the loop counts down to give the text in reading order. Cells
  // beyond the width can be read too, as captions are taken whether or not a cell is enabled.
  std::string HexCells(int count) const {
    std::string text;
    for (int d = count - 1; d >= 0; --d) text += Form.Hex(d).Caption();
    return text;
  }
  // Three bits go to a cell, so width 8 needs three cells, the top one holding just two bits:
  // 11111111 reads 377.
  std::string OctCells(int count) const {
    std::string text;
    for (int d = count - 1; d >= 0; --d) text += Form.Oct(d).Caption();
    return text;
  }
  std::string BitCells(int high, int low) const {
    std::string text;
    for (int n = high; n >= low; --n) text += Form.Bit(n).Caption();
    return text;
  }
  // Keeps the decimal entry's own handling out of the way where only the store is checked.
  void UnbindDecimalEntry() { Form.EditDec.OnChange = nullptr; }
};

}  // namespace

TEST_F(ValueStore, RangeLimitsForEveryWidthAndSignMode) {
  struct TCase {
    int Width;
    const char* UnsignedMax;
    const char* SignedMin;
    const char* SignedMax;
  };
  // The limits follow from n bits: 2^n - 1 unsigned, -2^(n-1) to 2^(n-1) - 1 signed. Width 4 gives
  // 15, -8 and 7.
  const TCase cases[] = {
      {4, "15", "-8", "7"},
      {8, "255", "-128", "127"},
      {16, "65535", "-32768", "32767"},
      {32, "4294967295", "-2147483648", "2147483647"},
      {64, "18446744073709551615", "-9223372036854775808", "9223372036854775807"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Width);
    Harness.SelectWidth(c.Width);
    Harness.SelectSigned(false);
    EXPECT_EQ(Values.GetMinText(), "0");
    EXPECT_EQ(Values.GetMaxText(), c.UnsignedMax);
    Harness.SelectSigned(true);
    EXPECT_EQ(Values.GetMinText(), c.SignedMin);
    EXPECT_EQ(Values.GetMaxText(), c.SignedMax);
  }
}

TEST_F(ValueStore, WithNoWidthCheckedTheWidthIs64) {
  Harness.SelectWidth(64);
  Form.mm64BitWidth.SetChecked(false);
  EXPECT_EQ(Values.GetMaxText(), "18446744073709551615");
  Form.mmSignedNumber.SetChecked(true);
  EXPECT_EQ(Values.GetMaxText(), "9223372036854775807");
  // Only the top bit is set, which in signed mode is the lowest 64-bit number. Octal cell 21
  // covers bit 63 alone (21 x 3 = 63) and shows 1, while hex cell 15 covers bits 60 to 63, 1000,
  // and shows 8.
  Values.SetBitString("1" + std::string(63, '0'));
  EXPECT_EQ(Form.Bit(63).Caption(), "1");
  EXPECT_EQ(Form.EditDec.Text(), "-9223372036854775808");
  EXPECT_EQ(Form.Oct(21).Caption(), "1");
  EXPECT_EQ(Form.Hex(15).Caption(), "8");
}

TEST_F(ValueStore, SetBitStringWritesEveryView) {
  Harness.SelectWidth(8);
  for (bool isSigned : {false, true}) {
    SCOPED_TRACE(isSigned);
    Harness.SelectSigned(isSigned);
    Values.SetBitString("11111111");
    EXPECT_EQ(HexCells(2), "FF");
    EXPECT_EQ(Form.Hex(1).CurrentVal, 15);
    EXPECT_EQ(Form.Hex(0).CurrentVal, 15);
    EXPECT_EQ(OctCells(3), "377");
    EXPECT_EQ(Form.Oct(2).CurrentVal, 3);
    EXPECT_EQ(Form.Oct(0).CurrentVal, 7);
    // The bits are the same in both modes; only the decimal reading differs, 255 or 255 - 256 =
    // -1.
    const std::string decimal = isSigned ? "-1" : "255";
    EXPECT_EQ(Form.EditDec.Text(), decimal);
    EXPECT_EQ(Form.PanelDecValue.Caption(), decimal);
    EXPECT_EQ(Harness.App.DecDigits->LastText, decimal);
  }
}

TEST_F(ValueStore, SetBitStringTakesABadTextAsZero) {
  Harness.SelectWidth(8);
  for (const std::string& bad :
       {std::string(64, '1'), std::string("0101010x"), std::string("1111111"), std::string()}) {
    SCOPED_TRACE(bad);
    // Starts from all ones, so the zeros checked below can only come from the bad text and not
    // from an earlier state. The texts are too long, hold a character other than 0 and 1, are one
    // digit short, or are empty.
    Values.SetBitString("11111111");
    Values.SetBitString(bad);
    EXPECT_EQ(BitCells(7, 0), "00000000");
    EXPECT_EQ(HexCells(2), "00");
    EXPECT_EQ(OctCells(3), "000");
    EXPECT_EQ(Form.EditDec.Text(), "0");
    EXPECT_EQ(Form.PanelDecValue.Caption(), "0");
  }
}

// A whole value replaces the hidden bits too: zero-extended when unsigned, sign-extended when
// signed; every digit cell, hidden ones included, shows it.
TEST_F(ValueStore, SetWholeValueExtendsAcrossAllSixtyFourBits) {
  // A bad text gives 64 zeros even when it is signed and starts with 1: the check comes before any
  // sign extension.
  const struct {
    bool Signed;
    const char* Bits;
    std::string All;
  } cases[] = {
      {false, "10000001", std::string(56, '0') + "10000001"},
      {true, "10000001", std::string(56, '1') + "10000001"},
      {true, "01111111", std::string(56, '0') + "01111111"},
      {true, "1000000x", std::string(64, '0')},
      {false, "1", std::string(64, '0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bits);
    Harness.SelectWidth(64);
    Harness.SelectSigned(c.Signed);
    // Fills the bits above the width with a mixed pattern while they are still reachable. Hidden
    // bits that the later write missed would then show up in GetAllBits.
    Values.SetBitString("0101" + std::string(60, '1'));
    Harness.SelectWidth(8);
    Values.SetWholeValue(c.Bits);
    EXPECT_EQ(Values.GetAllBits(), c.All);
    EXPECT_EQ(HexCells(16), TConversion::BinToHex(c.All));
    // The octal cell that the width cuts shows only the bits within the width.
    EXPECT_EQ(OctCells(22).substr(0, 19), TConversion::BinToOct(c.All).substr(0, 19));
    // Cell 2 covers bits 6 to 8, but bit 8 lies outside the width. For signed 10000001 the full 64
    // bits would give 110, a 6, whereas the cell shows 10, a 2, so the low three digits are worked
    // out from the last eight bits alone.
    EXPECT_EQ(OctCells(3), TConversion::BinToOct(c.All.substr(56)));
  }
}

TEST_F(ValueStore, NarrowingHidesTheHighBitsWithoutLosingThem) {
  Harness.SelectWidth(16);
  Values.SetBitString(std::string(16, '1'));
  Harness.SelectWidth(8);
  EXPECT_EQ(Values.GetBitString(), "11111111");
  // The cells above the width are disabled but keep their captions, while the decimal counts only
  // the low eight bits: 255, not 65535.
  for (int n = 8; n < 16; ++n) {
    EXPECT_FALSE(Form.Bit(n).Enabled()) << n;
    EXPECT_EQ(Form.Bit(n).Caption(), "1") << n;
  }
  EXPECT_EQ(Form.EditDec.Text(), "255");
}

TEST_F(ValueStore, SetFromDecimalWritesTwosComplementAtTheWidth) {
  struct TCase {
    const char* Text;
    const char* Hex;
    const char* Bits;
    const char* Octal;
  };
  // A negative number is stored as 256 plus its value: -1 becomes 255 (FF) and -128 becomes 128
  // (80). So -1 and 255 give the same bits.
  const TCase cases[] = {
      {"-1", "FF", "11111111", "377"},  {"-128", "80", "10000000", "200"},
      {"255", "FF", "11111111", "377"}, {"127", "7F", "01111111", "177"},
      {"0", "00", "00000000", "000"},
  };
  Harness.SelectWidth(8);
  // With the handler bound, the SetText below would itself write the store, and the direct call
  // would no longer be what is checked.
  UnbindDecimalEntry();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Form.EditDec.SetText(c.Text);
    Values.SetFromDecimal(c.Text);
    EXPECT_EQ(HexCells(2), c.Hex);
    EXPECT_EQ(BitCells(7, 0), c.Bits);
    EXPECT_EQ(OctCells(3), c.Octal);
    EXPECT_EQ(Form.PanelBitValue.Caption(), c.Text);
    EXPECT_EQ(Form.PanelDecValue.Caption(), c.Text);
    EXPECT_EQ(Form.EditDec.Text(), c.Text) << "the typed text stays as it is";
  }
}

// The position in the message counts from one: the letter in 12a is third. The views must still
// show 5 afterwards, so the text has to be converted before the first cell is written.
TEST_F(ValueStore, SetFromDecimalWithABadDigitWritesNothing) {
  Harness.SelectWidth(8);
  Values.SetBitString("00000101");
  UnbindDecimalEntry();
  Form.EditDec.SetText("12a");
  try {
    Values.SetFromDecimal("12a");
    FAIL() << "expected the conversion to fail";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Bad digit at position 3 in input");
  }
  EXPECT_EQ(BitCells(7, 0), "00000101");
  EXPECT_EQ(HexCells(2), "05");
  EXPECT_EQ(OctCells(3), "005");
  EXPECT_EQ(Form.PanelDecValue.Caption(), "5");
}

TEST_F(ValueStore, SetFromDecimalShowsALoneMinusOrAnEmptyBoxInThePanels) {
  Harness.SelectWidth(8);
  Harness.SelectSigned(true);
  Values.SetBitString("00000111");
  UnbindDecimalEntry();

  // The box and the argument differ on purpose. The cells follow the argument, 0, while the panels
  // follow the text in the box, so a lone minus stays visible; an empty box is shown as 0.
  Form.EditDec.SetText("-");
  Values.SetFromDecimal("0");
  EXPECT_EQ(BitCells(7, 0), "00000000");
  EXPECT_EQ(HexCells(2), "00");
  EXPECT_EQ(Form.PanelBitValue.Caption(), "-");
  EXPECT_EQ(Form.PanelDecValue.Caption(), "-");

  Form.EditDec.SetText("");
  Values.SetFromDecimal("0");
  EXPECT_EQ(Form.PanelBitValue.Caption(), "0");
  EXPECT_EQ(Form.PanelDecValue.Caption(), "0");
}

TEST_F(ValueStore, SetFromDecimalGroupsThousandsInTheDecimalPanel) {
  // The default locale is shared by the whole process. It is kept here and put back right after
  // the call, so later tests do not inherit the change.
  const QLocale previous;
  QLocale::setDefault(QLocale::c());
  Harness.SelectWidth(64);
  UnbindDecimalEntry();
  Form.EditDec.SetText("18446744073709551615");
  Values.SetFromDecimal("18446744073709551615");
  QLocale::setDefault(previous);
  EXPECT_EQ(HexCells(16), std::string(16, 'F'));
  EXPECT_EQ(Values.GetBitString(), std::string(64, '1'));
  EXPECT_EQ(Form.Oct(21).Caption(), "1");
  EXPECT_EQ(Form.PanelDecValue.Caption(), "18,446,744,073,709,551,615");
  EXPECT_EQ(Form.PanelBitValue.Caption(), "18446744073709551615");
}

TEST_F(ValueStore, AllOctalDigitsRewriteEveryBitIncludingHiddenOnes) {
  Harness.SelectWidth(8);
  // 22 digits cover all 64 bits: the top digit stands for bit 63 alone and can be at most 1, the
  // other 21 carry 63 bits.
  std::string digits = "1" + std::string(21, '7');
  Values.SetFromOctal(digits);
  for (int n = 0; n < 64; ++n) EXPECT_EQ(Form.Bit(n).Caption(), "1") << n;
  EXPECT_EQ(Values.GetBitString(), "11111111");
  EXPECT_EQ(HexCells(2), "FF");
  EXPECT_EQ(Form.EditDec.Text(), "255");
  // The octal cells are not written: they show what the panel had put there.
  EXPECT_EQ(Form.Oct(5).Caption(), "0");
}

TEST_F(ValueStore, OctalDigitsOfTheEnabledCellsReachJustAboveTheWidth) {
  Harness.SelectWidth(8);
  // Three octal digits carry nine bits, one more than the width: 377 is 011 111 111.
  Values.SetFromOctal("377");
  EXPECT_EQ(BitCells(8, 0), "011111111") << "the ninth bit of the top group is written too";
  EXPECT_EQ(Form.Bit(9).Caption(), "0");
  EXPECT_EQ(Form.EditDec.Text(), "255");
}

TEST_F(ValueStore, HexDigitsOfTheEnabledCellsRewriteOnlyTheWidth) {
  Harness.SelectWidth(16);
  Values.SetBitString(std::string(16, '1'));
  Harness.SelectWidth(8);
  // Two hex digits carry exactly eight bits, so bits 8 to 15 keep their ones. A5 is 10100101,
  // which is 245 in octal and 165 in decimal.
  Values.SetFromHex("A5");
  EXPECT_EQ(BitCells(15, 0), "1111111110100101");
  EXPECT_EQ(OctCells(3), "245");
  EXPECT_EQ(Form.EditDec.Text(), "165");
}

TEST_F(ValueStore, AllHexDigitsRewriteEveryBit) {
  Harness.SelectWidth(8);
  // Sixteen digits replace all 64 bits although the width is 8. Only the last two, F0, show until
  // the width is widened again.
  Values.SetFromHex("123456789ABCDEF0");
  EXPECT_EQ(Values.GetBitString(), "11110000");
  Harness.SelectWidth(64);
  EXPECT_EQ(HexCells(16), "123456789ABCDEF0");
  EXPECT_EQ(Form.EditDec.Text(), "1311768467463790320");
}

// Each setter writes the views in its own order: later views are derived from earlier ones,
// and the decimal box's change event must see the cells already written.
TEST_F(ValueStore, SettersWriteTheViewsInTheirOrder) {
  Harness.ZeroAllBitCells();
  Harness.SelectWidth(8);
  UnbindDecimalEntry();
  std::vector<std::string> order;
  auto watch = [&](TControl& control, const std::string& name) {
    // Notes only the first change of each view, so the list gives the order in which the views are
    // first touched. The name is captured by copy because the lambda outlives this call.
    control.SetObserver([&order, name](TChange) {
      if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    });
  };
  watch(Form.Bit(0), "bits");
  watch(Form.Hex(0), "hex");
  watch(Form.Oct(0), "oct");
  watch(Form.EditDec, "EditDec");
  watch(Form.PanelBitValue, "PanelBitValue");
  watch(Form.PanelDecValue, "PanelDecValue");

  // Only the lowest cell of each view is watched, so the values run 1, 2, 3, 4: each step alters
  // bit 0 and the lowest hex, octal and decimal digit.
  Values.SetBitString("00000001");
  EXPECT_EQ(order, (std::vector<std::string>{"bits", "hex", "oct", "EditDec", "PanelDecValue"}));

  order.clear();
  Form.EditDec.SetText("2");
  // SetText itself is noted as EditDec, so the list is emptied again before the setter runs. The
  // setter leaves the box alone, since the typed text is its source.
  order.clear();
  Values.SetFromDecimal("2");
  EXPECT_EQ(order,
            (std::vector<std::string>{"hex", "bits", "oct", "PanelBitValue", "PanelDecValue"}));

  order.clear();
  // The octal cells are missing from the expected order, as the hex cells are for SetFromHex: a
  // setter does not rewrite the cells its digits come from.
  Values.SetFromOctal("003");
  EXPECT_EQ(order, (std::vector<std::string>{"bits", "hex", "EditDec", "PanelDecValue"}));

  order.clear();
  Values.SetFromHex("04");
  EXPECT_EQ(order, (std::vector<std::string>{"bits", "oct", "EditDec", "PanelDecValue"}));
}

TEST_F(ValueStore, TheGuardIsRaisedOnlyForAWriteThatChangesTheText) {
  Harness.SelectWidth(8);
  UnbindDecimalEntry();
  TDecDigits& entry = *Harness.App.DecDigits;
  Values.SetBitString("00000011");
  EXPECT_TRUE(entry.IgnoreNextChange) << "the unbound change event left the guard raised";
  // Lowered by hand, as the handler that would do it is unbound.
  entry.IgnoreNextChange = false;
  // A guard raised here would wait for an event that does not come and then swallow the user's
  // next edit.
  Values.SetBitString("00000011");
  EXPECT_FALSE(entry.IgnoreNextChange) << "an unchanged text raises no event to lower the guard";
}

// With the decimal entry bound, the store's own write is swallowed by the guard and the user's
// next change is handled.
TEST_F(ValueStore, TheUsersNextEditAfterASetterIsHandled) {
  Harness.SelectWidth(8);
  TDecDigits& entry = *Harness.App.DecDigits;
  Values.SetBitString("00000011");
  EXPECT_FALSE(entry.IgnoreNextChange);
  EXPECT_EQ(Form.EditDec.Text(), "3");

  // Stands for typing: the guard is down, so the handler takes the change and writes the store.
  Form.EditDec.SetText("5");
  EXPECT_EQ(Values.GetBitString(), "00000101");

  // A width change that keeps the text raises no guard either.
  Harness.SelectWidth(16);
  EXPECT_FALSE(entry.IgnoreNextChange);
  Form.EditDec.SetText("6");
  EXPECT_EQ(Values.GetBitString(), "0000000000000110");
}

// Every setter announces its value once, after the views show it, to every subscriber;
// one that has unsubscribed hears nothing more.
TEST_F(ValueStore, EachValueSetIsAnnouncedOnceWithTheViewsWritten) {
  Harness.SelectWidth(8);
  std::vector<std::string> heard;
  // Records the bits together with the decimal panel, the view the setters write last. An
  // announcement made too early would carry the panel's old number.
  const int subscription = Values.ValueChanged.Subscribe(
      [&] { heard.push_back(Values.GetBitString() + " " + Form.PanelDecValue.Caption()); });
  // The values run from 3 to 8, so each row really changes what the store holds. The typed row
  // goes through the box's change event instead of calling a setter directly.
  const struct {
    const char* Name;
    std::function<void()> Set;
    std::string Heard;
  } setters[] = {
      {"bits", [&] { Values.SetBitString("00000011"); }, "00000011 3"},
      {"whole value", [&] { Values.SetWholeValue("00000100"); }, "00000100 4"},
      {"decimal typed", [&] { Form.EditDec.SetText("5"); }, "00000101 5"},
      {"octal", [&] { Values.SetFromOctal("006"); }, "00000110 6"},
      {"hex", [&] { Values.SetFromHex("07"); }, "00000111 7"},
      {"all bits", [&] { Values.SetAllBits(std::string(60, '0') + "1000"); }, "00001000 8"},
  };
  for (const auto& setter : setters) {
    heard.clear();
    setter.Set();
    EXPECT_EQ(heard, std::vector<std::string>{setter.Heard}) << setter.Name;
  }

  Values.ValueChanged.Unsubscribe(subscription);
  heard.clear();
  Values.SetBitString("00000001");
  EXPECT_TRUE(heard.empty());
}

// A subscriber that joins while a change is announced hears the next change, not this one.
TEST(ValueChanged, ASubscriberAddedWhileToldHearsFromTheNextChange) {
  TValueChanged changed;
  std::vector<std::string> heard;
  changed.Subscribe([&] {
    heard.push_back("first");
    // The size is 1 only during the first announcement, so the second subscriber is added once.
    // The list of subscribers grows while Announce is going through it, which Announce must
    // withstand without calling the newcomer.
    if (heard.size() == 1) changed.Subscribe([&] { heard.push_back("second"); });
  });
  changed.Announce();
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  changed.Announce();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "second"}));
}
