#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

struct TObjectGraph;

// What another program (a debugger, a script) may ask of the window: set the value, read it
// back, choose the sign mode, show a register of a device description. Every value goes
// through the value store as the user's own would: one step of undo, the log follows. A
// refusal says why and changes nothing. Once the window has closed, every request is refused.
class TRemoteControl {
 public:
  explicit TRemoteControl(TObjectGraph& app);
  ~TRemoteControl();

  // text: any notation Paste Value reads, or a C expression on the value (x). width: 4, 8,
  // 16, 32 or 64 switches to that width first, 0 keeps the width. Empty when the value is
  // set, else the reason.
  std::string SetValue(const std::string& text, int width);
  // The value read as two's complement or unsigned, as the toolbar's panes choose it.
  std::string SetSigned(bool isSigned);

  // "0x" and every hexadecimal digit of the width, upper case ("0x00FF" at 16 bits).
  std::string Value() const;
  int Width() const;
  bool Signed() const;

  // Opens the device description on the Peripherals page (unless it is open already), chooses
  // the register ("PERIPHERAL.REGISTER", as the page names it), shows its fields on the Fields
  // page and sets the value at the register's width, as one change. Empty when done, else the
  // reason.
  std::string ShowRegister(const QString& descriptionFile, const std::string& registerName,
                           const std::string& value);
  // Opens the device description as ShowRegister does and shows the memory dump text (any
  // form File > Decode Memory Dump reads) on the Peripherals page: every register its value,
  // the chosen one's the window's; the registers named unreadable ("PERIPHERAL.REGISTER")
  // are marked "not readable". Empty when done, else the reason.
  std::string ShowDump(const QString& descriptionFile, const std::string& dumpText,
                       const std::vector<std::string>& unreadable);

 private:
  // Why nothing can be done, or empty.
  std::string Closed() const;

  TObjectGraph& App;
};
