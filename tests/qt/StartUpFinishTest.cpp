#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include "qt/StartUpFinish.h"

namespace {

// The program's icon comes once the window has been painted, not before: drawing it and handing
// it over would hold the window back.
TEST(StartUpFinish, GivesTheProgramItsIconOnceTheWindowIsPainted) {
  QApplication::setWindowIcon(QIcon());
  QWidget window;
  window.show();
  new TStartUpFinish(window);
  EXPECT_TRUE(QApplication::windowIcon().isNull());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Well before the second after which the icon comes anyway.
  for (int turn = 0; turn < 50 && QApplication::windowIcon().isNull(); ++turn) QTest::qWait(10);
  ASSERT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(16, 16)));
}

}  // namespace
