/*
 * Drives a help viewer window over a temporary folder of small pages and checks which page it
 * shows, which links reach the desktop and how its tools walk the pages seen. The fixture writes
 * the pages, opens the welcome page and waits for the window before a test body runs. Tests click
 * links by their text and read back the shown file and its text. Links that leave the viewer land
 * in a recorder instead of real programs, and that record is compared with what is expected.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <string>
#include <vector>

#include "HelpBrowsing.h"
#include "qt/HelpViewer.h"

namespace {

// Stands in for the desktop's browser and mail program: records the links handed to them.
class TDesktopLinks : public QObject {
  Q_OBJECT

 public:
  TDesktopLinks() {
    // Qt looks the handler up by its name at run time, so Open has to stay invokable under exactly
    // this name.
    for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~TDesktopLinks() override {
    for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  Q_INVOKABLE void Open(const QUrl& link) { Opened.push_back(link.toString().toStdString()); }

  std::vector<std::string> Opened;

 private:
  // The viewer hands on only the first three; the others show that it hands on nothing else.
  static constexpr const char* Schemes[] = {"http", "https", "mailto", "ftp", "file"};
};

// A help folder of two pages, with a page beside the folder that the viewer must not open.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder has to exist first, as opening a file for writing creates no directories. A
    // failed assertion in Write leaves only Write, but it counts as fatal, so the test body is
    // then not run.
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("help")));
    Write("outside.htm", "<p>Outside the help</p>");
    Write("help/second.htm", "<p>Second page</p><p><a href=\"welcome.htm\">Welcome page</a></p>");
    Write("help/welcome.htm",
          "<p>Welcome page</p>"
          "<p><a href=\"second.htm\">Second link</a></p>"
          "<p><a href=\"http://example.org/plain\">Plain web link</a></p>"
          "<p><a href=\"https://example.org/secure\">Secure web link</a></p>"
          "<p><a href=\"mailto:help@example.org\">Mail link</a></p>"
          "<p><a href=\"ftp://example.org/file\">File transfer link</a></p>"
          "<p><a href=\"../outside.htm\">Outside link</a></p>"
          "<p><a href=\"missing.htm\">Missing link</a></p>");
    Show("welcome.htm");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Viewer));
  }

  void Write(const char* name, const char* html) {
    QFile file(Folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
  }

  std::string Page(const char* name) {
    return Folder.filePath(QStringLiteral("help/") + name).toStdString();
  }
  void Show(const char* name) { Viewer.ShowPage(QString::fromStdString(Page(name))); }

  QAction& Tool(const char* name) {
    auto* action = Viewer.findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) throw std::runtime_error(std::string("no tool ") + name);
    return *action;
  }

  // Members are destroyed from the last to the first: the viewer goes while its pages and the link
  // recorder still exist.
  QTemporaryDir Folder;
  TDesktopLinks Desktop;
  THelpViewer Viewer{nullptr};
};

TEST_F(HelpViewerTest, ShowsThePageInAWindowOfItsOwnThatLeavesTheProgramUsable) {
  EXPECT_TRUE(Viewer.isVisible());
  EXPECT_FALSE(Viewer.isModal());
  EXPECT_EQ(Viewer.windowTitle(), "Help — Quorvel") << "shown as written, the name not doubled";
  EXPECT_TRUE(PageOf(Viewer).toPlainText().contains("Welcome page"));
  EXPECT_GE(Viewer.width(), 600);
  EXPECT_GE(Viewer.height(), 400);
}

TEST_F(HelpViewerTest, LinkToAPageOfTheFolderOpensItInTheViewer) {
  ASSERT_TRUE(ClickLink(Viewer, "Second link"));
  EXPECT_EQ(ShownFile(Viewer), Page("second.htm"));
  EXPECT_TRUE(PageOf(Viewer).toPlainText().contains("Second page"));
  EXPECT_TRUE(Desktop.Opened.empty());
}

TEST_F(HelpViewerTest, BackForwardAndHomeWalkThePagesSeen) {
  Show("second.htm");
  EXPECT_TRUE(Tool("HelpBack").isEnabled());
  EXPECT_FALSE(Tool("HelpForward").isEnabled());

  Tool("HelpBack").trigger();
  EXPECT_EQ(ShownFile(Viewer), Page("welcome.htm"));
  EXPECT_FALSE(Tool("HelpBack").isEnabled());
  EXPECT_TRUE(Tool("HelpForward").isEnabled());

  Tool("HelpForward").trigger();
  EXPECT_EQ(ShownFile(Viewer), Page("second.htm"));

  // Home counts as a new visit: the history now ends in second, welcome, so Back returns to
  // second. Had Home only rewound to the first page, Back would have nothing to go to.
  Tool("HelpHome").trigger();
  EXPECT_EQ(ShownFile(Viewer), Page("welcome.htm"));
  Tool("HelpBack").trigger();
  EXPECT_EQ(ShownFile(Viewer), Page("second.htm"));
}

struct TLinkCase {
  const char* Name;
  const char* Text;
  // The link as the desktop receives it; empty when nothing may receive it.
  const char* ToDesktop;
};

// The help never leaves its folder: web and mail links go to the desktop's programs, and any
// other link, to a page beside the folder or to one that does not exist, is ignored.
TEST_F(HelpViewerTest, LinksOutOfTheHelpFolderLeaveThePageAsItIs) {
  const TLinkCase cases[] = {
      {"web", "Plain web link", "http://example.org/plain"},
      {"secure web", "Secure web link", "https://example.org/secure"},
      {"mail", "Mail link", "mailto:help@example.org"},
      {"other scheme", "File transfer link", ""},
      {"beside the folder", "Outside link", ""},
      {"missing page", "Missing link", ""},
  };
  for (const TLinkCase& link : cases) {
    SCOPED_TRACE(link.Name);
    Desktop.Opened.clear();
    // The click has to succeed, or the checks for an ignored link would pass with no link clicked.
    ASSERT_TRUE(ClickLink(Viewer, link.Text));
    EXPECT_EQ(ShownFile(Viewer), Page("welcome.htm"));
    EXPECT_TRUE(PageOf(Viewer).toPlainText().contains("Welcome page"));
    // The history must not grow either: a second visit to the same page would look unchanged but
    // enable Back.
    EXPECT_FALSE(Tool("HelpBack").isEnabled());
    // An empty text gives an empty list and a link a list of one, so a link handed on twice fails
    // too.
    const std::vector<std::string> expected =
        *link.ToDesktop ? std::vector<std::string>{link.ToDesktop} : std::vector<std::string>{};
    EXPECT_EQ(Desktop.Opened, expected);
  }
}

TEST_F(HelpViewerTest, HomeWithoutAWelcomePageStaysWhereItIs) {
  // SetUp has already shown this page, so it can only be removed now.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Page("welcome.htm"))));
  Show("second.htm");
  Tool("HelpHome").trigger();
  EXPECT_EQ(ShownFile(Viewer), Page("second.htm"));
  EXPECT_TRUE(PageOf(Viewer).toPlainText().contains("Second page"));
}

}  // namespace

#include "HelpViewerTest.moc"
