#pragma once

class TNamedSettings;
struct TObjectGraph;

// The settings kept by name beside the numbered entries, each key with its default: the one
// place that reads them into the window and writes them back. A new setting adds its key and
// default, one line to Apply and one to Collect.
class TNamedEntries {
 public:
  TNamedEntries() = delete;

  // Applies each setting after the numbered entries; a missing or unreadable value gives its
  // default.
  static void Apply(TObjectGraph& app, const TNamedSettings& settings);
  // Sets each setting from the window; keys this program does not know keep their values.
  static void Collect(TObjectGraph& app, TNamedSettings& settings);
};
