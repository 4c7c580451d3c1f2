#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The few messages of the session bus's wire format that the terminal forms send and read,
// little-endian: method calls whose arguments are strings and 32-bit integers, and the
// replies, errors and signals that come back. Kept free of any library, so that a terminal
// form starts in a fraction of what loading a bus library costs.

// One argument of a call: a string ("s"), a 32-bit integer ("i") or a boolean ("b").
struct TBusArgument {
  char Type = 's';
  std::string Text;
  std::int32_t Number = 0;

  static TBusArgument String(std::string text) { return {'s', std::move(text), 0}; }
  static TBusArgument Integer(std::int32_t number) { return {'i', {}, number}; }
  static TBusArgument Boolean(bool value) { return {'b', {}, value ? 1 : 0}; }
};

struct TBusCall {
  std::string Destination;
  std::string Path;
  std::string Interface;
  std::string Member;
  std::vector<TBusArgument> Arguments;
  // The bus starts the destination's program when none has the name, unless this is set.
  bool NoAutoStart = false;
};

// The bytes of the call as the message with that serial.
std::string EncodeCall(const TBusCall& call, std::uint32_t serial);

// A message read from the bus, with what the terminal forms look at.
struct TBusMessage {
  // 1 method call, 2 method return, 3 error, 4 signal.
  int Type = 0;
  std::uint32_t ReplySerial = 0;
  std::string ErrorName;
  // The first argument when it is a string, a boolean or a 32-bit integer.
  std::optional<std::string> FirstText;
  std::optional<std::int64_t> FirstNumber;
};

// How many bytes the message at the start of bytes takes in all: 0 while fewer than its fixed
// header of 16 bytes are there, nothing when the header is not one of the bus's.
std::optional<std::size_t> MessageLength(const std::string& bytes);
// The message that takes all of bytes; nothing when it is damaged.
std::optional<TBusMessage> DecodeMessage(const std::string& bytes);
