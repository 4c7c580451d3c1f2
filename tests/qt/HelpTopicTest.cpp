#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "HelpBrowsing.h"
#include "qt/HelpViewer.h"
#include "qt/QtPlatform.h"

namespace {

const char* const Topics[] = {"welcome",      "debuggers", "donate",     "updatenotify",
                              "moresoftware", "devices",   "peripherals"};

// The help pages as the build keeps them beside the program, asked for as the program asks.
class HelpTopicTest : public ::testing::Test {
 protected:
  static QString HelpFolder() { return QStringLiteral(QUORVEL_PROGRAM_FOLDER "/help"); }

  void Show(const char* topic) {
    Platform.ShowHelpTopic(QStringLiteral(QUORVEL_PROGRAM_FOLDER "/quorvel.chm"), topic);
  }

  // The shown help windows; the program keeps at most one.
  static QList<THelpViewer*> Viewers() {
    QList<THelpViewer*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* viewer = qobject_cast<THelpViewer*>(window); viewer && viewer->isVisible())
        shown.append(viewer);
    return shown;
  }

  static std::string PageFile(const char* topic) {
    return (HelpFolder() + QLatin1Char('/') + QLatin1String(topic) + QStringLiteral(".htm"))
        .toStdString();
  }

  TQtPlatform Platform;
};

TEST_F(HelpTopicTest, WelcomeOpensTheGuideWhoseLinksLeadToTheOtherPages) {
  Show("welcome");
  ASSERT_EQ(Viewers().size(), 1);
  THelpViewer& viewer = *Viewers().front();
  EXPECT_EQ(ShownFile(viewer), PageFile("welcome"));
  EXPECT_EQ(PageOf(viewer).documentTitle(), "Quorvel User Guide");

  ASSERT_TRUE(ClickLink(viewer, "Supporting Quorvel"));
  EXPECT_EQ(ShownFile(viewer), PageFile("donate"));
}

TEST_F(HelpTopicTest, AnotherTopicReusesTheOpenWindow) {
  Show("welcome");
  ASSERT_EQ(Viewers().size(), 1);
  THelpViewer* first = Viewers().front();
  Show("moresoftware");
  ASSERT_EQ(Viewers().size(), 1);
  EXPECT_EQ(Viewers().front(), first);
  EXPECT_EQ(ShownFile(*first), PageFile("moresoftware"));
}

// A topic that names no page, or a path rather than a page, shows nothing, even when that
// path leads to a page.
TEST_F(HelpTopicTest, TopicWithoutItsPageShowsNoWindow) {
  for (const char* topic : {"nosuchtopic", "../help/welcome", "help/welcome", ""}) {
    SCOPED_TRACE(topic);
    Show(topic);
    EXPECT_TRUE(Viewers().isEmpty());
  }
}

struct TPageLinks {
  QStringList Targets;
  QSet<QString> Anchors;
};

TPageLinks LinksOf(const QTextDocument& page) {
  TPageLinks links;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.anchorHref().isEmpty()) links.Targets.append(format.anchorHref());
      for (const QString& name : format.anchorNames()) links.Anchors.insert(name);
    }
  return links;
}

// Every page has a title, and every link between the pages arrives: at a page of the folder
// and, where it names a place on that page, at a place the page has.
TEST_F(HelpTopicTest, EveryTopicHasATitledPageWhoseLinksArrive) {
  QHash<QString, TPageLinks> pages;
  for (const char* topic : Topics) {
    SCOPED_TRACE(topic);
    Show(topic);
    ASSERT_EQ(Viewers().size(), 1);
    QTextBrowser& page = PageOf(*Viewers().front());
    EXPECT_EQ(ShownFile(*Viewers().front()), PageFile(topic));
    EXPECT_FALSE(page.documentTitle().trimmed().isEmpty());
    pages.insert(QLatin1String(topic) + QStringLiteral(".htm"), LinksOf(*page.document()));
  }
  for (auto page = pages.cbegin(); page != pages.cend(); ++page)
    for (const QString& target : page->Targets) {
      SCOPED_TRACE((page.key() + QStringLiteral(" -> ") + target).toStdString());
      const QUrl link(target);
      ASSERT_TRUE(link.isRelative());
      const QString file = link.path().isEmpty() ? page.key() : link.path();
      ASSERT_TRUE(pages.contains(file));
      if (link.hasFragment()) {
        EXPECT_TRUE(pages[file].Anchors.contains(link.fragment()));
      }
    }
}

// The guide's table of menus names every command of the menus, under the menu that holds it;
// a command added to a menu without a line in the guide fails here. The pictures it shows
// are there.
TEST(HelpGuideTest, NamesEveryMenuCommandAndShowsItsPictures) {
  QFile file(QStringLiteral(QUORVEL_PROGRAM_FOLDER "/help/welcome.htm"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString guide = QString::fromUtf8(file.readAll());
  const auto plain = [](const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
  };
  // Each row of the tables: its first cell, and the commands its second cell lists.
  std::vector<std::pair<QString, QStringList>> rows;
  const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td>"),
                               QRegularExpression::DotMatchesEverythingOption);
  for (auto match = row.globalMatch(guide); match.hasNext();) {
    const QRegularExpressionMatch cells = match.next();
    rows.emplace_back(plain(cells.captured(1)),
                      plain(cells.captured(2)).split(QStringLiteral(", ")));
  }

  THarness harness;
  int commands = 0;
  std::function<void(const TMenuItem&, const QString&)> visit = [&](const TMenuItem& item,
                                                                    const QString& path) {
    if (item.IsSeparator) return;
    const QString caption = QString::fromStdString(item.Caption());
    if (!item.Items.empty()) {
      const QString inner = path.isEmpty() ? caption : path + QStringLiteral(" > ") + caption;
      for (const TMenuItem* child : item.Items) visit(*child, inner);
      return;
    }
    ++commands;
    const bool named = std::any_of(rows.begin(), rows.end(), [&](const auto& entry) {
      return entry.first == path && entry.second.contains(caption);
    });
    EXPECT_TRUE(named) << "the guide has no line for " << path.toStdString() << " > "
                       << caption.toStdString();
  };
  for (const TMenuItem* menu : harness.Form.MainMenu) visit(*menu, QString());
  EXPECT_GT(commands, 40);

  const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  int images = 0;
  for (auto match = image.globalMatch(guide); match.hasNext(); ++images)
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(QUORVEL_PROGRAM_FOLDER "/help/") +
                                  match.next().captured(1)));
  EXPECT_GE(images, 3);
}

}  // namespace
