/*
 * Builds the window's two fixed-height bars from the form's panes. The toolbar places its panes by
 * a table of pixel positions, while the status bar uses a row layout that follows the window's
 * width. The window's constructor puts both into its column and adds their heights to the least
 * client height.
 */
#include <QHBoxLayout>
#include <QSizeGrip>

#include "qt/MainWindow.h"
#include "qt/PaneWidget.h"
#include "shell/FormMain.h"

// The toolbar of mode and command panes at the top, the status bar at the bottom.

namespace {
constexpr int BarHeight = 19;

struct TPanePlace {
  TPane& Pane;
  int Left;
  int Width;
  TPaneWidget::TLook Look;
};

constexpr auto Button = TPaneWidget::TLook::Button;
constexpr auto Spacer = TPaneWidget::TLook::Spacer;
}  // namespace

QWidget* TMainWindow::BuildToolBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QString::fromStdString(Form_.ToolBarMain.Name()));
  // The constructor reads this back as maximumHeight(), so a bar without a fixed height would
  // spoil its sum.
  bar->setFixedHeight(BarHeight);
  // Each left is the previous left plus its width: five buttons of 25 end at 125, the spacer of 10
  // at 135. Changing one width means moving every pane after it.
  const TPanePlace panes[] = {
      {Form_.Btn64Bit, 0, 25, Button},         {Form_.Btn32Bit, 25, 25, Button},
      {Form_.Btn16Bit, 50, 25, Button},        {Form_.Btn8Bit, 75, 25, Button},
      {Form_.Btn4Bit, 100, 25, Button},        {Form_.ToolbarSpacer1, 125, 10, Spacer},
      {Form_.BtnUnsigned, 135, 25, Button},    {Form_.BtnSigned, 160, 25, Button},
      {Form_.ToolbarSpacer2, 185, 10, Spacer}, {Form_.BtnClearBits, 195, 25, Button},
      {Form_.BtnSetBits, 220, 25, Button},     {Form_.ToolbarSpacer3, 245, 10, Spacer},
      {Form_.BtnHexOutput, 255, 25, Button},   {Form_.BtnOctOutput, 280, 25, Button},
      {Form_.BtnDecOutput, 305, 25, Button},
  };
  for (const TPanePlace& place : panes) {
    auto* pane = new TPaneWidget(place.Pane, place.Look, bar);
    pane->setGeometry(place.Left, 0, place.Width, BarHeight);
  }
  return bar;
}

QWidget* TMainWindow::BuildStatusBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QString::fromStdString(Form_.StatusBarMain.Name()));
  bar->setFixedHeight(BarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(new TPaneWidget(Form_.StatusPaneMain, TPaneWidget::TLook::Status, bar));
  // Takes the spare width, which keeps the size grip in the right corner.
  row->addStretch(1);
  row->addWidget(new QSizeGrip(bar), 0, Qt::AlignRight | Qt::AlignBottom);
  return bar;
}
