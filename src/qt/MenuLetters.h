#pragma once

#include <QString>
#include <string>
#include <vector>

// The menu texts of one menu's captions, each with an accelerator letter no other caption of
// that menu has: the first letter of a word where one is free, else any free letter or digit
// of the caption; a caption with none left free gets no letter. The captions show as written:
// a '&' of their own is doubled. Separators have empty captions and get empty texts.
std::vector<QString> MenuTextsWithLetters(const std::vector<std::string>& captions);
