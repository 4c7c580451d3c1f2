#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "qt/QtFonts.h"

namespace {
bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The faces a family is realised by on this machine: those of the candidates it has, in order.
QStringList InstalledOf(const QStringList& candidates) {
  QStringList faces;
  for (const QString& face : candidates)
    if (Installed(face)) faces << face;
  return faces;
}
}  // namespace

// A Windows family is asked for by the face that stands in for it, followed by the further
// stand-ins for glyphs it lacks, so that Qt never fails a match and falls back; the face Qt then
// shows is the first one asked for.
TEST(QtFontsTest, WindowsFamiliesAreAskedForByTheirStandIns) {
  struct TCase {
    const char* Family;
    QStringList Candidates;
  };
  const TCase cases[] = {
      {"Tahoma", {"Tahoma", "Liberation Sans"}},
      {"MS Shell Dlg 2", {"Tahoma", "Liberation Sans"}},
      {"Courier New", {"Courier New", "Liberation Mono"}},
      {"courier new", {"Courier New", "Liberation Mono"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Family);
    // Asked first: the program loads Tahoma's faces itself when the machine lacks them.
    const QFont font = LayoutFont(QString::fromLatin1(c.Family), 11);
    const QStringList faces = InstalledOf(c.Candidates);
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_EQ(font.families().join(u',').toLower(), faces.join(u',').toLower());
    EXPECT_EQ(QFontInfo(font).family().toLower(), faces.first().toLower());
  }
}

TEST(QtFontsTest, TheModelsFontIsRealisedAndOtherFamiliesStayAsNamed) {
  TFont font;
  font.Name = "Courier New";
  font.Size = 8;
  const QStringList courier = InstalledOf({"Courier New", "Liberation Mono"});
  EXPECT_EQ(ToQFont(font, QFont()).families(), courier);

  font.Name = "DejaVu Sans Mono";
  EXPECT_EQ(ToQFont(font, QFont()).families(), QStringList{"DejaVu Sans Mono"});

  font.Name.clear();
  const QFont window = LayoutFont("MS Shell Dlg 2", 11);
  EXPECT_EQ(ToQFont(font, window).families(), window.families());
}
