#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>

#include "shell/Platform.h"

class QProgressDialog;
class THelpViewer;

// The desktop services of the running program, on Qt.
class TQtPlatform : public TPlatform {
 public:
  TQtPlatform();
  ~TQtPlatform() override;

  // The main window: it holds the widgets of the controls the model names, parents the
  // dialogs, and is what stays on top, minimises and closes.
  void SetMainWindow(QWidget* window) { Window_ = window; }

  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  void SetClipboardNumber(const std::string& text, const std::string& notation) override;
  std::string ClipboardNumber() override;
  // Once a termination signal has come, the message is written to the standard error instead.
  void ShowWarning(const std::string& message) override;
  bool ExecuteFontDialog(TFontDialog& dialog) override;
  // Shows help/<topic>.htm from beside the program or from the installed share folder;
  // nothing happens when the page is missing.
  void ShowHelpTopic(const QString& helpFile, const std::string& topic) override;
  void ShowAbout() override;
  void SetStayOnTop(bool onTop) override;
  void MinimizeApplication() override;
  // The close happens once the current handler has returned, since it tears the model down.
  void RequestClose() override;
  bool IsShiftDown() override;
  void Sleep(int milliseconds) override;
  void FlushKeyMessages() override;
  void RepaintNow(TControl& control) override;
  // The timers belong to the main window, so none fires once it is gone.
  void StartTimer(const std::string& name, int milliseconds, std::function<void()> action) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  int CaptionHeight() override;
  // $XDG_DATA_HOME when it is set to an absolute path, then ~/.local/share, as the XDG rules
  // say.
  QStringList ApplicationDataFolders() override;
  QString ExecutableFolder() override;
  QString AskOpenFileName(const std::string& title, const std::string& filter,
                          const QString& folder) override;
  QString AskSaveFileName(const std::string& title, const std::string& filter) override;
  // A modal progress dialog with a Cancel button, shown once the reading has taken half a
  // second.
  bool ShowProgress(const std::string& caption, int percent) override;
  void EndProgress() override;
  bool AskText(const std::string& title, const std::string& prompt, QString& text) override;
  bool Confirm(const std::string& title, const std::string& question) override;

 private:
  QPointer<QWidget> Window_;
  QPointer<THelpViewer> HelpViewer_;
  QPointer<QProgressDialog> Progress_;
  std::map<std::string, QPointer<QTimer>> Timers_;
};
