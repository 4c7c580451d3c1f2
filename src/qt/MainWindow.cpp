#include "qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "qt/AccessibleWidgets.h"
#include "qt/CalculateBarView.h"
#include "qt/HandlerGuard.h"
#include "qt/MainMenuBar.h"
#include "qt/QtFonts.h"
#include "shell/FormMain.h"

namespace {
// A margin inside the client area that the bars and panels leave free.
constexpr int ClientMargin = 4;
constexpr int DefaultFontPixels = 11;
}  // namespace

TMainWindow::TMainWindow(TFormMain& form) : Form_(form), CellKeyboard_(form) {
  InstallAccessibleWidgets();
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Quorvel"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(LayoutFont(QStringLiteral("MS Shell Dlg 2"), DefaultFontPixels));

  auto* menus = new TMainMenuBar(form.MainMenu, this);
  setMenuBar(menus);

  auto* client = new QWidget(this);
  auto* frame = new QVBoxLayout(client);
  frame->setContentsMargins(ClientMargin, ClientMargin, ClientMargin, ClientMargin);
  frame->setSpacing(0);
  QWidget* toolBar = BuildToolBar();
  frame->addWidget(toolBar);

  auto* panelMain = new QWidget(client);
  panelMain->setObjectName(QStringLiteral("PanelMain"));
  auto* sides = new QHBoxLayout(panelMain);
  sides->setContentsMargins(0, 0, 0, 0);
  sides->setSpacing(0);
  QWidget* digits = BuildDigitPanels();
  digits->setParent(panelMain);
  sides->addWidget(digits, 0, Qt::AlignTop);
  QWidget* pages = BuildPages();
  pages->setParent(panelMain);
  sides->addWidget(pages, 1);
  frame->addWidget(panelMain, 1);

  // Shown on demand between the panels and the status bar: the window grows downward by its
  // height, so the digit panels never move and the pages keep their height.
  auto* calculateBar = new TCalculateBarView(form.BarCalculate, form.EditCalculate, client);
  frame->addWidget(calculateBar);
  connect(calculateBar, &TCalculateBarView::ShownChanged, this, [this](bool shown) {
    GrowBy(shown ? TCalculateBarView::BarHeight : -TCalculateBarView::BarHeight);
  });

  QWidget* statusBar = BuildStatusBar();
  frame->addWidget(statusBar);
  setCentralWidget(client);

  // The height that leaves no strip under the digit panels: the page control beside them is
  // as high as they are.
  ClientHeight_ = menus->sizeHint().height() + 2 * ClientMargin + toolBar->maximumHeight() +
                  digits->maximumHeight() + statusBar->maximumHeight();
  setMinimumSize(MinimumClientWidth, ClientHeight_);
  resize(MinimumClientWidth, ClientHeight_);

  Form_.OnFocusRequest = [this] { FocusActiveControl(); };
}

TMainWindow::~TMainWindow() { Form_.OnFocusRequest = nullptr; }

void TMainWindow::GrowBy(int pixels) {
  const int height = this->height() + pixels;
  const int least = minimumHeight() + pixels;
  const int most = maximumHeight() + pixels;
  const bool bounded = maximumHeight() < QWIDGETSIZE_MAX;
  // The least height never passes the greatest on the way, or Qt would move the greatest too.
  if (pixels > 0 && bounded) setMaximumHeight(most);
  setMinimumHeight(least);
  if (pixels < 0 && bounded) setMaximumHeight(most);
  resize(width(), height);
}

void TMainWindow::ShowModelGeometry() {
  resize(std::max(Form_.Width, MinimumOuterWidth) - 2 * FrameBorder,
         std::max(Form_.Height, ClientHeight_));
  // The place is in device-independent pixels, as the screen's area is: a window saved on
  // another screen, or before a change of scale, is brought back whole onto this one.
  QPoint place(Form_.Left, Form_.Top);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - Form_.Width)));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - height())));
  }
  // The model keeps the frame's place. A window not yet made takes a move for its frame; one
  // whose native window exists already (a box at start-up may have made it) would take it for
  // its client area, and come up as far inside as the frame is wide, creeping at every start.
  if (QWindow* native = windowHandle())
    native->setFramePosition(place);
  else
    move(place);
}

void TMainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  KeepGeometry();
}

void TMainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  KeepGeometry();
}

void TMainWindow::KeepGeometry() {
  // Only the place the window was shown at, or moved to, is the window's: before it is shown
  // it holds the model's, and a minimised one has none of its own.
  if (!isVisible() || isMinimized()) return;
  Form_.Left = x();
  Form_.Top = y();
  Form_.Width = width() + 2 * FrameBorder;
  // The calculate bar's height, which it added to the least height, is not kept: the next
  // start opens without the bar.
  Form_.Height = height() - (minimumHeight() - ClientHeight_);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  // A close that arrives while a handler lets events through (the key flush) waits until that
  // handler has returned: tearing the controllers down under it would pull them from under
  // its feet.
  if (RunningHandlers() > 0) {
    event->ignore();
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  KeepGeometry();
  RunHandler([this] { Form_.FormCloseQuery(); });
  event->accept();
}

void TMainWindow::FocusActiveControl() {
  const TControl* control = Form_.ActiveControl();
  if (control == nullptr) return;
  if (auto* widget = findChild<QWidget*>(QString::fromStdString(control->Name())))
    widget->setFocus(Qt::OtherFocusReason);
}
