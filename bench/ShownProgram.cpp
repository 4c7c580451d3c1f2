/*
 * Runs the real program inside the benchmark process, set up by clicking its own menu items as a
 * user would.
 */
#include "ShownProgram.h"

#include <QApplication>
#include <QTest>

QApplication& Application() {
  // QApplication keeps referring to argc and argv, so they are static and live as long as it does.
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: at exit, Qt's own thread storage may already be gone.
  static auto* application = new QApplication(argc, argv);
  return *application;
}

TShownProgram::TShownProgram(TMenuItem& (*output)(TFormMain&),
                             std::unique_ptr<TQtPlatform> platform) {
  Application();
  // Set before the program is made, so that its start already sees the temporary folder.
  qputenv("XDG_DATA_HOME", DataHome_.path().toLocal8Bit());
  Program_ = std::make_unique<TQtProgram>(std::move(platform));
  Program_->Start();
  Program_->Window().move(0, 0);
  static_cast<void>(QTest::qWaitForWindowExposed(&Program_->Window()));
  Form().mm64BitWidth.Click();
  output(Form()).Click();
  Settle();
}

QPoint TShownProgram::CentreOf(const char* name) {
  auto* widget = Window().findChild<QWidget*>(QString::fromLatin1(name));
  return widget->mapTo(&Window(), widget->rect().center());
}

// Delivers the events already posted and returns; it does not wait for new ones.
void TShownProgram::Settle() { QCoreApplication::sendPostedEvents(); }
