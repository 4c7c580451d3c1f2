#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/Platform.h"

// A platform that records what the model asked of it and answers from fields a test sets.
class TFakePlatform : public TPlatform {
 public:
  void SetClipboardText(const std::string& text) override {
    Clipboard = text;
    ClipboardNotation.clear();
  }
  std::string ClipboardText() override { return Clipboard; }
  void SetClipboardNumber(const std::string& text, const std::string& notation) override {
    Clipboard = text;
    ClipboardNotation = notation;
  }
  std::string ClipboardNumber() override { return ClipboardNotation; }
  void ShowWarning(const std::string& message) override { Warnings.push_back(message); }
  bool ExecuteFontDialog(TFontDialog& dialog) override;
  void ShowHelpTopic(const QString& helpFile, const std::string& topic) override;
  void ShowAbout() override { ++AboutShown; }
  void SetStayOnTop(bool onTop) override { StayOnTop = onTop; }
  void MinimizeApplication() override { ++Minimized; }
  void RequestClose() override { ++CloseRequests; }
  bool IsShiftDown() override { return ShiftDown; }
  void Sleep(int milliseconds) override;
  void FlushKeyMessages() override { Calls.push_back("FlushKeyMessages"); }
  void RepaintNow(TControl& control) override;
  void StartTimer(const std::string& name, int milliseconds, std::function<void()> action) override;
  // Runs the pending timer of that name as if its delay had passed; false when none waits.
  bool FireTimer(const std::string& name);
  int ScreenWidth() override { return ScreenSize[0]; }
  int ScreenHeight() override { return ScreenSize[1]; }
  int CaptionHeight() override { return 23; }
  QStringList ApplicationDataFolders() override;
  QString ExecutableFolder() override { return ProgramFolder; }
  QString AskOpenFileName(const std::string&, const std::string&, const QString& folder) override {
    OpenFolders.push_back(folder);
    return OpenFileName;
  }
  bool ChooseRegister(const TDeviceDescription& device, std::string& choice) override;
  bool ShowProgress(const std::string&, int percent) override {
    Progress.push_back(percent);
    return true;
  }
  void EndProgress() override { Calls.push_back("EndProgress"); }

  // Answers.
  bool ShiftDown = false;
  bool FontDialogConfirms = false;
  TFont FontDialogChoice;
  int ScreenSize[2] = {1920, 1080};
  QString DataFolder;
  // Tried when DataFolder cannot be used.
  QString FallbackDataFolder;
  QString ProgramFolder;
  // The file the open dialog answers with, and the register the chooser picks (none when
  // empty); the chooser notes the registers it was offered.
  QString OpenFileName;
  // The folder each open dialog showed first.
  std::vector<QString> OpenFolders;
  std::string RegisterChoice;
  std::vector<std::string> OfferedRegisters;
  std::vector<int> Progress;

  // Records, in the order asked: "Sleep 1000", "FlushKeyMessages", "RepaintNow StatusPaneMain".
  std::vector<std::string> Calls;
  std::string Clipboard;
  // The private notation beside the clipboard's text; empty when only text is there.
  std::string ClipboardNotation;
  // Pending timers by name, with their delays.
  std::map<std::string, std::pair<int, std::function<void()>>> Timers;
  std::vector<std::string> Warnings;
  std::vector<std::string> HelpTopics;
  int AboutShown = 0;
  int Minimized = 0;
  int CloseRequests = 0;
  bool StayOnTop = false;
};
