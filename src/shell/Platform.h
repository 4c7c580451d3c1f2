#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "appearance/Font.h"

class TControl;
class TFontDialog;

// What the window model needs of the desktop beyond its own controls. The Qt layer implements
// it for the running program; tests use a recording fake.
class TPlatform {
 public:
  virtual ~TPlatform() = default;

  virtual void SetClipboardText(const std::string& text) = 0;
  // The clipboard's text as UTF-8; empty when it holds none.
  virtual std::string ClipboardText() = 0;
  // Puts a copied number on the clipboard: the text as plain text, for any program, and beside
  // it the number's notation in this program's own format, which says the text's base.
  virtual void SetClipboardNumber(const std::string& text, const std::string& notation) = 0;
  // The notation of a number copied by this program (by this window or another); empty when
  // the clipboard holds none.
  virtual std::string ClipboardNumber() = 0;
  // A modal warning box with a single OK button.
  virtual void ShowWarning(const std::string& message) = 0;
  // Runs the dialog modally on its Font; true when the user confirmed.
  virtual bool ExecuteFontDialog(TFontDialog& dialog) = 0;
  virtual void ShowHelpTopic(const QString& helpFile, const std::string& topic) = 0;
  virtual void ShowAbout() = 0;
  virtual void SetStayOnTop(bool onTop) = 0;
  virtual void MinimizeApplication() = 0;
  virtual void RequestClose() = 0;
  // The Shift key's state at the moment of the call, not at the time of the event.
  virtual bool IsShiftDown() = 0;
  // Blocks the user-interface thread, then drops the keys typed meanwhile.
  virtual void Sleep(int milliseconds) = 0;
  virtual void FlushKeyMessages() = 0;
  // Paints the control now, without waiting for the event loop.
  virtual void RepaintNow(TControl& control) = 0;
  // Runs the action once, on the user-interface thread, after the delay. Starting a timer of
  // the same name again replaces its action and restarts the delay.
  virtual void StartTimer(const std::string& name, int milliseconds,
                          std::function<void()> action) = 0;
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  virtual int CaptionHeight() = 0;
  // The per-user data folders of the desktop, in the order they are to be tried, and the
  // folder that holds the program's executable.
  virtual QStringList ApplicationDataFolders() = 0;
  virtual QString ExecutableFolder() = 0;

  // A modal file chooser for opening, showing the folder first (the desktop's choice when it is
  // empty); empty when the user cancelled.
  virtual QString AskOpenFileName(const std::string& title, const std::string& filter,
                                  const QString& folder) = 0;
  // A modal file chooser for saving, which asks before a file is replaced; empty when the user
  // cancelled.
  virtual QString AskSaveFileName(const std::string& title, const std::string& filter) = 0;
  // Progress of a long reading, 0 to 100, shown only once it takes a while; false when the
  // user asked to stop. EndProgress takes the indication away.
  virtual bool ShowProgress(const std::string& caption, int percent) = 0;
  virtual void EndProgress() = 0;

  // A modal box that asks for one line of text, starting from what text holds; false when the
  // user cancelled, with text as it was.
  virtual bool AskText(const std::string& title, const std::string& prompt, QString& text) = 0;
  // A modal question answered Yes or No; true for Yes.
  virtual bool Confirm(const std::string& title, const std::string& question) = 0;
};
