#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The layouts the user keeps: one text file per layout, "<name>.txt", in the "fields" folder of
// the data folder. Writes go through a new file renamed over the old one, so a failure never
// leaves half a layout.
class TLayoutFolder {
 public:
  // dataPath ends in a separator, as the data folder's path does; empty when there is no
  // usable data folder, and then nothing is listed, read or written.
  explicit TLayoutFolder(const QString& dataPath);

  const QString& Path() const { return Path_; }
  // The names of the stored layouts, sorted regardless of letter case.
  QStringList Names() const;
  bool Contains(const QString& name) const;
  // Why a name cannot name a layout, or empty when it can: a name is a file name.
  static QString NameProblem(const QString& name);

  // False when the file cannot be read or is larger than any layout would be.
  bool Read(const QString& name, std::string& text) const;
  // Creates the folder when missing. False when any step fails; the old text is then whole.
  bool Write(const QString& name, const std::string& text) const;
  // False when the new name is taken or the file cannot be renamed.
  bool Rename(const QString& from, const QString& to) const;
  bool Remove(const QString& name) const;

  // Largest layout file read, in bytes.
  static constexpr qint64 LargestFile = 1 << 20;

 private:
  QString FileOf(const QString& name) const;

  QString Path_;
};
