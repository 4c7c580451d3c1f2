/*
 * Implements the longer answers of the test platform: requests are recorded as text or kept as
 * pending timers, and replies come from fields the test has set. Nothing waits or opens a window.
 */
#include "FakePlatform.h"

#include "shell/Controls.h"

bool TFakePlatform::ExecuteFontDialog(TFontDialog& dialog) {
  Calls.push_back("ExecuteFontDialog " + dialog.Name());
  if (FontDialogConfirms) dialog.Font = FontDialogChoice;
  return FontDialogConfirms;
}

void TFakePlatform::ShowHelpTopic(const QString& helpFile, const std::string& topic) {
  HelpTopics.push_back(helpFile.toStdString() + " " + topic);
}

void TFakePlatform::Sleep(int milliseconds) {
  Calls.push_back("Sleep " + std::to_string(milliseconds));
}

void TFakePlatform::RepaintNow(TControl& control) {
  Calls.push_back("RepaintNow " + control.Name());
}

void TFakePlatform::StartTimer(const std::string& name, int milliseconds,
                               std::function<void()> action) {
  // Starting a timer under a name already waiting replaces its delay and action.
  Timers[name] = {milliseconds, std::move(action)};
}

bool TFakePlatform::FireTimer(const std::string& name) {
  const auto pending = Timers.find(name);
  if (pending == Timers.end()) return false;
  // The action is moved out and its entry erased before it runs, so it can start a timer of the
  // same name and have that one stay pending.
  const std::function<void()> action = std::move(pending->second.second);
  Timers.erase(pending);
  action();
  return true;
}

QStringList TFakePlatform::ApplicationDataFolders() {
  QStringList folders;
  for (const QString& folder : {DataFolder, FallbackDataFolder})
    if (!folder.isEmpty()) folders << folder;
  return folders;
}

bool TFakePlatform::AskText(const std::string& title, const std::string& prompt, QString& text) {
  // Recorded before the answer overwrites text, and for a cancelled box too.
  TextBoxes.push_back(title + ": " + prompt + " [" + text.toStdString() + "]");
  if (!TextAnswer) return false;
  text = *TextAnswer;
  return true;
}
