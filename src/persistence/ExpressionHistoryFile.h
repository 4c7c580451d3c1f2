#pragma once

#include <QString>
#include <string>
#include <vector>

// The expressions the user has applied, kept in the data folder beside the notes as the plain
// text file "expressions": UTF-8, one expression per line, oldest first.
class TExpressionHistoryFile {
 public:
  TExpressionHistoryFile() = delete;

  // folder ends in a separator. The file's non-empty lines; none when there is no file or it
  // cannot be read.
  static std::vector<std::string> Read(const QString& folder);
  // Replaces the file whole, or leaves the old one whole when that fails (then false).
  static bool Write(const QString& folder, const std::vector<std::string>& expressions);
};
