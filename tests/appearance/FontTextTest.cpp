/*
 * Checks the text form of a font, which holds the name, size, styles and colour in that order.
 * FontCases is tested in both directions through TUtils, while MalformedCases is only read and
 * fixes what the font holds after a part fails. Colours are tested as part of a font text and also
 * directly through TColorNames.
 */
#include <gtest/gtest.h>

#include <string>

#include "appearance/ColorNames.h"
#include "appearance/Font.h"
#include "number/UnitUtils.h"

namespace {

using U = TUtils;

// These fonts must stay above FontCases, which copies them while the file's objects are
// initialised from top to bottom.
const TFont CourierNew{"Courier New", 8};
const TFont Tahoma{"Tahoma", 8};

// The font comes in by value, so the shared constants stay as they are.
TFont Styled(TFont font, bool bold, bool italic, bool underline, bool strikeout, TColor color) {
  font.Bold = bold;
  font.Italic = italic;
  font.Underline = underline;
  font.Strikeout = strikeout;
  font.Color = color;
  return font;
}

struct TFontCase {
  const char* Name;
  TFont Font;
  std::string Text;
};

// Both directions: the text written for the font, and the font read back from it.
const TFontCase FontCases[] = {
    {"output font of the form", CourierNew, "\"Courier New\", 8, [], [clWindowText]"},
    {"notes font of the form", Tahoma, "\"Tahoma\", 8, [], [clWindowText]"},
    {"bold italic", Styled({"Arial", 12}, true, true, false, false, 0x000000FF),
     "\"Arial\", 12, [Bold|Italic], [clRed]"},
    {"every style in order", Styled({"Arial", 9}, true, true, true, true, 0x00F0CAA6),
     "\"Arial\", 9, [Bold|Italic|Underline|Strikeout], [clSkyBlue]"},
    {"underline alone", Styled({"Arial", 9}, false, false, true, false, 0x20000000),
     "\"Arial\", 9, [Underline], [clDefault]"},
    {"colour without a name", Styled({"Arial", 10}, false, false, false, false, 0x00123456),
     "\"Arial\", 10, [], [$00123456]"},
    {"system colour after the gap at 25",
     Styled({"Arial", 10}, false, false, false, false, 0xFF00001A),
     "\"Arial\", 10, [], [clHotLight]"},
    {"unnamed system index 25", Styled({"Arial", 10}, false, false, false, false, 0xFF000019),
     "\"Arial\", 10, [], [$FF000019]"},
    {"name outside Latin-1", {"Noto Sans 漢字", 11}, "\"Noto Sans 漢字\", 11, [], [clWindowText]"},
    {"size above 99", {"Arial", 144}, "\"Arial\", 144, [], [clWindowText]"},
};

TEST(FontText, WritesAndReadsEveryPart) {
  for (const TFontCase& row : FontCases) {
    EXPECT_EQ(U::FontToText(row.Font), row.Text) << row.Name;
    // The starting name, size and colour occur in no row, so a part that is not read shows up.
    // Bold and underline start set and must be cleared where the text does not list them; italic
    // and strikeout start clear and must be set where it does.
    TFont read = Styled({"Other", 20}, true, false, true, false, 0x00FFFFFF);
    EXPECT_EQ(U::TextToFont(row.Text, read), row.Font) << row.Name;
  }
}

TEST(FontText, ReadsColoursByNameInAnyCaseOrAsNumbers) {
  struct TColorCase {
    const char* Text;
    TColor Color;
  };
  // Numbers are hexadecimal after a $ and decimal otherwise. A negative decimal wraps around 32
  // bits: 4294967296 - 16777201 is 4278190095, which is 0xFF00000F.
  const TColorCase cases[] = {
      {"CLRED", 0x000000FF},  {"clmenubar", 0xFF00001E}, {"cl3ddkshadow", 0xFF000015},
      {"clNone", 0x1FFFFFFF}, {"$FF", 0x000000FF},       {"$ff000008", 0xFF000008},
      {"255", 0x000000FF},    {"-16777201", 0xFF00000F}, {"4294967295", 0xFFFFFFFF},
  };
  for (const TColorCase& row : cases) {
    TFont font = Tahoma;
    // The returned font is ignored here: the colour is checked in the font passed in, which
    // TextToFont changes.
    U::TextToFont("\"Tahoma\", 8, [], [" + std::string(row.Text) + "]", font);
    EXPECT_EQ(font.Color, row.Color) << row.Text;
  }
}

// Expected is the whole font, so a row fixes both the parts that were read and the parts that
// stayed.
struct TMalformedCase {
  const char* Name;
  std::string Text;
  TFont Expected;  // read into a copy of Bold Arial 12 in clRed
};

// Must be initialised before MalformedCases, whose rows copy it directly and through Renamed. No
// malformed text names clRed, so a red result shows that the colour was left alone.
const TFont BoldArial = Styled({"Arial", 12}, true, false, false, false, 0x000000FF);

// The result when reading stops at the size: only the name is new.
TFont Renamed(const char* name) {
  TFont font = BoldArial;
  font.Name = name;
  return font;
}

// The result when the colour fails after a good name and size. The styles stay bold even where the
// text lists [Italic], so styles are taken over only together with a colour that reads.
TFont RenamedAndSized(const char* name, int size) {
  TFont font = Renamed(name);
  font.Size = size;
  return font;
}

// Each part changes the font at once, so a part that does not read leaves the earlier ones.
const TMalformedCase MalformedCases[] = {
    {"empty", "", BoldArial},
    {"blanks and control characters", " \t \r\n", BoldArial},
    {"size that is no integer", "\"Tahoma\", x, [Italic], [clBlue]", Renamed("Tahoma")},
    {"size beyond an int", "\"Tahoma\", 99999999999, [], [clBlue]", Renamed("Tahoma")},
    {"name with a comma: the character before it is dropped, the size fails",
     "\"Consolas, Bold\", 10, [], [clBlue]", Renamed("Consola")},
    {"no comma at all: empty name, the size fails", "Tahoma", Renamed("")},
    {"no closing quote: the last character is dropped", "\"Tahoma, 9, [], [clBlue]",
     Styled({"Tahom", 9}, false, false, false, false, 0x00FF0000)},
    {"half a character is never left", "\"Tahomé, 9, [], [clBlue]",
     Styled({"Tahom", 9}, false, false, false, false, 0x00FF0000)},
    {"unknown colour: styles stay too", "\"Tahoma\", 9, [Italic], [clPink]",
     RenamedAndSized("Tahoma", 9)},
    {"hexadecimal colour of nine digits", "\"Tahoma\", 9, [Italic], [$000000001]",
     RenamedAndSized("Tahoma", 9)},
    {"colour part missing: the styles are read as the colour", "\"Tahoma\", 9, [Italic]",
     RenamedAndSized("Tahoma", 9)},
    {"styles are looked for in the text", "\"Tahoma\", 9, [Strikeout|Bold|Bolder], [clBlue]",
     Styled({"Tahoma", 9}, true, false, false, true, 0x00FF0000)},
};

TEST(FontText, MalformedTextsKeepWhatWasReadBeforeTheFault) {
  for (const TMalformedCase& row : MalformedCases) {
    TFont font = BoldArial;
    // The font was copied afresh for this row, so nothing read from an earlier row carries over.
    EXPECT_EQ(U::TextToFont(row.Text, font), row.Expected) << row.Name;
  }
}

// A failed lookup gives an empty name in one direction and nullopt in the other. Names must match
// to the last character: the blank after "clRed " is not trimmed.
TEST(ColorNames, NameEveryListedColourAndNoOther) {
  EXPECT_EQ(TColorNames::NameOf(0xFF000008), "clWindowText");
  EXPECT_EQ(TColorNames::NameOf(0x00A4A0A0), "clMedGray");
  EXPECT_EQ(TColorNames::NameOf(0x00000001), "");
  EXPECT_EQ(TColorNames::ColorOf("clInfoBk"), 0xFF000018u);
  EXPECT_EQ(TColorNames::ColorOf("clPink"), std::nullopt);
  EXPECT_EQ(TColorNames::ColorOf("clRed "), std::nullopt);
}

}  // namespace
