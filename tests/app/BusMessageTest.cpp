/*
 * Checks the encoding and decoding of bus messages against bytes laid out by hand. TReplyBytes
 * writes aligned fields, Reply assembles them into a whole little-endian message, and the tests
 * decode that, read back an encoded call, or damage single bytes at known offsets. Those offsets
 * depend on the layout Reply produces, so a change there must be carried into the damaged cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/terminal/BusMessage.h"

namespace {
// A reply as the bus sends it, built field by field from the wire format's rules.
class TReplyBytes {
 public:
  // Pads relative to the start of this buffer. The header fields are built apart and still align,
  // because they are appended at offset 16, a multiple of 8.
  TReplyBytes& Align(std::size_t boundary) {
    while (Bytes.size() % boundary != 0) Bytes.push_back('\0');
    return *this;
  }
  TReplyBytes& Byte(char value) {
    Bytes.push_back(value);
    return *this;
  }
  TReplyBytes& Uint32(std::uint32_t value) {
    Align(4);
    // Lowest byte first, to match the 'l' that Reply puts at the start.
    for (int shift = 0; shift < 32; shift += 8) Bytes.push_back(static_cast<char>(value >> shift));
    return *this;
  }
  TReplyBytes& String(const std::string& text) {
    // The length leaves out the closing zero byte: "0x00FF" is 4 bytes of length, 6 of text and 1
    // zero, 11 in all.
    Uint32(static_cast<std::uint32_t>(text.size()));
    Bytes += text;
    return Byte('\0');
  }
  std::string Bytes;
};

// A method return (type 2) or error (3) to serial 2, whose body is the given string.
std::string Reply(char type, const std::string& errorName, const std::string& text) {
  TReplyBytes fields;
  // Each field is a code, a one-letter signature with its length and zero byte, then the value: 5
  // carries the reply serial, 4 the error name, 8 the signature of the body.
  fields.Byte(5).Byte(1).Byte('u').Byte('\0').Uint32(2);
  if (!errorName.empty()) fields.Align(8).Byte(4).Byte(1).Byte('s').Byte('\0').String(errorName);
  fields.Align(8).Byte(8).Byte(1).Byte('g').Byte('\0').Byte(1).Byte('s').Byte('\0');
  TReplyBytes body;
  body.String(text);
  TReplyBytes message;
  message.Byte('l').Byte(type).Byte('\0').Byte('\1');
  // The body length fills bytes 4 to 7, the message's own serial 8 to 11, and the length of the
  // fields 12 to 15.
  message.Uint32(static_cast<std::uint32_t>(body.Bytes.size())).Uint32(9);
  message.Uint32(static_cast<std::uint32_t>(fields.Bytes.size()));
  message.Bytes += fields.Bytes;
  // The body starts on a multiple of 8; this padding is not counted in the length of the fields.
  message.Align(8);
  return message.Bytes + body.Bytes;
}

TEST(BusMessage, AReplyAndAnErrorAreReadWithTheirFirstArgument) {
  const std::optional<TBusMessage> reply = DecodeMessage(Reply(2, "", "0x00FF"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->Type, 2);
  EXPECT_EQ(reply->ReplySerial, 2u);
  EXPECT_EQ(reply->FirstText, "0x00FF");

  const std::optional<TBusMessage> error =
      DecodeMessage(Reply(3, "io.github.quorvel.Quorvel.Error.Refused", "017 could be"));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Type, 3);
  EXPECT_EQ(error->ErrorName, "io.github.quorvel.Quorvel.Error.Refused");
  EXPECT_EQ(error->FirstText, "017 could be");
}

// The call that the terminal forms send is itself a message of the wire format: it reads back
// as a call with its length.
TEST(BusMessage, AnEncodedCallHasTheLengthItsHeaderGives) {
  const std::string call =
      EncodeCall({"io.github.quorvel.Quorvel",
                  "/io/github/quorvel/Quorvel",
                  "io.github.quorvel.Quorvel",
                  "SetValue",
                  {TBusArgument::String("x | 0x80"), TBusArgument::Integer(16)},
                  false},
                 5);
  EXPECT_EQ(MessageLength(call), call.size());
  const std::optional<TBusMessage> message = DecodeMessage(call);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->Type, 1);
  EXPECT_EQ(message->FirstText, "x | 0x80");
}

TEST(BusMessage, DamagedBytesAreRefusedWithoutReadingPastThem) {
  const std::string good = Reply(2, "", "0x00FF");
  std::string unknownOrder = good;
  unknownOrder[0] = 'x';
  std::string hugeBody = good;
  // Byte 7 is the highest byte of the body length, so 11 becomes 0x7F00000B.
  hugeBody[7] = '\x7F';
  std::string stringPastTheEnd = good;
  // The body is the last 11 bytes, so this is the low byte of its string length: 6 becomes 64, far
  // past the end.
  stringPastTheEnd[good.size() - 11] = '\x40';
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"Empty", ""},
      {"FixedHeaderOnly", good.substr(0, 16)},
      {"CutInTheBody", good.substr(0, good.size() - 3)},
      {"LongerThanItsLength", good + "x"},
      {"UnknownByteOrder", unknownOrder},
      {"BodyLongerThanTheBusAllows", hugeBody},
      {"StringLongerThanTheBody", stringPastTheEnd},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_FALSE(DecodeMessage(test.Bytes));
  }
  // One byte short of the fixed 16, the length is not known yet: that gives 0, while a header that
  // can't be valid gives no value.
  EXPECT_EQ(MessageLength(good.substr(0, 15)), std::optional<std::size_t>(0));
  EXPECT_FALSE(MessageLength(unknownOrder));
  EXPECT_FALSE(MessageLength(hugeBody));
}
}  // namespace
