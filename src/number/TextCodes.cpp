/*
 * Answers the number readers' questions about locale and Unicode through Qt, with QString as the
 * step between UTF-8 and code points.
 */
#include "number/TextCodes.h"

#include <QList>
#include <QLocale>
#include <QString>

std::string DefaultGroupSeparator() { return QLocale().groupSeparator().toStdString(); }

std::u32string CodePointsOf(std::string_view utf8) {
  const QList<uint> codes =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
  std::u32string result;
  // One element per code point, so the size is known before the loop.
  result.reserve(static_cast<std::size_t>(codes.size()));
  for (const uint code : codes) result += static_cast<char32_t>(code);
  return result;
}

std::string Utf8Of(const std::u32string& codes) {
  return QString::fromUcs4(codes.data(), static_cast<qsizetype>(codes.size())).toStdString();
}
