#pragma once

#include "shell/Platform.h"

// A desktop that does nothing when asked and answers with nothing: an empty clipboard, no
// Shift key, a screen of no size, no data folder, a dialog the user cancelled, a progress the
// user lets run. A platform that needs only some of the services derives from it and overrides
// those.
class TNullPlatform : public TPlatform {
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
  QString AskSaveFileName(const std::string&, const std::string&) override { return {}; }
  bool ShowProgress(const std::string&, int) override { return true; }
  void EndProgress() override {}
  bool AskText(const std::string&, const std::string&, QString&) override { return false; }
  bool Confirm(const std::string&, const std::string&) override { return false; }
};
