/*
 * Turns dump text or a raw image into runs of bytes at their addresses, and reads values of up to
 * 64 bits back out of them. Each text line that gives bytes adds a piece; after the last line the
 * pieces are sorted and joined into runs, so lines may come in any address order. A line that
 * cannot be read is noted as a problem and reading goes on, while a text that leaves no run at all
 * fails as a whole. The lookup of values depends on the runs being sorted and apart.
 */
#include "device/MemoryDump.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

// A piece of a dump: the bytes one line gives, in memory order, at its address.
struct TPiece {
  std::uint64_t Address = 0;
  std::string Bytes;
  // Kept because conflicts between pieces are found only in Assemble, long after the line was
  // read.
  int Line = 0;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Hexadecimal digits, with or without 0x; false for anything else or more than 16 digits.
bool HexNumber(const std::string& token, std::uint64_t& value, int& digits) {
  std::size_t start = 0;
  // A bare "0x" keeps start at 0 and is then refused at its 'x'.
  if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) start = 2;
  // Leading zeros count, since callers take a value's width from its digits: "0x0012" has 4 digits
  // and so stands for two bytes.
  digits = static_cast<int>(token.size() - start);
  if (digits == 0 || digits > 16) return false;
  value = 0;
  for (std::size_t i = start; i < token.size(); ++i) {
    const int digit = HexDigit(token[i]);
    if (digit < 0) return false;
    value = value << 4 | static_cast<unsigned>(digit);
  }
  return true;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) tokens.push_back(text.substr(start, at - start));
  }
  return tokens;
}

// A unit's bytes in memory order.
std::string BytesOf(std::uint64_t value, int bytes, TByteOrder order) {
  std::string out(static_cast<std::size_t>(bytes), '\0');
  // With two bytes, 0x1234 becomes 34 12 in little order and 12 34 in big order.
  for (int i = 0; i < bytes; ++i) {
    const char byte = static_cast<char>((value >> (8 * i)) & 0xFF);
    out[static_cast<std::size_t>(order == TByteOrder::Little ? i : bytes - 1 - i)] = byte;
  }
  return out;
}

// Serves one Read only: the pieces, a pending "*" and the byte count are never reset. The dump is
// held by reference and must outlive the object.
class TTextDump {
 public:
  TTextDump(TMemoryDump& dump, TByteOrder order) : Dump_(dump), Order_(order) {}

