#pragma once
// Where a line of Japanese text may break. Qt breaks Japanese between any two
// characters, inside a word too ("計算できませ" / "ん。"). WithJapaneseLineBreaks
// joins the characters of a word with the word joiner U+2060 (never drawn),
// so that a wrapped line breaks only at a sensible point:
//   - after 。、，．：；！？ and after a closing bracket (not before a particle:
//     "」を" stays together),
//   - before an opening bracket,
//   - where hiragana (a particle, an ending) is followed by a new word: kanji,
//     katakana, a letter or a digit ("背面水位の" / "高さ"),
//   - at a blank, as Qt does; a number keeps its unit ("0.100 m").
// Text without Japanese comes back as it is; every character is kept.
#include <QString>

namespace norva {

inline constexpr char16_t kWordJoiner = u'\u2060';

QString WithJapaneseLineBreaks(const QString& text);

}  // namespace norva
