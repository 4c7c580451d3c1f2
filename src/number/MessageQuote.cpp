#include "number/MessageQuote.h"

#include <QList>
#include <QString>

namespace {
constexpr qsizetype LongestEcho = 24;

QList<uint> CodesOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
}
}  // namespace

std::string EchoOf(std::string_view text, std::string_view cutMark) {
  std::u32string shown;
  bool afterControl = false;
  for (const uint code : CodesOf(text)) {
    // A line break or tab would break the status bar's line.
    const bool control = code < 32 || code == 127;
    if (control && afterControl) continue;
    shown += control ? U' ' : static_cast<char32_t>(code);
    afterControl = control;
    if (static_cast<qsizetype>(shown.size()) > LongestEcho) break;
  }
  if (static_cast<qsizetype>(shown.size()) > LongestEcho) {
    const QList<uint> mark = CodesOf(cutMark);
    shown.resize(static_cast<std::size_t>(LongestEcho - mark.size()));
    for (const uint code : mark) shown += static_cast<char32_t>(code);
  }
  return QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size())).toStdString();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
