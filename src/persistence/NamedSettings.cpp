/*
 * Parses and writes the "key=value" lines behind a map of texts. Escaping on writing and
 * unescaping on reading mirror each other, so a value's own line breaks never split its line.
 * Integers are stored as texts and converted only when asked for.
 */
#include "persistence/NamedSettings.h"

#include <QList>
#include <QStringList>

namespace {

QString Escaped(const QString& value) {
  QString text;
  text.reserve(value.size());
  for (const QChar c : value) {
    if (c == u'\\')
      text += QStringLiteral("\\\\");
    else if (c == u'\n')
      text += QStringLiteral("\\n");
    else if (c == u'\r')
      text += QStringLiteral("\\r");
    else
      text += c;
  }
  return text;
}

// An unknown escape keeps the character after the backslash; a backslash at the end is kept.
QString Unescaped(QStringView text) {
  QString value;
  value.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\' || i + 1 == text.size()) {
      value += text[i];
      continue;
    }
    // Taking the next character here keeps escapes from overlapping: \\n in the file reads as a
    // backslash and an n, not as a line break.
    const QChar next = text[++i];
    value += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
  }
  return value;
}

}  // namespace

TNamedSettings TNamedSettings::FromFile(QByteArrayView bytes) {
  TNamedSettings settings;
  const QString text = QString::fromUtf8(bytes);
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c"; a line starting
    // with "=" has no key and is skipped.
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) continue;
    settings.Values_[line.left(equals).trimmed().toString()] = Unescaped(line.mid(equals + 1));
  }
  return settings;
}

QByteArray TNamedSettings::ToFile() const {
  QString text;
  // Keys are not escaped: one holding "=" or a line break would not read back.
  for (const auto& [key, value] : Values_) text += key + u'=' + Escaped(value) + u'\n';
  return text.toUtf8();
}

QString TNamedSettings::Text(const QString& key, const QString& fallback) const {
  const auto found = Values_.find(key);
  return found == Values_.end() ? fallback : found->second;
}

int TNamedSettings::Integer(const QString& key, int fallback) const {
  bool ok = false;
  // A missing key gives an empty text, which fails the conversion and so yields the fallback.
  const int value = Text(key, QString()).trimmed().toInt(&ok);
  return ok ? value : fallback;
}

void TNamedSettings::SetText(const QString& key, const QString& value) { Values_[key] = value; }

void TNamedSettings::SetInteger(const QString& key, int value) {
  SetText(key, QString::number(value));
}
