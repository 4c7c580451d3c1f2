#pragma once

#include <memory>

class TFormMain;
class TMainWindow;
class TQtPlatform;

// The running program: the desktop services, the window model and the window that shows it.
// The widgets are built first, so they follow everything the start-up sequence does.
class TQtProgram {
 public:
  TQtProgram();
  // Tests hand in a platform of their own.
  explicit TQtProgram(std::unique_ptr<TQtPlatform> platform);
  TQtProgram(const TQtProgram&) = delete;
  TQtProgram& operator=(const TQtProgram&) = delete;
  ~TQtProgram();

  // Runs the model's create handler, shows the window where the model keeps it, then runs the
  // model's show handler.
  void Start();

  TQtPlatform& Platform() { return *Platform_; }
  TFormMain& Form() { return *Form_; }
  TMainWindow& Window() { return *Window_; }

 private:
  // Declared in the order of their lifetimes: the window goes first, the platform last.
  std::unique_ptr<TQtPlatform> Platform_;
  std::unique_ptr<TFormMain> Form_;
  std::unique_ptr<TMainWindow> Window_;
};
