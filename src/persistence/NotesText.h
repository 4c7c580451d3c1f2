#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The notes file: the notes as 8-bit text, paragraphs separated by CR LF, with no byte-order
// mark added and no line break added after the last paragraph. The notes memo separates its
// paragraphs by "\n".
class TNotesText {
 public:
  TNotesText() = delete;

  // The text as UTF-8, every paragraph break as CR LF.
  static QByteArray ToFile(const QString& text);
  // The bytes as UTF-8, each byte that is not part of valid UTF-8 as Windows-1252
  // (TEightBitText).
  // CR LF, LF CR, a lone CR and a lone LF each end one paragraph.
  static QString FromFile(QByteArrayView bytes);
};
