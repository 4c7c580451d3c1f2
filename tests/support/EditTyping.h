#pragma once

#include <string>

class THarness;

// The user's input into the decimal edit box, as the toolkit delivers it. Each character is a
// key: the key-press filter runs first, a key it lets through replaces the selection (or goes
// in at the caret; backspace deletes the selection or the character before the caret), and
// the key-release event follows. The toolkit puts the caret at the end after every change.
void Type(THarness& harness, const std::string& keys);
// The same key typed over the whole text.
void TypeOverAll(THarness& harness, const std::string& keys);
// Text pasted over the selection: no key events, only the change of the text.
void Paste(THarness& harness, const std::string& text);
// Replaces the whole text as a paste would.
void PasteOverAll(THarness& harness, const std::string& text);
