#pragma once

#include <QMainWindow>

class QRect;
class TFormMain;
class TMaStaticText;
class TPanel;

// The main window: realises the model's named controls with their widgets, in the layout's
// places, and hands the window's own events (close, focus) to the model.
class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int MinimumWidth = 700;
  static constexpr int FixedHeight = 451;

  explicit TMainWindow(TFormMain& form);
  ~TMainWindow() override;

  // Puts the window where the model keeps it: its left, top and width.
  void ShowModelGeometry();

 protected:
  // Every close runs the model's close query first; the close is never refused.
  void closeEvent(QCloseEvent* event) override;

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

  TFormMain& Form_;
};
