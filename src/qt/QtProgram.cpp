#include "qt/QtProgram.h"

#include "qt/HandlerGuard.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "shell/FormMain.h"

TQtProgram::TQtProgram() : TQtProgram(std::make_unique<TQtPlatform>()) {}

TQtProgram::TQtProgram(std::unique_ptr<TQtPlatform> platform)
    : Platform_(std::move(platform)),
      Form_(std::make_unique<TFormMain>(*Platform_)),
      Window_(std::make_unique<TMainWindow>(*Form_)) {
  Platform_->SetMainWindow(Window_.get());
}

// A program that ends without its window having closed (the event loop quit) still saves
// through the close, while the window is there to read its place from and to own a warning.
TQtProgram::~TQtProgram() {
  if (Form_->App().Created()) Window_->close();
}

void TQtProgram::Start() {
  RunHandler([this] { Form_->FormCreate(); });
  Window_->ShowModelGeometry();
  Window_->show();
  RunHandler([this] { Form_->FormShow(); });
}
