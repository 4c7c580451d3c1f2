#pragma once

#include <QStringList>

struct TObjectGraph;

// Entries 0 to 16 of the settings list and what of the window each carries: the geometry, the
// modes, the value with the bits hidden above the width, the memos' fonts and the shown page.
// The entries after them belong to no one here and are carried through unchanged.
class TSettingsEntries {
 public:
  TSettingsEntries() = delete;

  // The length of a list that the program makes; it reads and writes the first 17 entries.
  static constexpr int ListLength = 100;

  // Applies entries 0 to 16 in order, each at once, the modes through the commands the user
  // has; an entry that does not read gives its default. Runs while start-up loading is still
  // on. The list holds at least 17 entries.
  static void Apply(TObjectGraph& app, const QStringList& entries);
  // Sets entries 0 to 16 from the window; the others keep their content. The list holds at
  // least 17 entries.
  static void Collect(TObjectGraph& app, QStringList& entries);
};
