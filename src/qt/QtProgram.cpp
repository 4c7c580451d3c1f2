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

TQtProgram::~TQtProgram() = default;

void TQtProgram::Start() {
  RunHandler([this] { Form_->FormCreate(); });
  Window_->ShowModelGeometry();
  Window_->show();
  RunHandler([this] { Form_->FormShow(); });
}
