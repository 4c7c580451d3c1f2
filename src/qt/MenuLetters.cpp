/*
 * Hands out accelerator letters in the order of the captions, so an earlier caption has first
 * choice and a later one makes do with what is left.
 */
#include "qt/MenuLetters.h"

#include <QSet>
#include <optional>

#include "qt/MenuCaption.h"

namespace {

// The position of the caption's letter, or none when every letter it has is taken.
std::optional<qsizetype> FreeLetter(const QString& caption, const QSet<QChar>& taken) {
  const auto isFree = [&](qsizetype at) {
    const QChar c = caption[at];
    return c.isLetterOrNumber() && !taken.contains(c.toLower());
  };
  for (qsizetype at = 0; at < caption.size(); ++at)
    if ((at == 0 || caption[at - 1].isSpace()) && isFree(at)) return at;
  for (qsizetype at = 0; at < caption.size(); ++at)
    if (isFree(at)) return at;
  return std::nullopt;
}

}  // namespace

std::vector<QString> MenuTextsWithLetters(const std::vector<std::string>& captions) {
  std::vector<QString> texts;
  QSet<QChar> taken;
  for (const std::string& caption : captions) {
    const QString text = QString::fromStdString(caption);
    const std::optional<qsizetype> letter = FreeLetter(text, taken);
    if (!letter) {
      texts.push_back(MenuCaption(caption));
      continue;
    }
    // Kept in lower case, as the test for a free letter compares: after Copy has taken c, Clear
    // gets its l.
    taken.insert(text[*letter].toLower());
    // The caption's two parts are escaped separately so that the marker itself stays single: "A &
    // B" becomes "&A && B".
    texts.push_back(MenuCaption(text.left(*letter)) + QLatin1Char('&') +
                    MenuCaption(text.mid(*letter)));
  }
  return texts;
}
