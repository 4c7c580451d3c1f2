#pragma once

#include <QLocale>

// Sets the default locale for one test and puts the previous one back afterwards, so the
// thousands separator a test expects does not depend on the machine's settings.
class TScopedDefaultLocale {
 public:
  explicit TScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~TScopedDefaultLocale() { QLocale::setDefault(Previous_); }
  TScopedDefaultLocale(const TScopedDefaultLocale&) = delete;
  TScopedDefaultLocale& operator=(const TScopedDefaultLocale&) = delete;

 private:
  QLocale Previous_;
};
