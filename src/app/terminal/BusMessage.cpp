/*
 * Turns calls into the D-Bus wire format and reads messages back from it. EncodeCall writes the
 * arguments into a body of their own, then a header that states the body's length and signature,
 * and joins the two. On the way in, MessageLength tells from the first 16 bytes how much to
 * collect, and DecodeMessage then walks the header fields and takes the first argument. Alignment
 * is counted from the start of the buffer in both directions, so a message must begin at offset 0.
 */
#include "app/terminal/BusMessage.h"

namespace {
// The bus refuses messages larger than this, so a length above it is damage.
constexpr std::uint64_t LargestMessage = std::uint64_t{1} << 27;

enum THeaderField : std::uint8_t {
  FieldPath = 1,
  FieldInterface = 2,
  FieldMember = 3,
  FieldErrorName = 4,
  FieldReplySerial = 5,
  FieldDestination = 6,
  FieldSignature = 8,
};

// Appends values in little-endian order. Padding depends on the size of Bytes so far, so the order
// of the calls decides the layout.
class TWriter {
 public:
  void Align(std::size_t boundary) {
    while (Bytes.size() % boundary != 0) Bytes.push_back('\0');
  }
  void Byte(std::uint8_t value) { Bytes.push_back(static_cast<char>(value)); }
  void Uint32(std::uint32_t value) {
    Align(4);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }
  // The length leaves out the closing zero: "Hello" takes 4 + 5 + 1 = 10 bytes once aligned.
  void String(const std::string& text) {
    Uint32(static_cast<std::uint32_t>(text.size()));
    Bytes += text;
    Bytes.push_back('\0');
  }
  // Unlike a string, a signature has a single length byte and needs no alignment.
  void Signature(const std::string& text) {
    Byte(static_cast<std::uint8_t>(text.size()));
    Bytes += text;
    Bytes.push_back('\0');
  }
  // Overwrites four bytes that must already be there, for a length known only after what follows
  // it is written.
  void PutUint32At(std::size_t offset, std::uint32_t value) {
    for (int index = 0; index < 4; ++index)
      Bytes[offset + static_cast<std::size_t>(index)] = static_cast<char>(value >> (8 * index));
  }

  std::string Bytes;
};

// Reads through a cursor and returns nothing or false when the bytes run out. It keeps a
// reference, so the bytes must outlive the reader.
class TReader {
 public:
  TReader(const std::string& bytes, bool bigEndian) : Bytes_(bytes), BigEndian_(bigEndian) {}

  // The cursor may end up past the last byte, in which case the result is false and reading has to
  // stop.
  bool Align(std::size_t boundary) {
    while (Place_ % boundary != 0) ++Place_;
    return Place_ <= Bytes_.size();
  }
  std::optional<std::uint8_t> Byte() {
    if (Place_ >= Bytes_.size()) return std::nullopt;
    return static_cast<std::uint8_t>(Bytes_[Place_++]);
  }
  std::optional<std::uint32_t> Uint32() {
    // Align is checked first: with the cursor past the end, the unsigned subtraction would wrap to
    // a huge count.
    if (!Align(4) || Bytes_.size() - Place_ < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) {
      const auto byte = static_cast<std::uint8_t>(Bytes_[Place_ + static_cast<std::size_t>(index)]);
      // The shifts run 24, 16, 8, 0 for big-endian and 0, 8, 16, 24 for little-endian, whatever
      // the byte order of the machine.
      value |= static_cast<std::uint32_t>(byte) << (BigEndian_ ? 24 - 8 * index : 8 * index);
    }
    Place_ += 4;
    return value;
  }
  std::optional<std::string> Text(std::size_t length) {
    // The extra byte is the closing zero, which must be present but is not part of the returned
    // text.
    if (Bytes_.size() - Place_ < length + 1) return std::nullopt;
    std::string text = Bytes_.substr(Place_, length);
    Place_ += length + 1;
    return text;
  }
  std::optional<std::string> String() {
    const std::optional<std::uint32_t> length = Uint32();
    if (!length) return std::nullopt;
    return Text(*length);
  }
  std::optional<std::string> Signature() {
    const std::optional<std::uint8_t> length = Byte();
    if (!length) return std::nullopt;
    return Text(*length);
  }
  // A value of one of the simple types a header field holds.
  bool Skip(char type) {
    switch (type) {
      case 'y':
        return Byte().has_value();
      case 'u':
      case 'i':
      case 'b':
      case 'h':
        return Uint32().has_value();
      case 's':
      case 'o':
        return String().has_value();
      case 'g':
        return Signature().has_value();
      default:
        return false;
    }
  }
  std::size_t Place() const { return Place_; }
  void MoveTo(std::size_t place) { Place_ = place; }