  void Read(const std::string& text) {
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
      // A last line without a newline ends at the text's size; start then passes the size and the
      // loop stops.
      const std::size_t end = std::min(text.find('\n', start), text.size());
      ReadLine(text.substr(start, end - start), ++line);
      start = end + 1;
    }
    Assemble();
  }

 private:
  // Returns nothing, so that the void methods can report and leave in one statement.
  void Problem(int line, std::string reason) {
    Dump_.Problems.push_back({line, std::move(reason)});
  }

  // The first line whose form is recognised names the form of the whole dump; later lines do not
  // change it.
  void SetForm(const char* form) {
    if (Dump_.Form.empty()) Dump_.Form = form;
  }

  void ReadLine(std::string line, int number) {
    while (!line.empty() && IsBlank(line.back())) line.pop_back();
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    line.erase(0, first);
    if (line.empty()) return;
    // Prompts and the commands that made the dump, copied along with it.
    if (line.rfind("(gdb)", 0) == 0 || line[0] == '>' || line.rfind("x/", 0) == 0 ||
        line.rfind("md", 0) == 0)
      return;
    if (line == "*") {
      // Only noted here: how many lines it stands for is worked out in FillRepeat, from the
      // address of a later line.
      Repeat_ = true;
      return;
    }
    if (line.size() > 4096) return Problem(number, "the line is too long to be a dump line");
    const std::size_t space = line.find_first_of(" \t");
    // A label's symbol may hold colons of its own ("<ns::f()+4>"): the address ends at the
    // colon after the label.
    const bool labelled = space != std::string::npos && line.compare(space, 2, " <") == 0;
    // In "0x20 <a::b>: 0x1" the first colon is at index 7, inside the label; ">:" is found at 10,
    // which puts the address's colon at 11.
    const std::size_t labelEnd = labelled ? line.find(">:", space) : std::string::npos;
    const std::size_t colon = labelEnd != std::string::npos ? labelEnd + 1 : line.find(':');
    // Without a label, a colon after the first blank belongs to the data, such as a ':' among the
    // characters of hexdump -C, and does not end an address.
    if (colon != std::string::npos && (space == std::string::npos || colon < space || labelled))
      ColonLine(line, colon, number);
    else
      HexdumpLine(line, number);
  }

  // Reports the problem itself, so a caller that gets false has only to drop the line.
  bool Address(const std::string& token, std::uint64_t& address, int line) {
    int digits = 0;
    if (HexNumber(token, address, digits)) return true;
    Problem(line, "\"" + token.substr(0, 40) + "\" is not an address");
    return false;
  }

  // "ADDRESS[ <label>]: VALUE VALUE..." as gdb, OpenOCD, xxd and plain dumps write them.
  void ColonLine(const std::string& line, std::size_t colon, int number) {
    std::string head = line.substr(0, colon);
    const std::size_t label = head.find(" <");
    if (label != std::string::npos) head.erase(label);
    std::uint64_t address = 0;
    if (!Address(head, address, number)) return;
    std::string data = line.substr(colon + 1);
    // xxd ends its groups with two spaces and the bytes as characters.
    bool characters = false;
    // The search starts at the first value, so that blanks right after the colon are not taken for
    // the gap before the characters.
    const std::size_t gap = data.find("  ", data.find_first_not_of(" \t"));
    // A tab in the data means the values are set apart the way gdb does it, and then two spaces do
    // not mark a column of characters.
    if (gap != std::string::npos && data.find('\t') == std::string::npos) {
      characters = true;
      data.erase(gap);
    }
    const bool prefixed = head.rfind("0x", 0) == 0 || head.rfind("0X", 0) == 0;
    std::vector<std::string> tokens = Tokens(data);
    if (tokens.empty()) return Problem(number, "the line gives an address but no values");
    const bool valuesPrefixed = tokens[0].rfind("0x", 0) == 0;
    // gdb writes its values with 0x; OpenOCD, its address only; xxd, neither.
    if (characters && !prefixed && !valuesPrefixed) {
      // The groups of xxd are bytes as they lie in memory: "4865" is 48 and then 65, whatever the
      // target's byte order.
      SetForm("xxd");
      return Values(address, tokens, number, true);
    }
    // An address and values both without 0x, and no column of characters, count as plain words and
    // are read in the target's byte order.
    SetForm(valuesPrefixed && prefixed ? "gdb" : prefixed ? "OpenOCD" : "address: words");
    Values(address, tokens, number, false);
  }

  // "ADDRESS  BYTE BYTE ...  |characters|" as hexdump -C writes it; a last line of the
  // address alone marks the end.
  void HexdumpLine(const std::string& line, int number) {
    std::string data = line;
    // The characters may include blanks or look like hexadecimal, so they are cut off before the
    // line is split.
    const std::size_t bar = data.find('|');
    if (bar != std::string::npos) data.erase(bar);
    std::vector<std::string> tokens = Tokens(data);
    std::uint64_t address = 0;
    if (tokens.empty() || !Address(tokens[0], address, number)) return;
    tokens.erase(tokens.begin());
    // Done before the check for an empty line: a "*" at the end of a dump is closed by the last
    // line, which holds an address and no bytes.
    FillRepeat(address, number);
    if (tokens.empty()) return;
    // All tokens are checked before any is used, so one bad token drops the line's bytes entirely.
    for (const std::string& token : tokens)
      if (token.size() != 2)
        return Problem(number, "\"" + token.substr(0, 40) + "\" is not a byte in hexadecimal");
    SetForm("hexdump -C");
    Values(address, tokens, number, true);
  }

  // The lines that a "*" stood for: the last line's bytes again up to the address, as one
  // piece, within the bytes a dump may hold at most.
  void FillRepeat(std::uint64_t address, int number) {
    if (!Repeat_) return;
    // Cleared before the checks, so a "*" that cannot be filled is reported once and does not
    // affect later lines.
    Repeat_ = false;
    // A "*" that covered no bytes leaves an empty piece behind; taken as the pattern, its size of
    // 0 would be a divisor below.
    if (Pieces_.empty() || Pieces_.back().Bytes.empty()) return;
    const std::string pattern = Pieces_.back().Bytes;
    // The first address after the last piece. With 16 bytes at 0x10 and the next line at 0x40,
    // this is 0x20, and the gap of 0x20 bytes takes the pattern twice.
    const std::uint64_t at = Pieces_.back().Address + pattern.size();
    if (address < at || (address - at) % pattern.size() != 0)
      return Problem(number, "the lines that \"*\" stands for do not end at this address");
    // Counted before the piece is built, so that a far address is refused without allocating
    // memory for the gap.
    if (!Take(address - at, number)) return;
    TPiece piece{at, {}, number};
    piece.Bytes.reserve(static_cast<std::size_t>(address - at));
    while (piece.Bytes.size() < address - at) piece.Bytes += pattern;
    Pieces_.push_back(std::move(piece));
  }

  // Counts bytes against the most a dump holds; false, with a problem, beyond it.
  bool Take(std::uint64_t bytes, int number) {
    // Bytes_ never exceeds the limit, so the subtraction cannot wrap, whereas adding a huge count
    // to Bytes_ could.
    if (bytes > static_cast<std::uint64_t>(TDumpReader::LargestDump) - Bytes_) {
      Problem(number, "the dump would hold more than " +
                          std::to_string(TDumpReader::LargestDump >> 20) + " MB");
      return false;
    }
    Bytes_ += bytes;
    return true;
  }

  // The values of a line: bytes in memory order when inMemoryOrder (xxd, hexdump), otherwise
  // units of as many bytes as their digits give, in the target's byte order.
  void Values(std::uint64_t address, const std::vector<std::string>& tokens, int number,
              bool inMemoryOrder) {
    if (!inMemoryOrder) FillRepeat(address, number);
    TPiece piece{address, {}, number};
    int unitDigits = 0;
    for (const std::string& token : tokens) {
      std::uint64_t value = 0;
      int digits = 0;
      // Words must be 1, 2, 4 or 8 bytes wide; groups in memory order may have any even number of
      // digits up to 16.
      if (!HexNumber(token, value, digits) || digits % 2 != 0 ||
          (!inMemoryOrder && digits != 2 && digits != 4 && digits != 8 && digits != 16)) {
        Problem(number, "\"" + token.substr(0, 40) + "\" is not a value in hexadecimal");
        // The values before the bad one keep their addresses and are kept; those after it are
        // dropped, since the width of the bad one is unknown.
        break;
      }
      // A shorter word suggests a line cut off in copying. Groups in memory order are exempt, as
      // the last group of xxd may rightly be shorter.
      if (unitDigits != 0 && digits != unitDigits && !inMemoryOrder) {
        Problem(number, "\"" + token + "\" has " + std::to_string(digits) +
                            " digits where the line's other values have " +
                            std::to_string(unitDigits) + "; the line is cut short there");
        break;
      }
      unitDigits = digits;
      const int bytes = digits / 2;
      // Digits already in memory order are stored as printed, which is what Big does. As a word of
      // a little-endian target, 0x12345678 is stored as 78 56 34 12.
      piece.Bytes += BytesOf(value, bytes, inMemoryOrder ? TByteOrder::Big : Order_);
    }
    if (!piece.Bytes.empty() && Take(piece.Bytes.size(), number))
      Pieces_.push_back(std::move(piece));
  }

  // The pieces as runs: sorted, joined where they touch; a piece that gives other bytes for
  // an address already given is a problem, and the first bytes stand.
  void Assemble() {
    // Stable, so that of two pieces at the same address the one from the earlier line is placed
    // first and its bytes stand.
    std::stable_sort(Pieces_.begin(), Pieces_.end(),
                     [](const TPiece& a, const TPiece& b) { return a.Address < b.Address; });
    std::vector<TMemoryDump::TRun>& runs = Dump_.Runs;
    for (TPiece& piece : Pieces_) {
      // Dropping a piece whose end does not fit in 64 bits keeps the sums of address and length
      // below from wrapping.
      if (piece.Address + piece.Bytes.size() < piece.Address) {
        Problem(piece.Line, "the values run past the last address");
        continue;
      }
      // Strictly less, so that touching pieces join: after a run of 16 bytes at 0x100, a piece at
      // 0x110 extends it with an overlap of 0, and one at 0x111 starts a new run.
      if (runs.empty() || runs.back().Address + runs.back().Bytes.size() < piece.Address) {
        runs.push_back({piece.Address, std::move(piece.Bytes)});
        continue;
      }
      TMemoryDump::TRun& run = runs.back();
      const std::uint64_t end = run.Address + run.Bytes.size();
      // For a run of 16 bytes at 0x100 and a piece of 16 at 0x108, the overlap is 8: those bytes
      // are compared, and the other 8 extend the run to 0x118. A piece wholly inside the run adds
      // nothing.
      const std::size_t overlap = static_cast<std::size_t>(
          std::min<std::uint64_t>(end - piece.Address, piece.Bytes.size()));
      if (run.Bytes.compare(static_cast<std::size_t>(piece.Address - run.Address), overlap,
                            piece.Bytes, 0, overlap) != 0)
        Problem(piece.Line, "the line gives other bytes for addresses an earlier line gave");
      if (piece.Bytes.size() > overlap) run.Bytes.append(piece.Bytes, overlap, std::string::npos);
    }
    // Problems found while joining come in address order and after those of reading, so they are
    // put back in line order.
    std::sort(Dump_.Problems.begin(), Dump_.Problems.end(),
              [](const TDumpProblem& a, const TDumpProblem& b) { return a.Line < b.Line; });
  }

  TMemoryDump& Dump_;
  TByteOrder Order_;
  std::vector<TPiece> Pieces_;
  bool Repeat_ = false;
  // Bytes accepted so far, counted before joining, so that bytes given twice count twice.
  std::uint64_t Bytes_ = 0;
};

