#include <QTimer>

#include "app/CommandLine.h"
#include "bridge/SessionBridge.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"
#include "qt/RunProgram.h"
#include "shell/FormMain.h"

// The window's module: everything that needs the toolkit, entered by main() once the
// arguments ask for more than the quick terminal forms.
extern "C" __attribute__((visibility("default"))) int QuorvelProgramMain(int argc, char* argv[]) {
  TCommandLine commandLine;
  if (const std::optional<int> exitCode = commandLine.AnswerInTerminal(argc, argv))
    return *exitCode;
  return RunProgram(argc, argv, commandLine.Parser(), [](TQtProgram& program) {
    TMainWindow& window = program.Window();
    // Owned by the window, so that it goes while the window model is still there. The bus is
    // reached once the event loop runs, so that the window does not wait for it.
    auto* bridge = new TSessionBridge(program.Form().App(), window);
    bridge->setParent(&window);
    QTimer::singleShot(0, bridge, [bridge] { bridge->Serve(); });
  });
}
