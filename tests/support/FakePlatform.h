#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/NullPlatform.h"

// A platform that records what the model asked of it and answers from fields a test sets;
// what no test asks about does nothing, as on the null platform.
class TFakePlatform : public TNullPlatform {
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
  QString AskSaveFileName(const std::string&, const std::string&) override { return SaveFileName; }
  void EndProgress() override { Calls.push_back("EndProgress"); }
  bool AskText(const std::string& title, const std::string& prompt, QString& text) override;
  bool Confirm(const std::string& title, const std::string& question) override {
    Questions.push_back(title + ": " + question);
    return Confirms;
  }

  // Answers.
  bool ShiftDown = false;
  bool FontDialogConfirms = false;
  TFont FontDialogChoice;
  int ScreenSize[2] = {1920, 1080};
  QString DataFolder;
  // Tried when DataFolder cannot be used.
  QString FallbackDataFolder;
  QString ProgramFolder;
  // The file the open dialog answers with; the line the text box answers with (a cancel when
  // AskTextConfirms is false), and the texts it was asked with.
  QString OpenFileName;
  // The file the save dialog answers with; none when empty.
  QString SaveFileName;
  // What a text box is answered with; none cancels it.
  std::optional<QString> TextAnswer;
  bool Confirms = false;
  // The folder each open dialog showed first.
  std::vector<QString> OpenFolders;

  // Records, in the order asked: "Sleep 1000", "FlushKeyMessages", "RepaintNow StatusPaneMain".
  std::vector<std::string> Calls;
  std::string Clipboard;
  // The private notation beside the clipboard's text; empty when only text is there.
  std::string ClipboardNotation;
  // Pending timers by name, with their delays.
  std::map<std::string, std::pair<int, std::function<void()>>> Timers;
  std::vector<std::string> Warnings;
  std::vector<std::string> HelpTopics;
  // "Title: prompt [the text it started from]" for each text box; "Title: question" for each
  // question.
  std::vector<std::string> TextBoxes;
  std::vector<std::string> Questions;
  int AboutShown = 0;
  int Minimized = 0;
  int CloseRequests = 0;
  bool StayOnTop = false;
};
