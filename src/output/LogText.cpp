/*
 * Produces the log by running the program's own form, controllers and log writer on a platform
 * whose methods do nothing or return fixed answers. The width, sign mode, bits and base are set on
 * that form as menu checks and controller calls, then the log is rebuilt and its lines are copied
 * out. Each call builds a new form, so nothing set here carries over to the next call through it.
 */
#include "output/LogText.h"

#include <memory>

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/Platform.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// A desktop that is never asked for anything: only the value, the panels and the log run.
class TUnseenPlatform final : public TPlatform {
 public:
  void SetClipboardText(const std::string&) override {}
  std::string ClipboardText() override { return {}; }
  void SetClipboardNumber(const std::string&, const std::string&) override {}
  std::string ClipboardNumber() override { return {}; }
  void ShowWarning(const std::string&) override {}
  bool ExecuteFontDialog(TFontDialog&) override { return false; }
  void ShowHelpTopic(const QString&, const std::string&) override {}
  void ShowAbout() override {}
  void SetStayOnTop(bool) override {}
  void MinimizeApplication() override {}
  void RequestClose() override {}
  bool IsShiftDown() override { return false; }
  void Sleep(int) override {}
  void FlushKeyMessages() override {}
  void RepaintNow(TControl&) override {}
  void StartTimer(const std::string&, int, std::function<void()>) override {}
  int ScreenWidth() override { return 0; }
  int ScreenHeight() override { return 0; }
  int CaptionHeight() override { return 0; }
  QStringList ApplicationDataFolders() override { return {}; }
  QString ExecutableFolder() override { return {}; }
  QString AskOpenFileName(const std::string&, const std::string&, const QString&) override {
    return {};
  }
  bool ChooseRegister(const TDeviceDescription&, std::string&) override { return false; }
  bool ShowProgress(const std::string&, int) override { return true; }
  void EndProgress() override {}
};
}  // namespace

std::vector<std::string> OutputLogLines(const std::string& bits, bool isSigned, char base) {
  // Declared before the form that is built on it, so that it is destroyed after the form.
  TUnseenPlatform platform;
  TFormMain form(platform);
  TObjectGraph& app = form.App();
  // The controllers the value and the log need, without the data folder and the settings.
  app.BitDigits = std::make_unique<TBitDigits>(app);
  app.HexDigits = std::make_unique<THexDigits>(app);
  app.OctDigits = std::make_unique<TOctDigits>(app);
  app.DecDigits = std::make_unique<TDecDigits>(app);
  app.Values = std::make_unique<TValues>(app);
  app.MemoOutput = std::make_unique<TMemoOutput>(app);

  const int width = static_cast<int>(bits.size());
  // Each item's Tag is compared with the width, so one choice is checked and the others are
  // cleared.
  for (TMenuItem* item : {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth,
                          &form.mm32BitWidth, &form.mm64BitWidth})
    item->SetChecked(item->Tag == width);
  // The width and the sign mode are in place before the bits are handed over, as the bits are
  // given for exactly that width.
  app.BitDigits->SetWidth(width);
  form.mmSignedNumber.SetChecked(isSigned);
  form.mmUnSignedNumber.SetChecked(!isSigned);
  app.Values->SetBitString(bits);
  // The three checks exclude one another; another letter, lower case included, would leave them
  // all clear.
  form.mmOutputDec.SetChecked(base == 'D');
  form.mmOutputHex.SetChecked(base == 'H');
  form.mmOutputOct.SetChecked(base == 'O');
  // Comes after the value, sign mode and base are set, so that the log is written from the final
  // state.
  app.MemoOutput->Rebuild();

  std::vector<std::string> lines;
  // The lines are copied because the form and its memo end with this function.
  for (int line = 0; line < form.MemoOut.LineCount(); ++line)
    lines.push_back(form.MemoOut.GetLine(line));
  return lines;
}
