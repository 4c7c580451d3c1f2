/*
 * Filters the rows by words that must all match the same row. The constructor lowers each row's
 * texts once, and Shown() splits the search, turns words such as 0x40020014 into addresses and
 * marks the rows in one pass. Texts_ runs parallel to the rows, so Shown() has to be given the
 * rows that the object was built from.
 */
#include "shell/PeripheralSearch.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Changes ASCII letters only; other bytes, such as those of UTF-8 text, pass through as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string text) {
  for (char& c : text) c = Lower(c);
  return text;
}

std::vector<std::string> WordsOf(const std::string& search) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : search) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(Lowered(std::move(word)));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(Lowered(std::move(word)));
  return words;
}

// The address a word spells as "0x" and up to 16 hexadecimal digits; none for other words.
std::optional<std::uint64_t> AddressOf(const std::string& word) {
  // Expects a lowered word, so "0X1F" arrives as "0x1f" and yields 31. Sixteen digits fill the 64
  // bits exactly, so the shift below loses nothing.
  if (word.size() < 3 || word.size() > 18 || word[0] != '0' || word[1] != 'x') return {};
  std::uint64_t address = 0;
  for (std::size_t i = 2; i < word.size(); ++i) {
    const char c = word[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return {};
    address = address << 4 | static_cast<std::uint64_t>(digit);
  }
  return address;
}

struct TWord {
  std::string Text;
  std::optional<std::uint64_t> Address;
};

bool Holds(const TPeripheralRow& row, const std::string& text, const TWord& word) {
  // An address is not looked up as text: "0x4002" does not find 0x40020014 by its beginning.
  if (!word.Address) return text.find(word.Text) != std::string::npos;
  if (row.Kind == TPeripheralRowKind::Register)
    return *word.Address >= row.Start && *word.Address <= row.End;
  return *word.Address == row.Start;
}

}  // namespace

TPeripheralSearch::TPeripheralSearch(const std::vector<TPeripheralRow>& rows) {
  Texts_.reserve(rows.size());
  // The line breaks keep a word from matching across the end of one text and the start of the
  // next.
  for (const TPeripheralRow& row : rows)
    Texts_.push_back(Lowered(row.FullName + '\n' + row.Address + '\n' + row.Description));
}

std::vector<int> TPeripheralSearch::Shown(const std::vector<TPeripheralRow>& rows,
                                          const std::string& search) const {
  const int count = static_cast<int>(std::min(rows.size(), Texts_.size()));
  std::vector<TWord> words;
  for (std::string& text : WordsOf(search)) {
    const auto address = AddressOf(text);
    words.push_back({std::move(text), address});
  }
  std::vector<int> shown;
  if (words.empty()) {
    shown.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) shown.push_back(row);
    return shown;
  }
  // Rows come after their parents, so one pass down hands a found row's mark to what it
  // holds, and a walk up from each found row marks its parents.
  enum : char { Hidden, Found, Held, Parent };
  std::vector<char> marks(static_cast<std::size_t>(count), Hidden);
  for (int row = 0; row < count; ++row) {
    const TPeripheralRow& candidate = rows[static_cast<std::size_t>(row)];
    const int parent = candidate.Parent;
    // Only Found and Held pass down. The children of a row marked Parent are tested for
    // themselves, so the siblings of a match stay hidden.
    if (parent >= 0 && parent < row) {
      const char above = marks[static_cast<std::size_t>(parent)];
      if (above == Found || above == Held) {
        marks[static_cast<std::size_t>(row)] = Held;
        continue;
      }
    }
    bool found = true;
    for (const TWord& word : words)
      found = found && Holds(candidate, Texts_[static_cast<std::size_t>(row)], word);
    if (!found) continue;
    marks[static_cast<std::size_t>(row)] = Found;
    // Stops at the first marked row, as the rows above it were marked along with it.
    for (int up = parent; up >= 0 && up < row && marks[static_cast<std::size_t>(up)] == Hidden;
         up = rows[static_cast<std::size_t>(up)].Parent)
      marks[static_cast<std::size_t>(up)] = Parent;
  }
  for (int row = 0; row < count; ++row)
    if (marks[static_cast<std::size_t>(row)] != Hidden) shown.push_back(row);
  return shown;
}
