#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/terminal/BusMessage.h"

// A connection to the session bus of the user's desktop (never the system bus, never a
// network address): found through DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus.
class TBusConnection {
 public:
  TBusConnection() = default;
  TBusConnection(const TBusConnection&) = delete;
  TBusConnection& operator=(const TBusConnection&) = delete;
  ~TBusConnection();

  // Connects, authenticates as this user and says hello to the bus. False, with the reason in
  // Problem(), when there is no session bus to reach.
  bool Open();
  // Sends the call and waits for its reply or error, at most timeoutMilliseconds; nothing,
  // with the reason in Problem(), when the connection fails or the time runs out.
  std::optional<TBusMessage> Call(const TBusCall& call, int timeoutMilliseconds);

  const std::string& Problem() const { return Problem_; }

 private:
  bool ConnectTo(const std::string& address);
  bool Authenticate();
  bool SendAll(const std::string& bytes);
  // Reads more bytes into Received_ before the deadline; false on an end or an error.
  bool ReadMore(std::int64_t deadlineMilliseconds);
  bool Fail(std::string problem);

  int Socket_ = -1;
  std::uint32_t NextSerial_ = 1;
  std::string Received_;
  std::string Problem_;
};
