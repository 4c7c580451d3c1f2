#include "persistence/NotesText.h"

#include "persistence/EightBitText.h"

namespace {

// The text with each paragraph break, CR LF, LF CR, CR or LF, replaced by the separator.
QString WithBreaksAs(const QString& text, QStringView separator) {
  QString result;
  result.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      result += c;
      continue;
    }
    // The other one of the pair right after belongs to the same break.
    const QChar partner = c == u'\r' ? u'\n' : u'\r';
    if (i + 1 < text.size() && text[i + 1] == partner) ++i;
    result += separator;
  }
  return result;
}

}  // namespace

// The memo's own text holds "\n" alone, but a CR that reached it otherwise would come back as a
// break of its own; writing every break in the form the reader takes keeps the text as it
// reads back.
QByteArray TNotesText::ToFile(const QString& text) { return WithBreaksAs(text, u"\r\n").toUtf8(); }

QString TNotesText::FromFile(QByteArrayView bytes) {
  return WithBreaksAs(TEightBitText::Decode(bytes), u"\n");
}
