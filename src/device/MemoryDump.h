#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/Device.h"

// A memory dump line that could not be read, counted from 1.
struct TDumpProblem {
  int Line = 0;
  std::string Reason;
};

// The bytes of memory that a dump shows, each at its address.
struct TMemoryDump {
  // False when nothing could be read; Error then says why, in one sentence.
  bool Ok = false;
  std::string Error;
  // The form it was read as: "gdb", "OpenOCD", "xxd", "hexdump -C", "address: words", "binary".
  std::string Form;
  std::vector<TDumpProblem> Problems;

  // A run of bytes at consecutive addresses from Address.
  struct TRun {
    std::uint64_t Address = 0;
    std::string Bytes;
  };
  // Sorted by address, never overlapping nor touching.
  std::vector<TRun> Runs;

  // The value of the bytes from address on, as wide as bits, in the byte order; none unless
  // every one of its bytes is in the dump.
  std::optional<std::uint64_t> ValueAt(std::uint64_t address, int bits, TByteOrder order) const;
  std::size_t ByteCount() const;
};

// Reads the dumps that programmers have, telling the form from the text itself:
//   gdb     x/Nxb, x/Nxh, x/Nxw, x/Nxg, with or without <symbol+offset> labels
//   OpenOCD mdb, mdh, mdw (and mdd)
//   xxd, hexdump -C, and plain "ADDRESS: WORD WORD ..." lines
// A dump that prints words rather than bytes gives each word's bytes in order, the target's
// byte order. A line that cannot be read is a problem with its line number, and the rest is
// read; a line that repeats an address with other bytes is a problem, the first bytes kept.
class TDumpReader {
 public:
  TDumpReader() = delete;

  static constexpr long long LargestDump = 64ll << 20;

  static TMemoryDump ReadText(const std::string& text, TByteOrder order);
  // A raw binary image whose first byte is at base.
  static TMemoryDump ReadBinary(const QByteArray& bytes, std::uint64_t base);
  // A file given on a command line: raw binary when base is given, else text; "-" reads
  // standard input.
  static TMemoryDump ReadFile(const std::string& path, std::optional<std::uint64_t> base,
                              TByteOrder order);
};
