#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "qt/QtPlatform.h"

class QWidget;
class TCellWidget;
class TFormMain;
class TMainWindow;
class TQtProgram;

// The desktop's services with a Shift key the test holds down or not: offscreen, a modifier
// given with a synthetic click never reaches the keyboard state the program asks for. The
// file to open can be given beforehand.
class TShiftPlatform : public TQtPlatform {
 public:
  bool IsShiftDown() override { return ShiftDown; }
  // The file chosen without the file dialog, which offscreen tests cannot rely on; the real
  // dialog while it is empty.
  QString AskOpenFileName(const std::string& title, const std::string& filter,
                          const QString& folder) override {
    return OpenFileName.isEmpty() ? TQtPlatform::AskOpenFileName(title, filter, folder)
                                  : OpenFileName;
  }

  bool ShiftDown = false;
  QString OpenFileName;
};

// The real program, started and shown offscreen, with a data folder of its own.
class TProgramFixture : public ::testing::Test {
 public:
  // Whether the widget, as painted now, shows any pixel of that colour.
  static bool Paints(QWidget& widget, const QColor& color);

 protected:
  TProgramFixture();
  ~TProgramFixture() override;

  TFormMain& Form();
  TMainWindow& Window();
  // Ends the program as the end of its event loop does, without closing the window first.
  void EndProgram();
  // Ends the program as above and starts it again on the same data folder.
  void RestartProgram();
  // The program's data folder, with its trailing separator.
  QString DataFolder() const;
  // The widget of a named control; fails the test when there is none.
  QWidget& Widget(const char* name);
  TCellWidget& Cell(const char* name);
  // Text of the named widget: a cell, a read-out, the decimal entry.
  QString Shown(const char* name);

  // The pointer, driven through the window system as a user drives it: a press grabs the
  // pointer for its widget, moves bring enter and leave notices, a secondary press brings the
  // context menu.
  void Press(const char* name, Qt::MouseButton button = Qt::LeftButton);
  void Release(const char* name, Qt::MouseButton button = Qt::LeftButton);
  void Click(const char* name, Qt::MouseButton button = Qt::LeftButton);
  void MoveTo(const char* name);

  // Sets the width as the width command leaves it: the item checked and the cells enabled.
  void SetWidth(int width);
  void SetBits(const std::string& bits);
  // Acts on the next modal dialog or pop-up menu once it shows; for what a test does while
  // the program waits in that window's own event loop.
  void WhenModalShows(std::function<void(QWidget&)> act);
  void WhenPopupShows(std::function<void(QWidget&)> act);

  TShiftPlatform* Platform = nullptr;

 private:
  void StartProgram();
  QPoint CentreOf(const char* name);

  QByteArray SavedDataHome_;
  bool HadDataHome_ = false;
  QTemporaryDir DataHome_;
  std::unique_ptr<TQtProgram> Program_;
};
