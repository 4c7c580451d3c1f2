#include <gtest/gtest.h>

#include <QApplication>

// The widget tests share one application. Test discovery runs this program at build time
// without the test environment, so it must come up without a display.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
  return RUN_ALL_TESTS();
}
