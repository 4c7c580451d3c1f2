/*
 * Opens a Unix socket to the session bus and exchanges one call at a time over it, blocking until
 * an answer arrives or a deadline passes. Open tries the addresses in turn, authenticates by user
 * id and sends Hello; Call returns nothing until a socket is connected. Bytes read gather in
 * Received_, which both the login line and the message loop consume from the front, so a surplus
 * from one read serves the next step. A failed send, read or decode goes through Fail, which
 * closes the socket and keeps the reason.
 */
#include "app/terminal/BusConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int HelloTimeoutMilliseconds = 5000;

// Counts on the steady clock, so a change of the system time neither shortens nor stretches a
// deadline.
std::int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An address's values escape bytes as %XX.
std::string Unescaped(const std::string& text) {
  std::string result;
  for (std::size_t index = 0; index < text.size(); ++index) {
    // "%2F" gives 2 * 16 + 15 = 47, a slash. A percent sign without two hexadecimal digits after
    // it is kept as it stands.
    if (text[index] == '%' && index + 2 < text.size() && HexValue(text[index + 1]) >= 0 &&
        HexValue(text[index + 2]) >= 0) {
      result += static_cast<char>(HexValue(text[index + 1]) * 16 + HexValue(text[index + 2]));
      index += 2;
    } else {
      result += text[index];
    }
  }
  return result;
}

// The value of key in an address such as "unix:path=/run/user/1000/bus,guid=...".
std::string AddressValue(const std::string& address, const std::string& key) {
  const std::size_t colon = address.find(':');
  if (colon == std::string::npos) return {};
  std::size_t start = colon + 1;
  while (start < address.size()) {
    std::size_t end = address.find(',', start);
    if (end == std::string::npos) end = address.size();
    const std::string pair = address.substr(start, end - start);
    // The comparison includes the equals sign, so a key matches only as a whole. Unescaping comes
    // after the cut at commas, which keeps an escaped comma inside its value.
    if (pair.compare(0, key.size() + 1, key + "=") == 0)
      return Unescaped(pair.substr(key.size() + 1));
    start = end + 1;
  }
  return {};
}

std::string HexOf(const std::string& text) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : text) {
    hex += digits[static_cast<unsigned char>(c) >> 4];
    hex += digits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}
}  // namespace

TBusConnection::~TBusConnection() {
  if (Socket_ >= 0) close(Socket_);
}

// Returns false so that callers can fail in one statement. With Socket_ back at -1, each later
// Call returns nothing at once.
bool TBusConnection::Fail(std::string problem) {
  Problem_ = std::move(problem);
  if (Socket_ >= 0) close(Socket_);
  Socket_ = -1;
  return false;
}

// On failure Socket_ is left at -1 and no problem is recorded, so Open can go on to the next
// address.
bool TBusConnection::ConnectTo(const std::string& address) {
  if (address.compare(0, 5, "unix:") != 0) return false;
  sockaddr_un place{};
  place.sun_family = AF_UNIX;
  const std::string path = AddressValue(address, "path");
  const std::string abstract = AddressValue(address, "abstract");
  const std::string& name = path.empty() ? abstract : path;
  // One byte of sun_path stays reserved for the zero, which stands before an abstract name or
  // after a path.
  if (name.empty() || name.size() >= sizeof(place.sun_path) - 1) return false;
  // An abstract name starts with a zero byte and is not ended by one.
  const std::size_t offset = path.empty() ? 1 : 0;
  std::memcpy(place.sun_path + offset, name.data(), name.size());
  // The length covers only the bytes in use, since for an abstract name trailing zeros would count
  // as part of it. On Linux, "/run/user/1000/bus" gives 2 + 0 + 18 + 1 = 21.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             name.size() + (path.empty() ? 0 : 1));
  Socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Socket_ < 0) return false;
  if (connect(Socket_, reinterpret_cast<const sockaddr*>(&place), length) == 0) return true;
  close(Socket_);
  Socket_ = -1;
  return false;
}

