/*
 * Inserts word joiners between characters where a Japanese line must not break. It also turns the
 * space between an ASCII digit and an ASCII letter or % into a no-break space. Each character is
 * classed by KindOf, and BreakAllowed decides for each neighbouring pair.
 */
#include "platform/controls/line_breaks.h"

namespace norva {
namespace {

enum class Kind { kBlank, kHiragana, kKatakana, kKanji, kOpening, kClosing, kStop, kOther };

Kind KindOf(QChar c) {
  const char16_t u = c.unicode();
  if (c.isSpace() || u == u'\u3000') return Kind::kBlank;
  if (u >= 0x3041 && u <= 0x309F) return Kind::kHiragana;
  if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F)) return Kind::kKatakana;
  if ((u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
      (u >= 0xF900 && u <= 0xFAFF) || u == u'々' || u == u'〆')
    return Kind::kKanji;
  if (QStringView(u"「『（［【〔｛〈《([").contains(c)) return Kind::kOpening;
  if (QStringView(u"」』）］】〕｝〉》)]").contains(c)) return Kind::kClosing;
  if (QStringView(u"。、，．：；！？").contains(c)) return Kind::kStop;
  return Kind::kOther;
}

// Any non-ASCII character counts as wide, so a pair of two ASCII characters never gets a joiner
// and Latin words keep Qt's own breaking.
bool Wide(QChar c) { return c.unicode() >= 0x80; }

// Whether a line may break between a and b, both no blank.
bool BreakAllowed(Kind a, Kind b) {
  if (b == Kind::kClosing || b == Kind::kStop) return false;
  if (a == Kind::kStop) return true;
  if (a == Kind::kClosing) return b != Kind::kHiragana;
  if (b == Kind::kOpening) return a != Kind::kOpening;
  // Otherwise a break is allowed only from hiragana to something that is not hiragana: の then 高
  // may break, but 高 then さ, or kanji then kanji, is joined.
  return a == Kind::kHiragana && b != Kind::kHiragana;
}

}  // namespace

QString WithJapaneseLineBreaks(const QString& text) {
  QString out;
  // Reserving twice the length covers the worst case of one joiner before every character.
  out.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A number keeps its unit: "0.100 m", "30 %".
    if (c == QLatin1Char(' ') && i > 0 && i + 1 < text.size() && text[i - 1].isDigit() &&
        text[i - 1].unicode() < 0x80 && (text[i + 1].isLetter() || text[i + 1] == u'%') &&
        text[i + 1].unicode() < 0x80) {
      out += QChar(0x00A0);
      continue;
    }
    if (i > 0) {
      const QChar p = text[i - 1];
      const Kind a = KindOf(p), b = KindOf(c);
      if (a != Kind::kBlank && b != Kind::kBlank && (Wide(p) || Wide(c)) && !BreakAllowed(a, b))
        out += QChar(kWordJoiner);
    }
    out += c;
  }
  return out;
}

}  // namespace norva
