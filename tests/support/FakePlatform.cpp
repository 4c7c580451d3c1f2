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

void TFakePlatform::RepaintNow(TControl& control) { Calls.push_back("RepaintNow " + control.Name()); }