bool TBusConnection::Open() {
  std::string addresses;
  if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS"); given && *given)
    addresses = given;
  else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    addresses = "unix:path=" + std::string(runtime) + "/bus";
  if (addresses.empty()) return Fail("no session bus is running");
  std::size_t start = 0;
  // Semicolons separate alternative addresses. The state of Socket_ ends the loop, so the result
  // of ConnectTo is not needed here.
  while (Socket_ < 0 && start <= addresses.size()) {
    std::size_t end = addresses.find(';', start);
    if (end == std::string::npos) end = addresses.size();
    ConnectTo(addresses.substr(start, end - start));
    start = end + 1;
  }
  if (Socket_ < 0) return Fail("the session bus cannot be reached");
  if (!Authenticate()) return false;
  // The bus expects Hello before any other call and gives the connection its unique name in
  // return.
  TBusCall hello{
      "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}, false};
  const std::optional<TBusMessage> reply = Call(hello, HelloTimeoutMilliseconds);
  if (!reply) return false;
  if (reply->Type != 2) return Fail("the session bus refused the connection");
  return true;
}

bool TBusConnection::Authenticate() {
  // The protocol starts with a single zero byte. The user id goes as the hexadecimal form of its
  // decimal digits: 1000 becomes "31303030".
  const std::string request =
      std::string(1, '\0') + "AUTH EXTERNAL " + HexOf(std::to_string(getuid())) + "\r\n";
  if (!SendAll(request)) return false;
  const std::int64_t deadline = NowMilliseconds() + HelloTimeoutMilliseconds;
  while (Received_.find("\r\n") == std::string::npos)
    if (!ReadMore(deadline)) return false;
  const std::size_t lineEnd = Received_.find("\r\n");
  const bool accepted = Received_.compare(0, 3, "OK ") == 0;
  // Only the answer line is removed; bytes behind it stay for the next reader.
  Received_.erase(0, lineEnd + 2);
  if (!accepted) return Fail("the session bus did not accept this user");
  // BEGIN ends the text exchange; from here on both sides send binary messages.
  return SendAll("BEGIN\r\n");
}

bool TBusConnection::SendAll(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return instead of a SIGPIPE that would end the program.
    const ssize_t count = send(Socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return Fail("the session bus closed the connection");
    sent += static_cast<std::size_t>(count);
  }
  return true;
}

bool TBusConnection::ReadMore(std::int64_t deadlineMilliseconds) {
  for (;;) {
    // Recomputed on each round, so an interrupted wait goes on with the remaining time rather than
    // a full new one.
    const std::int64_t left = deadlineMilliseconds - NowMilliseconds();
    if (left <= 0) return Fail("no answer came in time");
    pollfd waiting{Socket_, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t count = recv(Socket_, buffer, sizeof buffer, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return Fail("the session bus closed the connection");
    Received_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }
}

std::optional<TBusMessage> TBusConnection::Call(const TBusCall& call, int timeoutMilliseconds) {
  if (Socket_ < 0) return std::nullopt;
  // The serial is what pairs a reply with its call, so each call takes a new one.
  const std::uint32_t serial = NextSerial_++;
  if (!SendAll(EncodeCall(call, serial))) return std::nullopt;
  const std::int64_t deadline = NowMilliseconds() + timeoutMilliseconds;
  for (;;) {
    const std::optional<std::size_t> length = MessageLength(Received_);
    if (!length) {
      Fail("the session bus sent a damaged message");
      return std::nullopt;
    }
    // A length of 0 means that the fixed header is still incomplete. One read may bring part of a
    // message or several, so bytes are added until the first message is whole.
    if (*length == 0 || Received_.size() < *length) {
      if (!ReadMore(deadline)) return std::nullopt;
      continue;
    }
    const std::optional<TBusMessage> message = DecodeMessage(Received_.substr(0, *length));
    // Removed before it is examined, so a message that is passed over is not met again on the next
    // round.
    Received_.erase(0, *length);
    if (!message) {
      Fail("the session bus sent a damaged message");
      return std::nullopt;
    }
    // Signals, such as the bus's word that this connection has its name, are passed over.
    if ((message->Type == 2 || message->Type == 3) && message->ReplySerial == serial)
      return message;
  }
}