TMemoryDump Failed(std::string error) {
  TMemoryDump dump;
  dump.Error = std::move(error);
  return dump;
}

// Bytes that no text dump holds: a raw binary image is not to be read as text.
bool LooksBinary(const QByteArray& bytes) {
  // One control character other than a line end or tab is enough, a zero byte included; bytes from
  // 0x80 up do not count, so text in other encodings passes.
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t';
  });
}
}  // namespace

std::optional<std::uint64_t> TMemoryDump::ValueAt(std::uint64_t address, int bits,
                                                  TByteOrder order) const {
  // Rounded up to whole bytes: 12 bits need two bytes in the dump, and the mask at the end keeps
  // the low 12 bits.
  const std::uint64_t bytes = static_cast<std::uint64_t>((bits + 7) / 8);
  if (bits < 1 || bits > 64) return std::nullopt;
  // Finds the first run that starts after address; the run before it is the only one that can hold
  // the value, since runs neither overlap nor touch.
  auto run = std::upper_bound(Runs.begin(), Runs.end(), address,
                              [](std::uint64_t at, const TRun& r) { return at < r.Address; });
  if (run == Runs.begin()) return std::nullopt;
  --run;
  const std::uint64_t from = address - run->Address;
  // The first test makes sure that the subtraction in the second cannot wrap.
  if (from >= run->Bytes.size() || run->Bytes.size() - from < bytes) return std::nullopt;
  std::uint64_t value = 0;
  for (std::uint64_t i = 0; i < bytes; ++i) {
    // Takes the most significant byte first: for four bytes in little order the indexes are 3, 2,
    // 1, 0, so 78 56 34 12 gives 0x12345678.
    const std::uint64_t index = order == TByteOrder::Little ? bytes - 1 - i : i;
    value = value << 8 | static_cast<unsigned char>(run->Bytes[from + index]);
  }
  // All 64 bits are a case apart because shifting a 64-bit value by 64 is undefined.
  return bits == 64 ? value : value & ((std::uint64_t{1} << bits) - 1);
}

