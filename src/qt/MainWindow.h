#pragma once

#include <QMainWindow>

#include "panels/CellKeyboard.h"

class QRect;
class TFormMain;
class TMaStaticText;
class TPanel;

// The main window: realises the model's named controls with their widgets, in the layout's
// places, and hands the window's own events (close, focus) to the model.
class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The model keeps the window's outer width, a Windows frame's: the client area plus a sizing
  // border at either side. Here the window manager draws the frame, so the window is the
  // client area that frame would hold.
  static constexpr int FrameBorder = 4;
  static constexpr int MinimumOuterWidth = 700;
  static constexpr int MinimumClientWidth = MinimumOuterWidth - 2 * FrameBorder;

  explicit TMainWindow(TFormMain& form);
  ~TMainWindow() override;

  // Puts the window where the model keeps it: its left, top, outer width and height.
  void ShowModelGeometry();
  // The least height of the client area: the menu bar, the toolbar, the digit panels and the
  // status bar, inside the client margin. A taller window gives the pages the extra height.
  int ClientHeight() const { return ClientHeight_; }

 protected:
  // Every close runs the model's close query first; the close is never refused.
  void closeEvent(QCloseEvent* event) override;
  // The model follows the window's place and width as the user moves and sizes it, so the
  // settings saved while the window is open hold them.
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildToolBar();
  QWidget* BuildStatusBar();
  QWidget* BuildDigitPanels();
  QWidget* BuildPages();
  // A digit panel with its title bar and read-out; returns the panel for its cells.
  QWidget* BuildDigitPanel(QWidget* parent, int top, int height, TPanel& panel, TPanel& title,
                           TPanel& readOut);
  void BuildBitRow(QWidget* panel, bool highRow);
  void BuildHexCells(QWidget* panel);
  void BuildOctCells(QWidget* panel);
  void AddCell(TMaStaticText& cell, QWidget* parent, const QRect& place);
  void FocusActiveControl();
  void KeepGeometry();
  // Makes the window, and its least (and greatest) height, that much taller.
  void GrowBy(int pixels);

  TFormMain& Form_;
  // The digit cells' keyboard and hover, shared by the cell widgets.
  TCellKeyboard CellKeyboard_;
  int ClientHeight_ = 0;
};
