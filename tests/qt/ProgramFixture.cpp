#include "ProgramFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "panels/UnitDigits.h"
#include "qt/CellWidget.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
constexpr char DataHomeVariable[] = "XDG_DATA_HOME";
constexpr int PollMilliseconds = 10;

void WhenShows(QObject* owner, QWidget* (*find)(), std::function<void(QWidget&)> act) {
  auto* timer = new QTimer(owner);
  QObject::connect(timer, &QTimer::timeout, [timer, find, act = std::move(act)] {
    // A pop-up or dialog is visible once shown, while the window system's notices of it (its
    // exposure, its activation) still wait in the queue: a menu clicked before them closes
    // without handing the focus back. Input waits for the window to be exposed.
    QWidget* shown = find();
    if (shown == nullptr || !shown->isVisible() || shown->windowHandle() == nullptr ||
        !shown->windowHandle()->isExposed())
      return;
    timer->stop();
    timer->deleteLater();
    act(*shown);
  });
  timer->start(PollMilliseconds);
}
}  // namespace

TProgramFixture::TProgramFixture()
    : SavedDataHome_(qgetenv(DataHomeVariable)),
      HadDataHome_(qEnvironmentVariableIsSet(DataHomeVariable)) {
  qputenv(DataHomeVariable, DataHome_.path().toLocal8Bit());
  StartProgram();
}

void TProgramFixture::StartProgram() {
  auto platform = std::make_unique<TShiftPlatform>();
  // Taken before ownership moves into the program, so Platform is usable only while that program
  // lives; a restart replaces it, with ShiftDown false again.
  Platform = platform.get();
  Program_ = std::make_unique<TQtProgram>(std::move(platform));
  Program_->Start();
  // The offscreen screen is 800 by 600; the window must lie on it for a release to find the
  // widget under the pointer.
  Program_->Window().move(0, 0);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&Program_->Window()));
  // Offscreen, the window hears of no pointer entering it; a first move over an empty corner
  // stands in for that, so that the next move over a widget brings its enter notice.
  QTest::mouseMove(Program_->Window().windowHandle(), QPoint(1, Program_->Window().height() - 1));
}

TProgramFixture::~TProgramFixture() {
  Program_.reset();
  // An unset variable and an empty one both read back as an empty array, so the flag decides
  // between restoring and unsetting.
  if (HadDataHome_)
    qputenv(DataHomeVariable, SavedDataHome_);
  else
    qunsetenv(DataHomeVariable);
}

void TProgramFixture::EndProgram() { Program_.reset(); }

void TProgramFixture::RestartProgram() {
  EndProgram();
  StartProgram();
}

QString TProgramFixture::DataFolder() const {
  return DataHome_.path() + QStringLiteral("/Quorvel/");
}

TFormMain& TProgramFixture::Form() { return Program_->Form(); }

TMainWindow& TProgramFixture::Window() { return Program_->Window(); }

QWidget& TProgramFixture::Widget(const char* name) {
  auto* widget = Window().findChild<QWidget*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(std::string("no widget ") + name);
  return *widget;
}

TCellWidget& TProgramFixture::Cell(const char* name) {
  auto* cell = qobject_cast<TCellWidget*>(&Widget(name));
  if (cell == nullptr) throw std::runtime_error(std::string("no cell widget ") + name);
  return *cell;
}

QString TProgramFixture::Shown(const char* name) {
  QWidget& widget = Widget(name);
  if (auto* cell = qobject_cast<TCellWidget*>(&widget)) return cell->Text();
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
  throw std::runtime_error(std::string("no text shown by ") + name);
}

QPoint TProgramFixture::CentreOf(const char* name) {
  QWidget& widget = Widget(name);
  // A widget of 11 by 23 pixels at (6, 9) in the window has its own centre at (5, 11), which maps
  // to (11, 20).
  return widget.mapTo(&Window(), widget.rect().center());
}

void TProgramFixture::Press(const char* name, Qt::MouseButton button) {
  QTest::mousePress(Window().windowHandle(), button, {}, CentreOf(name));
}

void TProgramFixture::Release(const char* name, Qt::MouseButton button) {
  QTest::mouseRelease(Window().windowHandle(), button, {}, CentreOf(name));
}

void TProgramFixture::Click(const char* name, Qt::MouseButton button) {
  QTest::mouseClick(Window().windowHandle(), button, {}, CentreOf(name));
}

void TProgramFixture::MoveTo(const char* name) {
  QTest::mouseMove(Window().windowHandle(), CentreOf(name));
}

void TProgramFixture::SetWidth(int width) {
  // A width that matches no item's Tag clicks nothing.
  for (TMenuItem* item : {&Form().mm4BitWidth, &Form().mm8BitWidth, &Form().mm16BitWidth,
                          &Form().mm32BitWidth, &Form().mm64BitWidth})
    if (item->Tag == width) item->Click();
}

void TProgramFixture::SetBits(const std::string& bits) {
  Form().App().Values->SetBitString(bits);
  Form().App().Actions->RefreshOutput();
}

// Grabbing renders the widget afresh. The match is exact, so a smoothed or blended shade of the
// colour does not count.
bool TProgramFixture::Paints(QWidget& widget, const QColor& color) {
  const QImage image = widget.grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) return true;
  return false;
}

// Must be armed before the step that opens the dialog, since that step may not return until the
// dialog closes.
void TProgramFixture::WhenModalShows(std::function<void(QWidget&)> act) {
  WhenShows(&Window(), &QApplication::activeModalWidget, std::move(act));
}

void TProgramFixture::WhenPopupShows(std::function<void(QWidget&)> act) {
  WhenShows(&Window(), &QApplication::activePopupWidget, std::move(act));
}
