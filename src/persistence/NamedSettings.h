#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <map>

// The settings that have no numbered entry in the settings file, kept by name in a file of
// their own: one "key=value" line each, UTF-8. A backslash starts an escape in a value
// ("\\" a backslash, "\n" a line break), so that any text fits on its line. Keys this
// program does not know, from a newer one, are carried to the next save unchanged.
class TNamedSettings {
 public:
  // Reads the lines of a file; a line without "=" is skipped, a key given twice keeps its
  // last value. Nothing here fails: text that does not read is left out.
  static TNamedSettings FromFile(QByteArrayView bytes);
  // The file's bytes, keys in order of their names.
  QByteArray ToFile() const;

  // The value stored under the key, or the fallback when there is none.
  QString Text(const QString& key, const QString& fallback) const;
  // The stored value when it is a decimal integer that an int holds, else the fallback.
  int Integer(const QString& key, int fallback) const;

  void SetText(const QString& key, const QString& value);
  void SetInteger(const QString& key, int value);

 private:
  std::map<QString, QString> Values_;
};
