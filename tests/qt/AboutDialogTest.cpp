/*
 * Opens the About window and checks its text, kind, size and place. ShowAbout does not return
 * while the window is open, so a timer set beforehand reads the window from within its event loop
 * and clicks OK. ReadAbout copies what it sees into a TAboutSeen, and the checks run on that copy
 * after the window has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <string>

#include "qt/QtPlatform.h"

namespace {

// What the About window showed, read while it waited for the user.
struct TAboutSeen {
  bool Shown = false;
  std::string Title;
  std::string Text;
  Qt::WindowType Kind = Qt::Widget;
  bool FixedSize = false;
  QPoint OffCentre;
};

TAboutSeen ReadAbout(QWidget& about) {
  TAboutSeen seen;
  seen.Shown = true;
  seen.Title = about.windowTitle().toStdString();
  for (const QLabel* label : about.findChildren<QLabel*>())
    seen.Text += QTextDocumentFragment::fromHtml(label->text()).toPlainText().toStdString() + "\n";
  seen.Kind = about.windowType();
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  seen.FixedSize = about.minimumSize() == about.maximumSize();
  seen.OffCentre =
      about.geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
  return seen;
}

TEST(AboutDialogTest, ShowsNameVersionAndLicenceInTheMiddleOfTheScreenUntilOk) {
  const QString version = QApplication::applicationVersion();
  // A made-up version proves that the text takes it from the application. The old one is put back
  // after the window closes, for the tests that follow.
  QApplication::setApplicationVersion(QStringLiteral("4.5.6"));
  TAboutSeen seen;
  QTimer::singleShot(0, [&seen] {
    QWidget* about = QApplication::activeModalWidget();
    // Shown then stays false, and the ASSERT below reports it.
    if (about == nullptr) return;
    seen = ReadAbout(*about);
    auto* buttons = about->findChild<QDialogButtonBox*>();
    if (buttons != nullptr)
      QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  // Should the OK button not close the window, this does, so that the test ends.
  QTimer rescue;
  rescue.setSingleShot(true);
  bool rescued = false;
  QObject::connect(&rescue, &QTimer::timeout, [&rescued] {
    rescued = true;
    if (QWidget* about = QApplication::activeModalWidget()) about->close();
  });
  rescue.start(5000);

  TQtPlatform platform;
  platform.ShowAbout();
  QApplication::setApplicationVersion(version);

  ASSERT_TRUE(seen.Shown);
  EXPECT_FALSE(rescued);
  EXPECT_EQ(seen.Title, "About Quorvel");
  EXPECT_NE(seen.Text.find("Quorvel\n"), std::string::npos) << seen.Text;
  EXPECT_NE(seen.Text.find("4.5.6"), std::string::npos) << seen.Text;
  EXPECT_NE(seen.Text.find("64 bits"), std::string::npos) << seen.Text;
  EXPECT_NE(seen.Text.find("Released under the MIT License."), std::string::npos) << seen.Text;
  EXPECT_EQ(seen.Kind, Qt::Tool);
  EXPECT_TRUE(seen.FixedSize);
  // The sum of both offsets may reach two pixels, because centres are rounded to whole pixels.
  EXPECT_LE(seen.OffCentre.manhattanLength(), 2);
}

}  // namespace