std::size_t TMemoryDump::ByteCount() const {
  std::size_t count = 0;
  for (const TRun& run : Runs) count += run.Bytes.size();
  return count;
}

TMemoryDump TDumpReader::ReadText(const std::string& text, TByteOrder order) {
  if (static_cast<long long>(text.size()) > LargestDump)
    return Failed("The dump is larger than " + std::to_string(LargestDump >> 20) + " MB.");
  TMemoryDump dump;
  TTextDump(dump, order).Read(text);
  // Any run makes the dump usable, so Ok may be true with problems listed. They are sorted by
  // line, so the error quotes the earliest.
  if (dump.Runs.empty()) {
    dump.Error = dump.Problems.empty() ? std::string("The text holds no memory dump.")
                                       : "The text holds no memory dump: line " +
                                             std::to_string(dump.Problems.front().Line) + ": " +
                                             dump.Problems.front().Reason + ".";
    return dump;
  }
  dump.Ok = true;
  return dump;
}

TMemoryDump TDumpReader::ReadBinary(const QByteArray& bytes, std::uint64_t base) {
  if (bytes.isEmpty()) return Failed("The dump is empty.");
  if (static_cast<long long>(bytes.size()) > LargestDump)
    return Failed("The dump is larger than " + std::to_string(LargestDump >> 20) + " MB.");
  // Tests the address of the last byte, so an image may end exactly at the top: 16 bytes at
  // 0xFFFFFFFFFFFFFFF0 fit, and 17 wrap to 0. The check for an empty image above keeps the -1 from
  // going below base.
  if (base + static_cast<std::uint64_t>(bytes.size()) - 1 < base)
    return Failed("The dump runs past the last address.");
  TMemoryDump dump;
  dump.Ok = true;
  dump.Form = "binary";
  dump.Runs.push_back({base, bytes.toStdString()});
  return dump;
}

TMemoryDump TDumpReader::ReadFile(const std::string& path, std::optional<std::uint64_t> base,
                                  TByteOrder order) {
  QFile file;
  const bool standardInput = path == "-";
  const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(QString::fromLocal8Bit(path.c_str())),
                                       file.open(QIODevice::ReadOnly));
  const std::string named = standardInput ? std::string("standard input") : path;
  if (!opened) return Failed("The dump " + named + " cannot be read.");
  // One byte more than the limit tells a dump that is too large from one of exactly the limit,
  // without asking for a size, which standard input may not have.
  const QByteArray bytes = file.read(LargestDump + 1);
  if (static_cast<long long>(bytes.size()) > LargestDump)
    return Failed("The dump " + named + " is larger than " + std::to_string(LargestDump >> 20) +
                  " MB.");
  // A raw image holds bytes and no words, so order plays no part in it.
  if (base) return ReadBinary(bytes, *base);
  if (LooksBinary(bytes))
    return Failed("The dump " + named +
                  " is not text; a raw binary dump needs the address of its first byte.");
  return ReadText(bytes.toStdString(), order);
}
