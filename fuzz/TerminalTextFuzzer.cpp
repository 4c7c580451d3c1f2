#include <QList>
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/TerminalText.h"

namespace {
bool IsCommand(char32_t c) {
  return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}
}  // namespace

// Any bytes made fit for a terminal. What comes out must be well-formed UTF-8 without a
// character a terminal could take as a command; a text that held none comes out unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string escaped = TTerminalText::Escaped(text);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString shown =
      utf8(QByteArrayView(escaped.data(), static_cast<qsizetype>(escaped.size())));
  if (utf8.hasError()) std::abort();
  for (const char32_t c : shown.toUcs4())
    if (IsCommand(c)) std::abort();

  QStringDecoder input(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString read = input(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  bool plain = !input.hasError();
  for (const char32_t c : read.toUcs4()) plain = plain && !IsCommand(c);
  if (plain && escaped != text) std::abort();
  return 0;
}
