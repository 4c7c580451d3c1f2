#include "qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "qt/AboutDialog.h"
#include "qt/FontColourChoice.h"
#include "qt/HandlerGuard.h"
#include "qt/HelpViewer.h"
#include "qt/KeyFlush.h"
#include "qt/QtFonts.h"
#include "qt/TerminationSignals.h"
#include "shell/Controls.h"
#include "text/TerminalText.h"

namespace {
// A help folder beside the program first, as the build keeps one; then the pages as installed,
// <prefix>/share/quorvel/help beside <prefix>/bin; then the desktop's shared data folders.
QString FindHelpPage(const QString& helpFile, const QString& page) {
  const QStringList candidates = {
      QFileInfo(helpFile).absolutePath() + QStringLiteral("/help/") + page,
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quorvel/help/") + page,
  };
  for (const QString& candidate : candidates)
    if (QFileInfo(candidate).isFile()) return candidate;
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                QStringLiteral("quorvel/help/") + page);
}

// The clipboard format of a number copied by this program: its notation, in ASCII.
const QString NumberMimeType = QStringLiteral("application/x-quorvel-number");

QRect PrimaryScreenGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? QRect() : screen->geometry();
}
}  // namespace

TQtPlatform::TQtPlatform() = default;

TQtPlatform::~TQtPlatform() { delete HelpViewer_; }

void TQtPlatform::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string TQtPlatform::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void TQtPlatform::SetClipboardNumber(const std::string& text, const std::string& notation) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(text));
  data->setData(NumberMimeType, QByteArray::fromStdString(notation));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string TQtPlatform::ClipboardNumber() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data == nullptr ? std::string() : data->data(NumberMimeType).toStdString();
}

void TQtPlatform::StartTimer(const std::string& name, int milliseconds,
                             std::function<void()> action) {
  QPointer<QTimer>& timer = Timers_[name];
  if (timer.isNull()) {
    timer = new QTimer(Window_);
    timer->setSingleShot(true);
  }
  timer->disconnect();
  QObject::connect(timer, &QTimer::timeout, timer,
                   [action = std::move(action)] { RunHandler(action); });
  timer->start(milliseconds);
}

void TQtPlatform::ShowWarning(const std::string& message) {
  // A program that is told to stop has no one to press OK; the message goes where the
  // session keeps its output.
  if (TerminationRequested()) {
    std::fprintf(stderr, "quorvel: %s\n", TTerminalText::Escaped(message).c_str());
    return;
  }
  // A box over a window not yet shown would make its native window before the window is
  // placed; it stands on its own until the window is there.
  QWidget* parent = Window_ && Window_->isVisible() ? Window_.data() : nullptr;
  QMessageBox::warning(parent, QApplication::applicationDisplayName(),
                       QString::fromStdString(message), QMessageBox::Ok);
}

bool TQtPlatform::ExecuteFontDialog(TFontDialog& dialog) {
  QFont initial = ToQFont(dialog.Font, QApplication::font());
  if (dialog.Font.Size > 0) initial.setPointSize(dialog.Font.Size);
  // The dialog lists installed families only: it starts on the face that stands in for a
  // name the system lacks ("Courier New"), not on the first family of its list.
  initial.setFamily(QFontInfo(initial).family());
  // Qt's own dialog, which the colour list can join.
  QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
  if (dialog.FixedPitchOnly) options |= QFontDialog::MonospacedFonts;
  QFontDialog chooser(initial, Window_);
  chooser.setOptions(options);
  const QComboBox* colours = AddColourChoice(chooser, dialog.Font.Color);
  const bool confirmed = chooser.exec() == QDialog::Accepted;
  if (confirmed) {
    AssignQFont(dialog.Font, chooser.selectedFont());
    dialog.Font.Color = ChosenColour(*colours);
  }
  return confirmed;
}

void TQtPlatform::ShowHelpTopic(const QString& helpFile, const std::string& topic) {
  const QString page = QString::fromStdString(topic) + QStringLiteral(".htm");
  // A topic names a page of the help folder, never a path to elsewhere.
  if (page.contains(QLatin1Char('/'))) return;
  const QString path = FindHelpPage(helpFile, page);
  if (path.isEmpty()) return;
  if (!HelpViewer_) HelpViewer_ = new THelpViewer(Window_);
  HelpViewer_->ShowPage(path);
}

void TQtPlatform::ShowAbout() { ShowAboutDialog(Window_); }

void TQtPlatform::SetStayOnTop(bool onTop) {
  if (!Window_) return;
  // A shown window changes its band through its native window, so it is neither hidden,
  // moved nor activated; before it is shown the flag waits on the widget.
  if (Window_->isVisible() && Window_->windowHandle() != nullptr)
    Window_->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
  else
    Window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void TQtPlatform::MinimizeApplication() {
  if (Window_) Window_->showMinimized();
}

void TQtPlatform::RequestClose() {
  if (Window_) QTimer::singleShot(0, Window_, &QWidget::close);
}

bool TQtPlatform::IsShiftDown() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void TQtPlatform::Sleep(int milliseconds) {
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void TQtPlatform::FlushKeyMessages() { FlushPendingKeyEvents(); }

void TQtPlatform::RepaintNow(TControl& control) {
  if (!Window_) return;
  if (auto* widget = Window_->findChild<QWidget*>(QString::fromStdString(control.Name())))
    widget->repaint();
}

int TQtPlatform::ScreenWidth() { return PrimaryScreenGeometry().width(); }

int TQtPlatform::ScreenHeight() { return PrimaryScreenGeometry().height(); }

int TQtPlatform::CaptionHeight() {
  return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QStringList TQtPlatform::ApplicationDataFolders() {
  QStringList folders;
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (QDir::isAbsolutePath(dataHome)) folders << dataHome;
  folders << QDir::homePath() + QStringLiteral("/.local/share");
  return folders;
}

QString TQtPlatform::ExecutableFolder() {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
