#pragma once

#include <QTemporaryDir>
#include <memory>

#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtProgram.h"
#include "shell/UnitMain.h"

class QApplication;
class QPoint;

// The widgets need one application for the whole run; offscreen unless the caller asks for
// a display of its own.
QApplication& Application();

// The real window at 64 bits in one output base, shown, with a data folder of its own so that
// no settings of the user are read or written.
class TShownProgram {
 public:
  explicit TShownProgram(TMenuItem& (*output)(TFormMain&),
                         std::unique_ptr<TQtPlatform> platform = std::make_unique<TQtPlatform>());

  TFormMain& Form() { return Program_->Form(); }
  TMainWindow& Window() { return Program_->Window(); }

  QPoint CentreOf(const char* name);

  // Runs what the last input left pending, the repaint of the window included.
  static void Settle();

 private:
  QTemporaryDir DataHome_;
  std::unique_ptr<TQtProgram> Program_;
};
