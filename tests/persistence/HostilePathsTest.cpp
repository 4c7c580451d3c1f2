/*
 * Starts and closes the program on data folders holding things that are hard to read, and checks
 * the warnings, the time taken and the disk afterwards. The main test walks a table: each row
 * prepares an emptied folder, may type notes, and has its own check of the result. Two further
 * tests cover a data folder that cannot be used at all and the partial files of an interrupted
 * save. The steps work on real FIFOs, sockets, links and permissions, so the tests need a POSIX
 * system.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <functional>
#include <iostream>

#include "DataFolderFixture.h"

namespace {

const std::string LoadingNotes = "Unknown error loading notes.";
const std::string LoadingSettings = "Unknown error loading settings.";
const std::string SavingNotes = "Unknown error saving notes.";
const std::string SavingSettings = "Unknown error saving settings.";
const std::string NoFolder =
    "No folder for the settings and notes can be used: they will not be saved.";

// Returns the type and permission bits together, or 0 when the path cannot be examined. As 0 is
// neither a FIFO nor a socket, a missing file fails those checks. By default a link is followed to
// its target.
mode_t Mode(const QString& path, bool followLink = true) {
  struct stat status = {};
  const QByteArray name = QFile::encodeName(path);
  const int result =
      followLink ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status);
  return result == 0 ? status.st_mode : 0;
}

// The cases' steps reach the fixture from outside its tests.
class HostilePaths : public DataFolderFixture {
 public:
  using DataFolderFixture::FilePath;
  using DataFolderFixture::ReadFile;
  using DataFolderFixture::SetAsidePath;
  using DataFolderFixture::WriteFile;

  // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a plain
  // open by the program would hang.
  void MakeFifo(const char* name) const {
    ASSERT_EQ(::mkfifo(QFile::encodeName(FilePath(name)).constData(), 0600), 0);
  }
  // A socket bound at the name, as a daemon might leave one.
  void MakeSocket(const char* name) const {
    const QByteArray path = QFile::encodeName(FilePath(name));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A socket's path has a small fixed room. The strict comparison leaves a byte for the closing
    // zero, which the zeroed address already holds; a long temporary folder fails here instead of
    // being cut.
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    // Binding creates the name on disk. Closing the descriptor does not remove it, so the program
    // later finds a socket that nobody serves.
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
  }
  void WriteWithMode(const char* name, const QByteArray& bytes, mode_t mode) const {
    WriteFile(name, bytes);
    // The mode is set after writing, since chmod is not reduced by the umask as a creation mode
    // is, and a mode such as 0200 is then exact.
    ASSERT_EQ(::chmod(QFile::encodeName(FilePath(name)).constData(), mode), 0);
  }
  // The target is stored as given. A relative one such as "script.sh" is resolved from the folder
  // of the link, not from the working folder.
  void Link(const char* name, const QString& target) const {
    ASSERT_TRUE(QFile::link(target, FilePath(name)));
  }
  // A settings file counts as sound when it reads and holds exactly 100 entries; one that does not
  // read already fails the test inside SavedEntries.
  bool SettingsAreValid() const { return SavedEntries().size() == 100; }
};

struct THostileCase {
  const char* Name;
  // Runs on the empty data folder before the program starts.
  std::function<void(HostilePaths&)> Prepare;
  // The user types notes before the close.
  bool Edit;
  // How each warning starts; one that sets a file aside also names where it went.
  std::vector<std::string> Warnings;
  // What the disk holds after the close.
  std::function<void(HostilePaths&)> Check;
  // The case needs file permissions to hold, which they do not for root.
  bool NeedsPermissions = false;
};

const QByteArray Script = "#!/bin/sh\necho hello\n";
// Joined from the texts above, which must stay defined first: objects at this level are
// initialised in the order they appear.
const std::string NotesMoved = LoadingNotes + " It was moved to ";
const std::string SettingsMoved = LoadingSettings + " The file was moved to ";

// Each case starts the program on a data folder with something hostile in it, and closes it.
// What could not be read is set aside whole, and a sound file is written in its place.
TEST_F(HostilePaths, LoadAndSaveWarnAsTheyShouldNeverHangAndLeaveTheDiskSound) {
  const THostileCase cases[] = {
      {"FIFO as notes",
       [](HostilePaths& f) { f.MakeFifo("notes"); },
       false,
       {NotesMoved},
       [](HostilePaths& f) {
         // Still a FIFO under its new name, so it was renamed, not copied or replaced.
         EXPECT_TRUE(S_ISFIFO(Mode(f.SetAsidePath("notes"))));
         EXPECT_EQ(f.ReadFile("notes"), "");
         EXPECT_TRUE(f.SettingsAreValid());
       }},
      {"FIFO as settings",
       [](HostilePaths& f) { f.MakeFifo("quorvel.ini"); },
       false,
       {SettingsMoved},
       [](HostilePaths& f) {
         EXPECT_TRUE(S_ISFIFO(Mode(f.SetAsidePath("quorvel.ini"))));
         EXPECT_TRUE(f.SettingsAreValid());
       }},
      {"socket as notes",
       [](HostilePaths& f) { f.MakeSocket("notes"); },
       false,
       {NotesMoved},
       [](HostilePaths& f) { EXPECT_TRUE(S_ISSOCK(Mode(f.SetAsidePath("notes")))); }},
      {"device linked as notes",
       [](HostilePaths& f) { f.Link("notes", "/dev/zero"); },
       false,
       {NotesMoved},
       [](HostilePaths& f) {
         // The link itself was moved and still points at the device. Reading /dev/zero to its end
         // would never finish.
         EXPECT_EQ(QFileInfo(f.SetAsidePath("notes")).symLinkTarget(), "/dev/zero");
         EXPECT_EQ(f.ReadFile("notes"), "");
       }},
      {"folder as settings",
       [](HostilePaths& f) { QDir().mkpath(f.FilePath("quorvel.ini")); },
       false,
       {SettingsMoved},
       [](HostilePaths& f) {
         EXPECT_TRUE(QFileInfo(f.SetAsidePath("quorvel.ini")).isDir());
         EXPECT_TRUE(f.SettingsAreValid());
       }},
      {"folder as notes, edited",
       [](HostilePaths& f) { QDir().mkpath(f.FilePath("notes")); },
       true,
       {NotesMoved},
       [](HostilePaths& f) {
         EXPECT_TRUE(QFileInfo(f.SetAsidePath("notes")).isDir());
         EXPECT_EQ(f.ReadFile("notes"), "typed");
       }},
      {"notes linked to a script, untouched",
       [](HostilePaths& f) {
         f.WriteWithMode("script.sh", Script, 0755);
         f.Link("notes", "script.sh");
       },
       false,
       {},
       [](HostilePaths& f) {
         // A link to an ordinary file is accepted without a warning, and closing without an edit
         // must not write through it.
         EXPECT_EQ(f.ReadFile("script.sh"), Script);
         EXPECT_TRUE(QFileInfo(f.FilePath("notes")).isSymLink());
       }},
      {"notes linked to a script, edited",
       [](HostilePaths& f) {
         f.WriteWithMode("script.sh", Script, 0755);
         f.Link("notes", "script.sh");
       },
       true,
       {},
       [](HostilePaths& f) {
         EXPECT_EQ(f.ReadFile("script.sh"), "typed");
         // The text goes to the link's target, which keeps its permissions. The mask drops the
         // file type, leaving the permission bits to compare.
         EXPECT_EQ(Mode(f.FilePath("script.sh")) & 07777, 0755u);
         EXPECT_TRUE(QFileInfo(f.FilePath("notes")).isSymLink());
       }},
      {"settings linked through two links",
       [](HostilePaths& f) {
         QDir().mkpath(f.FilePath("real"));
         // The four bytes are the container's signature and nothing else, so the settings cannot
         // be read and the set-aside path is taken.
         f.WriteWithMode("real/settings", "DIVC", 0640);
         f.Link("middle", f.FilePath("real/settings"));
         f.Link("quorvel.ini", "middle");
       },
       false,
       {SettingsMoved},
       // The link is set aside as it is; what it points to is left alone.
       [](HostilePaths& f) {
         EXPECT_TRUE(f.SettingsAreValid());
         EXPECT_FALSE(QFileInfo(f.FilePath("quorvel.ini")).isSymLink());
         EXPECT_TRUE(QFileInfo(f.SetAsidePath("quorvel.ini")).isSymLink());
         EXPECT_TRUE(QFileInfo(f.FilePath("middle")).isSymLink());
         EXPECT_EQ(f.ReadFile("real/settings"), "DIVC");
         EXPECT_EQ(Mode(f.FilePath("real/settings")) & 07777, 0640u);
       }},
      {"write-only notes",
       [](HostilePaths& f) { f.WriteWithMode("notes", "secret", 0200); },
       false,
       {NotesMoved},
       [](HostilePaths& f) {
         const QString aside = f.SetAsidePath("notes");
         EXPECT_EQ(QFileInfo(aside).size(), 6);
         // The owner's read permission has been added to the original 0200, so the user can open
         // the copy; its size of 6 shows that "secret" is whole.
         EXPECT_EQ(Mode(aside) & 07777, 0600u);
         EXPECT_EQ(f.ReadFile("notes"), "");
       },
       true},
      {"huge settings file",
       [](HostilePaths& f) {
         QFile huge(f.FilePath("quorvel.ini"));
         ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
         // Growing the file writes no data, so on a file system with holes the gigabyte costs
         // hardly any room or time.
         ASSERT_TRUE(huge.resize(qint64(1) << 30));
       },
       false,
       {SettingsMoved},
       [](HostilePaths& f) {
         EXPECT_TRUE(f.SettingsAreValid());
         // The new file has to be a fresh, small one, not the old one cut or rewritten in place.
         EXPECT_LT(QFileInfo(f.FilePath("quorvel.ini")).size(), 1000);
         EXPECT_EQ(QFileInfo(f.SetAsidePath("quorvel.ini")).size(), qint64(1) << 30);
       }},
      {"huge notes file",
       [](HostilePaths& f) {
         QFile huge(f.FilePath("notes"));
         ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
         ASSERT_TRUE(huge.resize(qint64(1) << 30));
       },
       true,
       {"The notes file is larger than 16 MiB and was not loaded. It was moved to "},
       [](HostilePaths& f) {
         EXPECT_EQ(f.ReadFile("notes"), "typed");
         EXPECT_EQ(QFileInfo(f.SetAsidePath("notes")).size(), qint64(1) << 30);
       }},
  };
  for (const THostileCase& row : cases) {
    SCOPED_TRACE(row.Name);
    // Root may read a file whatever its mode, so the write-only row would find nothing to set
    // aside and would fail.
    if (row.NeedsPermissions && ::geteuid() == 0) {
      std::cout << "[ skipped  ] " << row.Name << ": root reads every file\n";
      continue;
    }
    // Rows share one temporary folder. Emptying it keeps a copy set aside by an earlier row from
    // being counted by SetAsidePath, which accepts exactly one.
    ASSERT_TRUE(QDir(DataPath()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(DataPath()));
    row.Prepare(*this);

    QElapsedTimer elapsed;
    // The clock covers the start, the edit and the close, but not the preparation or the checks.
    elapsed.start();
    auto harness = Start();
    if (row.Edit) harness->Form.MemoNotes.SetText("typed");
    Close(*harness);
    const qint64 milliseconds = elapsed.elapsed();

    const std::vector<std::string>& warnings = harness->Platform.Warnings;
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(warnings.size(), row.Warnings.size());
    for (std::size_t index = 0; index < warnings.size(); ++index) {
      EXPECT_EQ(warnings[index].substr(0, row.Warnings[index].size()), row.Warnings[index]);
      EXPECT_NE(warnings[index].find(".unread-"), std::string::npos) << warnings[index];
    }
    // Nothing waits on the file or reads it whole: a hang or a read of a gigabyte would take
    // seconds.
    EXPECT_LT(milliseconds, 2000);
    row.Check(*this);
    // A finished save leaves none of its partial files behind, whichever row ran.
    EXPECT_EQ(QDir(DataPath()).entryList({"*.saving-*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
    std::cout << "[ hostile  ] " << row.Name << ": " << milliseconds << " ms\n";
  }
}

// XDG_DATA_HOME set to a file: the next data folder is taken, and with none left nothing is
// written anywhere, the program's own folder included, and the user is told.
TEST_F(HostilePaths, ADataFolderThatIsAFileIsPassedOverAndWithNoneLeftTheUserIsTold) {
  const QString file = Desktop.path() + "/data-home";
  QFile blocker(file);
  // Opening for writing creates the file, empty; its size is checked again after each run.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString fallback = Desktop.path() + "/home/.local/share";

  for (const bool withFallback : {true, false}) {
    SCOPED_TRACE(withFallback ? "with a fallback" : "no folder left");
    THarness harness(file, false);
    if (withFallback) harness.Platform.FallbackDataFolder = fallback;
    // Called here by the test itself, so that the fallback folder is already set when the program
    // looks for one.
    harness.Form.FormCreate();
    harness.Form.MemoNotes.SetText("typed");
    Close(harness);
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(harness.Platform.ProgramFolder));
    if (withFallback) {
      EXPECT_TRUE(harness.Platform.Warnings.empty());
      EXPECT_TRUE(QFileInfo(fallback + "/Quorvel/quorvel.ini").isFile());
      EXPECT_TRUE(QFileInfo(fallback + "/Quorvel/notes").isFile());
    } else {
      // The whole list is compared, order included: first that no folder can be used, then that
      // the typed notes were not saved. The settings add no warning of their own.
      EXPECT_EQ(harness.Platform.Warnings, (std::vector<std::string>{NoFolder, SavingNotes}));
    }
  }
}

// A save killed before its rename leaves its partial file; the next start removes it, and
// only it.
TEST_F(HostilePaths, PartialFilesOfAKilledSaveAreRemovedAtTheNextStart) {
  const QStringList leftovers = {"quorvel.ini.saving-Ab12Cd", "notes.saving-zz9XYq"};
  // Near misses of the pattern that the leftovers share, a known file name, ".saving-" and six
  // characters: "short" has five, the next lacks the marker, then comes one with an added ending
  // and one with a foreign name. The last is another kind of file altogether.
  const QStringList others = {"notes.saving-short", "quorvel.ini.Ab12Cd", "notes.saving-Ab12Cd.txt",
                              "my.saving-Ab12Cd", "notes.conflict-2026-01-01-120000"};
  for (const QStringList* names : {&leftovers, &others})
    for (const QString& name : *names) WriteFile(name.toUtf8().constData(), "partial");
  // The temporary harness lives until the end of this statement, so the program has started,
  // closed and gone before the folder is listed.
  Close(*Start());
  const QStringList left = QDir(DataPath()).entryList(QDir::Files, QDir::Name);
  for (const QString& name : leftovers) EXPECT_FALSE(left.contains(name)) << name.toStdString();
  for (const QString& name : others) EXPECT_TRUE(left.contains(name)) << name.toStdString();
}

}  // namespace