 private:
  const std::string& Bytes_;
  bool BigEndian_;
  std::size_t Place_ = 0;
};

// Code and one-letter signature take 1 + 3 = 4 bytes from a multiple of 8, so the length of a
// string value follows without padding.
void Field(TWriter& writer, std::uint8_t code, char type, const std::string& value) {
  writer.Align(8);
  writer.Byte(code);
  writer.Signature(std::string(1, type));
  if (type == 'g')
    writer.Signature(value);
  else
    writer.String(value);
}

// Reads one header field and keeps it if the callers need it. False means damage and makes
// DecodeMessage give up the whole message.
bool ReadField(TReader& reader, TBusMessage& message, std::string& signature) {
  if (!reader.Align(8)) return false;
  const std::optional<std::uint8_t> code = reader.Byte();
  const std::optional<std::string> type = reader.Signature();
  if (!code || !type || type->size() != 1) return false;
  if (*code == FieldReplySerial && *type == "u") {
    const std::optional<std::uint32_t> serial = reader.Uint32();
    if (!serial) return false;
    message.ReplySerial = *serial;
    return true;
  }
  if (*code == FieldErrorName && *type == "s") {
    const std::optional<std::string> name = reader.String();
    if (!name) return false;
    message.ErrorName = *name;
    return true;
  }
  if (*code == FieldSignature && *type == "g") {
    const std::optional<std::string> text = reader.Signature();
    if (!text) return false;
    signature = *text;
    return true;
  }
  // Other fields are still read through, because the next one is found only from where this one
  // ends.
  return reader.Skip((*type)[0]);
}
}  // namespace

std::string EncodeCall(const TBusCall& call, std::uint32_t serial) {
  TWriter body;
  std::string signature;
  for (const TBusArgument& argument : call.Arguments) {
    signature += argument.Type;
    if (argument.Type == 's')
      body.String(argument.Text);
    else
      body.Uint32(static_cast<std::uint32_t>(argument.Number));
  }

  constexpr std::uint8_t NoAutoStartFlag = 2;
  TWriter message;
  // The fixed header opens with the byte order ('l' for little-endian), the message type (1, a
  // method call), the flags and the protocol version.
  message.Byte('l');
  message.Byte(1);
  message.Byte(call.NoAutoStart ? NoAutoStartFlag : 0);
  message.Byte(1);
  message.Uint32(static_cast<std::uint32_t>(body.Bytes.size()));
  message.Uint32(serial);
  // The length of the fields is not known yet; a zero holds its place until they are written.
  const std::size_t lengthPlace = message.Bytes.size();
  message.Uint32(0);
  message.Align(8);
  const std::size_t fieldsStart = message.Bytes.size();
  Field(message, FieldPath, 'o', call.Path);
  if (!call.Interface.empty()) Field(message, FieldInterface, 's', call.Interface);
  Field(message, FieldMember, 's', call.Member);
  Field(message, FieldDestination, 's', call.Destination);
  if (!signature.empty()) Field(message, FieldSignature, 'g', signature);
  // Measured before the padding below, which the format does not count in the length of the
  // fields.
  message.PutUint32At(lengthPlace, static_cast<std::uint32_t>(message.Bytes.size() - fieldsStart));
  // The body starts at a multiple of 8, so the alignment that its writer counted from 0 still
  // holds inside the message.
  message.Align(8);
  return message.Bytes + body.Bytes;
}

std::optional<std::size_t> MessageLength(const std::string& bytes) {
  if (bytes.size() < 16) return 0;
  if (bytes[0] != 'l' && bytes[0] != 'B') return std::nullopt;
  TReader reader(bytes, bytes[0] == 'B');
  reader.MoveTo(4);
  // The 16 bytes checked above cover offsets 4 to 7 and 12 to 15, so both reads have a value.
  const std::uint64_t bodyLength = *reader.Uint32();
  reader.MoveTo(12);
  const std::uint64_t fieldsLength = *reader.Uint32();
  // Checked before the sum, so a damaged length cannot make the caller wait for gigabytes.
  if (bodyLength > LargestMessage || fieldsLength > LargestMessage) return std::nullopt;
  // Rounds the header up to a multiple of 8: with 61 bytes of fields, 77 becomes 80.
  const std::uint64_t header = (16 + fieldsLength + 7) / 8 * 8;
  return static_cast<std::size_t>(header + bodyLength);
}

std::optional<TBusMessage> DecodeMessage(const std::string& bytes) {
  const std::optional<std::size_t> length = MessageLength(bytes);
  if (!length || *length == 0 || *length != bytes.size()) return std::nullopt;
  TReader reader(bytes, bytes[0] == 'B');
  TBusMessage message;
  message.Type = bytes[1];
  reader.MoveTo(12);
  const std::size_t fieldsEnd = 16 + *reader.Uint32();
  reader.MoveTo(16);
  std::string signature;
  while (reader.Place() < fieldsEnd)
    if (!ReadField(reader, message, signature)) return std::nullopt;
  // The last field must end exactly at the stated length; one that runs over it is damage.
  if (reader.Place() != fieldsEnd || !reader.Align(8)) return std::nullopt;
  // Without a signature there is no argument, and both first values stay unset.
  if (signature.empty()) return message;
  if (signature[0] == 's') {
    message.FirstText = reader.String();
    if (!message.FirstText) return std::nullopt;
  } else if (signature[0] == 'i' || signature[0] == 'b' || signature[0] == 'u') {
    const std::optional<std::uint32_t> number = reader.Uint32();
    if (!number) return std::nullopt;
    // Only 'i' is sign-extended: the bits 0xFFFFFFFF give -1 for it, but 4294967295 for 'u'.
    message.FirstNumber = signature[0] == 'i' ? static_cast<std::int32_t>(*number)
                                              : static_cast<std::int64_t>(*number);
  }
  return message;
}
