#pragma once

#include <QString>
#include <string>

// A model caption as a Qt menu text, shown exactly as written: Qt would take a single '&' as
// the mark of a keyboard accelerator.
inline QString MenuCaption(const QString& caption) {
  return QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

inline QString MenuCaption(const std::string& caption) {
  return MenuCaption(QString::fromStdString(caption));
}
