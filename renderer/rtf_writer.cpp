/*
 * Writes the report's RTF copy. A CRtfWriter first collects fonts and paragraph styles
 * (SetDefaultStyle, RegisterStyle, and FontIndex, which adds faces as they are named). Open then
 * creates a new file in the work folder and writes the font table, the style sheet and the page
 * setup from what was collected, so anything registered later never reaches the header. The text
 * flow then streams paragraphs, runs, pictures and tables through Write, which writes straight to
 * the file until a picture is queued and after that appends to the latest pending picture's tail.
 * Pictures become PNGs on a thread pool; Close writes the final brace, and Drain waits for each
 * picture in queue order and writes its data followed by its tail.
 */
#include "renderer/rtf_writer.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "renderer/markup_chars.h"
#include "renderer/markup_renderer.h"
#include "renderer/page_composer.h"
#include "renderer/png_encoder.h"
#include "renderer/table_renderer.h"
#include "text/cp932.h"

namespace norva {

namespace {

// A4 in twips: 210 mm × 1440 / 25.4 ≈ 11906 and 297 mm ≈ 16838. Open writes these as the paper
// size, and WriteTable takes the text width as this width less the left and right margins.
constexpr int32_t kPaperWidth = 11906;  // A4 portrait, twips
constexpr int32_t kPaperHeight = 16838;
// ColumnWidths and WriteTable add this to each preview column width, so a 1000-twip preview column
// starts at 1210.
constexpr double kCellExtra = 210;  // every cell is this much wider in the file
// Pictures become PNGs at 300 dots per inch: an SVG 1440 twips (one inch) wide renders 300 pixels
// wide.
constexpr double kPictureDpi = 300;

// ASCII letters compared without case; the bytes of double-byte characters exactly.
bool SameName(std::string_view a, std::string_view b) {
  // Names of different byte length never match, even when they differ only in case.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    // A lead byte followed by a valid trail byte is compared as a pair, byte for byte, so a trail
    // byte that happens to be an ASCII letter is never case-folded.
    if (IsCp932Lead(x) && i + 1 < a.size() && IsCp932Trail(static_cast<unsigned char>(a[i + 1]))) {
      if (x != y || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    // Any other single byte, including a lead byte with no valid trail, is compared through
    // tolower on its unsigned value.
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

// Gives an ASCII-lowercased copy, so unit suffixes such as "MM" or "Cm" are found by the searches
// in FillStyle and ToTwips.
std::string Lowered(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = AsciiLower(c);
  return s;
}

// Binary noise of a product must not lose a whole twip when truncated.
int32_t Trunc(double v) {
  // NaN and infinities become 0. Other values are clamped to ±2e9 so the int32_t cast cannot
  // overflow, then pushed 1e-7 away from zero before truncation: 1439.99999995 gives 1440, not
  // 1439.
  if (!std::isfinite(v)) return 0;
  v = std::clamp(v, -2.0e9, 2.0e9);
  return static_cast<int32_t>(std::trunc(v + (v >= 0 ? 1e-7 : -1e-7)));
}

// No indent, margin, line spacing or picture of the file is longer than the
// largest page, and none is negative.
constexpr int32_t kMaxTwips = static_cast<int32_t>(kLongestPageTwips);
int32_t Twips(double v) { return Trunc(WithinPage(v)); }
// \fs in half points: 1 to 1638 points, the sizes Word takes.
int32_t HalfPoints(double points) { return std::clamp(Trunc(points * 2.0), 2, 3276); }

std::string Str(int32_t v) { return std::to_string(v); }

// Every name starting with h or H counts, "Header" included; WriteStyleFormat writes an outline
// level only when the number that follows is 1 to 9.
bool HeadingName(const std::string& name) {
  return !name.empty() && (name[0] == 'h' || name[0] == 'H');
}

// Reads the integer from the second character on, so "h2" gives 2.
int32_t HeadingNumber(const std::string& name) {
  return LeadingInteger(std::string_view(name).substr(1));
}

// Alignment codes 0–2 give top, 3–5 centre, and every other code, negatives included, gives
// bottom.
const char* VerticalClass(int32_t code) {
  if (code >= 0 && code <= 2) return "\\clvertalt";
  if (code >= 3 && code <= 5) return "\\clvertalc";
  return "\\clvertalb";
}

}  // namespace

// The folder is held as CP932 bytes; Open decodes it.
CRtfWriter::CRtfWriter(std::string workFolder) : workFolder_(std::move(workFolder)) {}

CRtfWriter::~CRtfWriter() {
  // Close also drains the pending pictures, so destruction blocks until every queued picture task
  // has finished.
  if (open_) Close();
}

std::string CRtfWriter::FileName(int month, int day, int n) {
  char name[40];
  // Month and day use two digits; the counter has no padding. For example, 7 March with n = 12
  // gives "KVD030712.rtf".
  std::snprintf(name, sizeof name, "KVD%02d%02d%d.rtf", month, day, n);
  return name;
}

// ---- fonts and styles --------------------------------------------------------

void CRtfWriter::EnsureFont(const std::string& face) {
  for (const RtfFont& f : fonts_) {
    // Faces differing only in ASCII case share one entry.
    if (SameName(f.face, face)) return;
  }
  AddFont(face);
}

void CRtfWriter::AddFont(const std::string& face) {
  // One entry per face. A face that is not installed still gets its entry,
  // so the styles that name it stay valid; the reader substitutes a font.
  const QString name = DecodeCp932(face);
  const QString family = MappedFamily(name);
  RtfFont font;
  font.face = face;
  font.fullName = face;
  bool highBytes = false;
  // Any byte of 0x80 or above (a name containing double-byte characters) selects charset 128 below
  // unless the face is a symbol face.
  for (char c : face) highBytes = highBytes || static_cast<unsigned char>(c) >= 0x80;
  // Case-insensitive match of the mapped family against the families Qt can see on this system.
  const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
  // Readers that do not have the style sheet's face take the one that stands
  // in for it on this system; readers that have it keep it.
  if (installed && family.compare(name, Qt::CaseInsensitive) != 0) {
    font.alternative = Utf8ToCp932(family.toStdString());
  }
  // Windows charsets: 2 symbol, 128 Shift-JIS, 0 ANSI. The symbol test comes first, so a symbol
  // face with high bytes in its name still gets 2.
  if (IsSymbolFace(name))
    font.charSet = 2;
  else if (highBytes || family.startsWith(QLatin1String("IPA")))
    font.charSet = 128;
  else
    font.charSet = 0;
  const QString lower = name.toLower();
  const bool fixed = installed && QFontDatabase::isFixedPitch(family);
  // A full-width ｐ or an ASCII p anywhere in the lowercased name marks the face proportional.
  const bool proportional =
      lower.contains(QStringLiteral("ｐ")) || lower.contains(QStringLiteral("p"));
  // Codes index kFamilies in Open: 1 froman (mincho and symbol faces), 2 fswiss (proportional
  // gothic), 3 fmodern (other gothic), 0 fnil.
  int familyCode = 0;  // other
  if (lower.contains(QStringLiteral("明朝")) || lower.contains(QLatin1String("mincho")))
    familyCode = 1;
  else if (lower.contains(QStringLiteral("ゴシック")) || lower.contains(QLatin1String("gothic")))
    familyCode = proportional ? 2 : 3;
  else if (IsSymbolFace(name))
    familyCode = 1;
  // Values for \fprq: 1 fixed, 2 variable. Pitch is fixed when the font database reports it, or
  // when the face is Shift-JIS and has no p in its name.
  const int pitch = (fixed || (font.charSet == 128 && !proportional)) ? 1 : 2;
  // Family goes in the high nibble and pitch in the low one; Open unpacks both. A fixed gothic
  // face gives (3 << 4) | 1 = 0x31.
  font.pitchAndFamily = (familyCode << 4) | pitch;
  if (installed) {
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // The PANOSE bytes sit at offset 32 of the OS/2 table, ten of them, so the table needs at
    // least 42 bytes. Only then is the font marked trueType and its \panose written.
    if (os2.size() >= 42) {
      font.trueType = true;
      for (int i = 0; i < 10; ++i)
        font.panose[static_cast<size_t>(i)] = static_cast<uint8_t>(os2[32 + i]);
    }
  }
  fonts_.push_back(font);
}

// Returns the table position as decimal text. An unknown face is appended, so with three fonts
// known a new face gets "3".
std::string CRtfWriter::FontIndex(const std::string& face) {
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (SameName(fonts_[i].face, face)) return std::to_string(i);
  }
  const std::string index = std::to_string(fonts_.size());
  AddFont(face);
  return index;
}

// The indent unit comes from the suffix: mm times 1440/25.4, cm times 1440/2.54, anything else
// read as twips. For example, "5mm" gives 283.46, written as 283.
void CRtfWriter::FillStyle(RtfStyle& s, const std::string& fontName, float size, int32_t bold,
                           int32_t italic, int32_t strikethru, int32_t underline, float lineSpacing,
                           const std::string& indentLeft) {
  s.fontIndex = FontIndex(fontName);
  s.size = size;
  s.bold = bold;
  s.italic = italic;
  s.strikethru = strikethru;
  s.underline = underline;
  const std::string indent = Lowered(indentLeft);
  const double n = LeadingNumber(indent);
  if (indent.find("mm") != std::string::npos)
    s.indentTwips = Twips(n * 56.69291338582678);
  else if (indent.find("cm") != std::string::npos)
    s.indentTwips = Twips(n * 566.9291338582677);
  else
    s.indentTwips = Twips(n);
  // Percent of the size in points, in twips: ls / 100 * size * 20.
  s.lineSpacingTwips =
      lineSpacing != 100.0f
          ? Twips(static_cast<double>(lineSpacing) * static_cast<double>(size) * 20.0 / 100.0)
          : 0;
}

void CRtfWriter::SetDefaultStyle(const std::string& fontName, float size, int32_t bold,
                                 int32_t italic, int32_t strikethru, int32_t underline,
                                 float lineSpacing, const std::string& indentLeft) {
  // The default style keeps an empty name, so WriteParagraph never gives it a \s number.
  defaultStyle_ = RtfStyle{};
  FillStyle(defaultStyle_, fontName, size, bold, italic, strikethru, underline, lineSpacing,
            indentLeft);
  // runFont_ is the font of table cells and the fallback for WriteText when the current style has
  // no font index.
  runFont_ = defaultStyle_.fontIndex;
  currentStyle_ = defaultStyle_;
}

void CRtfWriter::RegisterStyle(const ParaStyle& p) {
  RtfStyle* target = nullptr;
  // A name already registered, compared case-insensitively, is refilled in place. It keeps its
  // position in styles_ and so its \s number, while the stored name takes the new spelling.
  for (RtfStyle& s : styles_) {
    if (SameName(s.name, p.name)) target = &s;
  }
  if (!target) {
    styles_.push_back(RtfStyle{});
    target = &styles_.back();
  }
  target->name = p.name;
  FillStyle(*target, p.fontName, p.fontSize, p.bold, p.italic, p.strikethru, p.underline,
            p.lineSpacing, p.indentLeft);
}

// ---- the file ------------------------------------------------------------------

void CRtfWriter::Write(std::string_view text) {
  // Nothing is written while closed or for empty text. Once any picture is pending, text goes into
  // the newest picture's tail; Drain later writes each picture's data and then its tail, so the
  // file keeps the order of the calls.
  if (!open_ || text.empty()) return;
  if (!pending_.empty()) {
    pending_.back().after.append(text);
    return;
  }
  file_.write(text.data(), static_cast<qint64>(text.size()));
}

void CRtfWriter::Printf(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first vsnprintf uses up args, so a result of 512 bytes or more is formatted again from the
  // copy into a string of exact size. On an encoding error (n < 0), nothing is written.
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(copy);
    return;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    Write(std::string_view(small, static_cast<size_t>(n)));
  } else {
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, copy);
    big.resize(static_cast<size_t>(n));
    Write(big);
  }
  va_end(copy);
}

bool CRtfWriter::Open() {
  QString folder = DecodeCp932(workFolder_);
  folder.replace(u'\\', u'/');
  // Open fails when the folder is empty or not a directory.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  if (!folder.endsWith(u'/')) folder += u'/';
  const QDate today = QDate::currentDate();
  for (int n = 0; n < 100000; ++n) {
    const QString path = folder + QString::fromStdString(FileName(today.month(), today.day(), n));
    if (QFileInfo::exists(path)) continue;
    file_.setFileName(path);
    // A name taken meanwhile by someone else moves on to the next one.
    if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      path_ = path.toStdString();
      open_ = true;
      break;
    }
    // The open failed for some reason other than an existing file: give up.
    if (QFileInfo::exists(path)) continue;
    return false;
  }
  // All 100000 names for today were taken.
  if (!open_) return false;

  // ANSI header with code page 932; \deff0 makes the first collected font the default. The
  // language ids are 1033 (English, US) and 1041 (Japanese).
  Write("{\\rtf1\\ansi\\ansicpg932\\uc2\\deff0\\deflang1033\\deflangfe1041");
  Write("{\\fonttbl");
  static const char* const kFamilies[] = {"fnil",    "froman",  "fswiss",
                                          "fmodern", "fscript", "fdecor"};
  for (size_t i = 0; i < fonts_.size(); ++i) {
    const RtfFont& f = fonts_[i];
    const int family = (f.pitchAndFamily >> 4) & 0x0F;
    Printf("{\\f%d\\%s", static_cast<int>(i),
           (family >= 1 && family <= 5) ? kFamilies[family] : "fnil");
    Printf("\\fcharset%d\\fprq%d", f.charSet, f.pitchAndFamily & 0x0F);
    if (f.trueType) {
      const auto& p = f.panose;
      Printf("{\\*\\panose %02x%02x%02x%02x%02x%02x%02x%02x%02x%02x}", p[0], p[1], p[2], p[3], p[4],
             p[5], p[6], p[7], p[8], p[9]);
    } else {
      // Without a panose group, a blank ends the \fprq control word before the name.
      Write(" ");
    }
    Write(Escape(f.fullName));
    if (!f.alternative.empty()) Printf("{\\*\\falt %s}", Escape(f.alternative).c_str());
    Write(";}");
  }
  Write("}");

  Write("{\\stylesheet");
  // Style 0, "Normal", comes from the default style. Registered styles are numbered from 1,
  // matching the index + 1 that WriteParagraph writes.
  Write("{\\qj ");
  WriteStyleFormat(defaultStyle_, false);
  Write("\\snext0 Normal;}");
  for (size_t i = 0; i < styles_.size(); ++i) {
    const RtfStyle& s = styles_[i];
    Printf("{\\s%d\\qj ", static_cast<int>(i + 1));
    WriteStyleFormat(s, false);
    Write("\\snext0 ");
    // Heading-like names are written as "heading N" instead of their own name.
    if (HeadingName(s.name))
      Printf("heading %d", HeadingNumber(s.name));
    else
      Write(Escape(s.name));
    Write(";}");
  }
  Write("}");

  Printf("{\\info{\\title %s}}", Escape("\x96\xb3\x91\xe8").c_str());  // 無題
  Printf("\\paperw%d\\paperh%d", kPaperWidth, kPaperHeight);
  // Margins are read with base 0, so a percent margin becomes 0.
  Printf("\\margl%d", Twips(ToTwips(page_.marginLeft, 0)));
  Printf("\\margr%d", Twips(ToTwips(page_.marginRight, 0)));
  Printf("\\margt%d", Twips(ToTwips(page_.marginTop, 0)));
  Printf("\\margb%d", Twips(ToTwips(page_.marginBottom, 0)));
  // Opens the first paragraph in the default style, without a \s.
  WriteParagraph(defaultStyle_, -1);
  currentStyle_ = defaultStyle_;
  return true;
}

void CRtfWriter::Close() {
  if (!open_) return;
  // The closing brace goes through Write, so with pictures pending it lands in the last tail; it
  // must come before Drain. open_ is cleared only afterwards, and a second Close does nothing.
  Write("}");
  Drain();
  file_.close();
  open_ = false;
}

int32_t CRtfWriter::ToTwips(std::string_view text, double base) {
  const std::string t = Lowered(text);
  const double n = LeadingNumber(t);
  // "cm" is tested before "mm", then "inch", then "%" of base; a bare number is twips. For
  // example, "2.5cm" gives 1417, and "50%" of 2000 gives 1000.
  if (t.find("cm") != std::string::npos) return Trunc(n * 1440.0 / 2.54);
  if (t.find("mm") != std::string::npos) return Trunc(n * 1440.0 / 25.4);
  if (t.find("inch") != std::string::npos) return Trunc(n * 1440.0);
  if (t.find('%') != std::string::npos) return Trunc(n * base / 100.0);
  return Trunc(n);
}

std::string CRtfWriter::Escape(std::string_view text) {
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 2);
  auto hex = [&out](unsigned char b) {
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A valid double-byte pair becomes two \'xx escapes; a lead byte without a valid trail is
    // written as is.
    if (IsCp932Lead(b) && i + 1 < text.size() &&
        IsCp932Trail(static_cast<unsigned char>(text[i + 1]))) {
      hex(b);
      hex(static_cast<unsigned char>(text[i + 1]));
      ++i;
    } else if (b == '[' || b == ']' || b == '(' || b == ')' || b == '{' || b == '}' || b == '|' ||
               (b >= 0xA1 && b <= 0xDF)) {
      hex(b);
    } else if (b == '\\') {
      // A backslash of the report's text is text, not the start of a control word.
      out += "\\\\";
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

namespace {

// A one-byte character other than a blank: part of a number, a unit or a
// formula word.
bool WordByte(unsigned char b) { return (b > 0x20 && b < 0x7F) || (b >= 0xA1 && b <= 0xDF); }

// Calls f(position, length, joined) for each character of a cell's text
// (CP932); joined marks a blank between two words of one-byte characters
// ("qmax=  80.89", "xi (m)"), which the file makes non-breaking.
template <class F>
void ForEachCellChar(std::string_view text, F&& f) {
  // afterWord is true while the last character was a one-byte WordByte.
  bool afterWord = false;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A run of blanks after a word and before a word byte is reported blank by blank as joined. In
    // "qmax=  80.89", both blanks after '=' are joined; blanks at the end of the text or before a
    // double-byte character are not.
    if (b == ' ' && afterWord) {
      const size_t next = text.find_first_not_of(' ', i);
      if (next != std::string_view::npos && WordByte(static_cast<unsigned char>(text[next]))) {
        for (; i < next; ++i) f(i, size_t{1}, true);
        continue;
      }
    }
    const size_t n = IsCp932Lead(b) && i + 1 < text.size() &&
                             IsCp932Trail(static_cast<unsigned char>(text[i + 1]))
                         ? 2
                         : 1;
    f(i, n, false);
    // A double-byte character or an unjoined blank clears afterWord, so a blank after a kanji is
    // never joined.
    afterWord = n == 1 && WordByte(b);
    i += n;
  }
}

}  // namespace

// Each joined blank becomes \~ (a non-breaking space); every other character goes through Escape
// on its own.
std::string CRtfWriter::EscapeCellText(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  ForEachCellChar(text, [&](size_t at, size_t n, bool joined) {
    out += joined ? std::string("\\~") : Escape(text.substr(at, n));
  });
  return out;
}

// ---- paragraphs and runs -------------------------------------------------------

void CRtfWriter::WriteParagraph(const RtfStyle& s, int index) {
  // \pard\plain resets paragraph and character formatting before the style's own. index is the
  // position in styles_, and -1 is passed for the default and for the current style.
  Write("\\pard\\plain ");
  if (!s.name.empty()) Printf("\\s%d", index + 1);
  Write("\\qj ");
  WriteStyleFormat(s, true);
}

void CRtfWriter::WriteStyleFormat(const RtfStyle& s, bool paragraph) {
  Printf("\\li%d\\ri0", s.indentTwips);
  if (paragraph && s.lineSpacingTwips != 0) Printf("\\sl%d", s.lineSpacingTwips);
  Write("\\nowidctlpar\\aspalpha\\aspnum\\faauto");
  // Outline levels are 0 to 8: "h1" to "h9".
  const int32_t heading = HeadingName(s.name) ? HeadingNumber(s.name) : 0;
  if (heading >= 1 && heading <= 9) Printf("\\outlinelevel%d", heading - 1);
  Printf("\\adjustright\\rin0\\lin%d\\itap0 ", s.indentTwips);
  // For example, 10.5 pt gives \fs21.
  Printf("\\fs%d", HalfPoints(s.size));
  if (s.bold) Write("\\b");
  if (s.italic) Write("\\i");
  if (s.strikethru) Write("\\strike");
  if (s.underline) Write(paragraph ? "\\ulth" : "\\ul");
  Write("\\lang1033\\langfe1041\\kerning2");
  // The same font index serves Latin, high-ANSI and double-byte text.
  WriteFonts(s.fontIndex);
  Write("\\cgrid\\langnp1033\\langfenp1041 ");
}

void CRtfWriter::WriteFonts(const std::string& index) {
  // Used in paragraph and cell headers; WriteRunFont below writes the same three fonts in each run
  // group, with \loch last.
  Printf("\\loch\\f%s\\hich\\af%s\\dbch\\af%s", index.c_str(), index.c_str(), index.c_str());
}

void CRtfWriter::WriteRunFont(const std::string& index) {
  Printf("\\hich\\af%s\\dbch\\af%s\\loch\\f%s", index.c_str(), index.c_str(), index.c_str());
}

void CRtfWriter::SetStyle(const char* name) {
  // nullptr returns to the default style.
  if (!name) {
    WriteParagraph(defaultStyle_, -1);
    currentStyle_ = defaultStyle_;
    return;
  }
  for (size_t i = 0; i < styles_.size(); ++i) {
    // A name matching no registered style writes nothing and keeps the current style.
    if (SameName(styles_[i].name, name)) {
      WriteParagraph(styles_[i], static_cast<int>(i));
      currentStyle_ = styles_[i];
      return;
    }
  }
}

void CRtfWriter::SetIndent(int twips) {
  // The clamped indent stays in currentStyle_ until the next SetStyle and also shifts left-aligned
  // tables in WriteTable.
  currentStyle_.indentTwips = std::clamp(twips, 0, kMaxTwips);
  WriteParagraph(currentStyle_, -1);
}

void CRtfWriter::PageBreak() {
  // A break that stands first after a table ends that paragraph first:
  // LibreOffice drops a break there.
  if (afterTable_) Write("\\par ");
  // afterTable_ is set only by WriteTable and cleared by breaks, text and pictures.
  afterTable_ = false;
  Write("{ \\page }");
}

void CRtfWriter::WriteText(int count, const char* buffer) {
  // A zero or negative count and a null buffer are ignored.
  if (count < 1 || !buffer) return;
  afterTable_ = false;
  const std::string& font = currentStyle_.fontIndex.empty() ? runFont_ : currentStyle_.fontIndex;
  WriteRuns(std::string_view(buffer, static_cast<size_t>(count)), {}, font);
}

void CRtfWriter::WriteRuns(std::string_view input, std::string_view cellMark,
                           const std::string& font, bool cellText) {
  std::string text;
  text.reserve(input.size());
  for (char c : input) {
    // LF is dropped entirely; only CR splits the text into paragraphs.
    if (c != '\n') text += c;
  }
  size_t start = 0;
  // Each piece becomes one group carrying \super or \sub, the fonts, its text, and \par when a CR
  // ended it. "ab\r\ncd" gives {…fonts ab\par}{…fonts cd}.
  for (;;) {
    const size_t cr = text.find('\r', start);
    const bool ended = cr != std::string::npos;
    const std::string_view piece =
        std::string_view(text).substr(start, ended ? cr - start : std::string::npos);
    std::string escaped = cellText ? EscapeCellText(piece) : Escape(piece);
    // The cell mark goes into the last piece's text only when the text does not end with a CR.
    if (!ended) escaped += cellMark;  // the cell mark closes the last run
    Write("{");
    if (superscript_) Write("\\super");
    if (subscript_) Write("\\sub");
    WriteRunFont(font);
    // A blank ends the font control word before the text; an empty piece writes no text.
    if (!escaped.empty()) Printf(" %s", escaped.c_str());
    if (ended) Write("\\par");
    Write("}");
    // Stops after the last piece, and also when the CR was the final byte, so a trailing CR adds
    // no empty run.
    if (!ended || cr + 1 >= text.size()) {
      if (ended && !cellMark.empty()) {
        // A cell text never ends with a line end; should one come, the mark still closes the cell.
        Write("{");
        WriteRunFont(font);
        Write(" ");
        Write(cellMark);
        Write("}");
      }
      return;
    }
    start = cr + 1;
  }
}

// ---- pictures ----------------------------------------------------------------

QByteArray CRtfWriter::PngOf(const QByteArray& content, bool vector, double naturalWidth,
                             double naturalHeight) {
  // lround(300 / 0.0254) = 11811 dots per metre.
  const int dotsPerMeter = static_cast<int>(std::lround(kPictureDpi / 0.0254));
  QImage image;
  if (vector) {
    QSvgRenderer svg(content);
    if (!svg.isValid()) return {};
    // Twips to inches, times the dpi, rounded up, at least 1 pixel: 2880 twips gives 600 pixels.
    const int w =
        std::max(1, static_cast<int>(std::ceil(WithinPage(naturalWidth) / 1440.0 * kPictureDpi)));
    const int h =
        std::max(1, static_cast<int>(std::ceil(WithinPage(naturalHeight) / 1440.0 * kPictureDpi)));
    // Above 100 million pixels the result is empty, and Drain then writes a blank in place of
    // picture data.
    if (static_cast<int64_t>(w) * h > 100'000'000) return {};  // beyond any page
    image = QImage(w, h, QImage::Format_RGB32);
    // RGB32 has no alpha; the white fill makes the SVG's transparent parts white.
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      svg.render(&painter, QRectF(0, 0, w, h));
    }
    return EncodeOpaquePng(image, dotsPerMeter);
  }
  // Raster content is any format QImage can read, saved again as PNG carrying 300 dpi.
  if (!image.loadFromData(content)) return {};
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

CRtfWriter::PictureSource CRtfWriter::ReadPictureFile(const std::string& path) {
  const QString name = QString::fromStdString(path);
  // Vector or raster is decided by the last three letters of the path, in any case.
  const QString ext = name.right(3).toLower();
  PictureSource source;
  source.vector =
      ext == QLatin1String("svg") || ext == QLatin1String("wmf") || ext == QLatin1String("emf");
  QFile file(name);
  // The whole file is read here, so the caller may remove it as soon as the call returns. An
  // unreadable file leaves the content empty, which gives an empty PNG.
  if (file.open(QIODevice::ReadOnly)) source.content = file.readAll();
  return source;
}

void CRtfWriter::QueuePicture(PictureSource source, double nw, double nh) {
  // Nothing is queued while the file is closed.
  if (!open_) return;
  // Rendering and encoding a picture takes far longer than laying out its
  // page: the layout and the PDF go on meanwhile. Painting on a QImage is
  // safe on any thread.
  auto task =
      std::make_shared<std::packaged_task<QByteArray()>>([source = std::move(source), nw, nh] {
        return PngOf(source.content, source.vector, nw, nh);
      });
  // The new entry's empty tail receives every Write from here on, until the next picture.
  pending_.push_back({task->get_future(), {}});
  pictureThreads_.start([task] { (*task)(); });
}

void CRtfWriter::Drain() {
  const int total = static_cast<int>(pending_.size());
  int done = 0;
  for (PendingPicture& p : pending_) {
    // Reports the count finished before each wait, then total of total at the end.
    if (pictureProgress_) pictureProgress_(done++, total);
    QByteArray png;
    try {
      // get blocks until that picture's task has run and rethrows anything it threw; such a
      // picture gets a blank.
      png = p.png.get();
    } catch (const std::exception&) {
      png.clear();  // written as a picture that could not be read
    }
    if (!png.isEmpty()) {
      const QByteArray hex = png.toHex();
      // Writes straight to file_, not through Write, because pending_ is still full. The "}"
      // closing the \pict group is already in this entry's tail.
      file_.write("\\pngblip ");
      file_.write(hex);
    } else {
      file_.write(" ");
    }
    file_.write(p.after.data(), static_cast<qint64>(p.after.size()));
  }
  if (pictureProgress_ && total > 0) pictureProgress_(total, total);
  pending_.clear();
}

void CRtfWriter::PictureGroup(PictureSource source, double nw, double nh, double w, double h) {
  nw = WithinPage(nw);
  nh = WithinPage(nh);
  w = WithinPage(w);
  h = WithinPage(h);
  Write("{\\pict ");
  // The scale is the shown size over the natural size, in percent: natural 2000 twips shown at
  // 1000 gives \picscalex50. A zero natural size gives 100.
  Printf("\\picscalex%d\\picscaley%d", nw > 0 ? Trunc(w * 100.0 / nw) : 100,
         nh > 0 ? Trunc(h * 100.0 / nh) : 100);
  Write("\\piccropl0\\piccropr0\\piccropt0\\piccropb0");
  // Hundredths of a millimetre: twips * 2540 / 1440.
  Printf("\\picw%d", Trunc(nw * 2540.0 / 1440.0));
  Printf("\\pich%d", Trunc(nh * 2540.0 / 1440.0));
  Printf("\\picwgoal%d", Trunc(nw));
  Printf("\\pichgoal%d", Trunc(nh));
  // The picture's data is queued here, so the brace after it goes into the new tail.
  QueuePicture(std::move(source), nw, nh);
  Write("}");
}

void CRtfWriter::WritePicture(const std::string& path, double nw, double nh, double w, double h) {
  afterTable_ = false;
  // A centred paragraph of its own, ended by \par.
  Write("\\pard \\qc ");
  PictureGroup(ReadPictureFile(path), nw, nh, w, h);
  Write("{ \\par }");
}

void CRtfWriter::WriteInlinePicture(const std::string& path, double nw, double nh, double w,
                                    double h) {
  afterTable_ = false;
  PictureGroup(ReadPictureFile(path), nw, nh, w, h);
}

void CRtfWriter::WriteInlineSvg(const std::string& svg, double w, double h) {
  afterTable_ = false;
  // Natural and shown size are the same, so the scale is 100 and the SVG text is rendered from
  // memory.
  PictureGroup({QByteArray::fromStdString(svg), true}, w, h, w, h);
}

// ---- tables --------------------------------------------------------------------

std::string CRtfWriter::Border(const char* keyword, int32_t style) const {
  std::string s = keyword;
  // Code 1 is single 10 twips, 2 is single 20 twips, 3 is double, and every other code means no
  // border. The trailing blank ends the control word.
  switch (style) {
    case 1:
      s += "\\brdrs\\brdrw10 ";
      break;
    case 2:
      s += "\\brdrs\\brdrw20 ";
      break;
    case 3:
      s += "\\brdrdb\\brdrw10 ";
      break;
    default:
      s += "\\brdrnone ";
      break;
  }
  return s;
}

namespace {
// Shared by title and note rows and by grid rows.
const char* const kRowWidths = "\\trftsWidth1\\trftsWidthB3\\trftsWidthA3\\trautofit1";
const char* const kRowPadding = "\\trpaddl0\\trpaddr0\\trpaddfl3\\trpaddft3\\trpaddfb3\\trpaddfr3";
}  // namespace

namespace {

// How wide a reader may set a cell's text, in ems: a double-byte character
// one em, a one-byte character 0.65 em (a reader may set it in a
// proportional Latin face, wider than the half em the preview gives it).
struct TextExtent {
  double line = 0;  // the widest line
  double word = 0;  // the longest run of one-byte characters the file keeps together
};

// Walks a cell's markup as the file writes it: each byte of its text (an
// entity read as its byte, the markup's line ends dropped) to `byte`, each
// tag to `tag` with whether it closes.
template <class Byte, class Tag>
void ScanCellText(const std::string& markup, Byte&& byte, Tag&& tag) {
  // Only the tokenizer of a CMarkupRenderer is used, bound to a throwaway run and composer with a
  // null first argument.
  RenderRun run;
  PageComposer unused;
  CMarkupRenderer scan(nullptr, &unused, run);
  scan.SetText(markup);
  for (;;) {
    const size_t start = scan.Cursor();
    const int tok = scan.NextToken();
    if (tok == kTokEnd) break;
    if (tok < 0) {
      const auto b = static_cast<unsigned char>(scan.Ch());
      // A line end that was a one-byte token is dropped; a CR or LF read from a longer token (an
      // entity) is kept.
      if (!(scan.Cursor() - start == 1 && (b == '\r' || b == '\n'))) byte(static_cast<char>(b));
      continue;
    }
    // Closing is read before SkipTag moves past the tag and its attributes.
    const bool closing = scan.Closing();
    scan.SkipTag();
    tag(tok, closing);
  }
}

// The cell's text as the file writes it, line by line.
TextExtent CellTextExtent(const std::string& markup) {
  constexpr double kOneByte = 0.65;
  TextExtent e;
  std::string line;
  auto measure = [&e, &line] {
    double width = 0, word = 0;
    // Width adds 1 per double-byte character and 0.65 per one-byte one. word grows over word bytes
    // and joined blanks and resets otherwise. "xi (m)" gives width 3.9 and word 3.9, since its
    // blank is joined.
    ForEachCellChar(line, [&](size_t at, size_t n, bool joined) {
      width += n == 2 ? 1.0 : kOneByte;
      const bool inWord = joined || (n == 1 && WordByte(static_cast<unsigned char>(line[at])));
      word = inWord ? word + kOneByte : 0.0;
      e.word = std::max(e.word, word);
    });
    e.line = std::max(e.line, width);
    line.clear();
  };
  ScanCellText(
      markup, [&line](char b) { line.push_back(b); },
      [&measure](int tok, bool) {
        // Only a line break ends a line; other tags add no width.
        if (tok == kTagBr) measure();
      });
  measure();
  return e;
}

// The widths, each at least its least, narrowed to the room where wider:
// the columns above their least alike, and those that would go below it
// held there. Empty when the least widths alone pass the room.
std::vector<double> Narrowed(std::vector<double> w, const std::vector<double>& least, double room) {
  // For example, widths {3000, 1000}, least {1000, 800} and room 3000: scale 0.75 puts column 1 at
  // 750, below 800, so it is held. Then (3000 − 800) / 3000 takes column 0 to 2200, giving {2200,
  // 800}.
  double total = 0;
  for (size_t j = 0; j < w.size(); ++j) {
    w[j] = std::max(w[j], least[j]);
    total += w[j];
  }
  if (total <= room) return w;
  std::vector<bool> held(w.size(), false);
  for (;;) {
    double heldWidth = 0, free = 0;
    // Held columns count at their least and the rest at their width. The held set only grows, so
    // the loop ends within w.size() + 1 rounds.
    for (size_t j = 0; j < w.size(); ++j) (held[j] ? heldWidth : free) += held[j] ? least[j] : w[j];
    if (heldWidth > room) return {};
    const double scale = free > 0 ? (room - heldWidth) / free : 0.0;
    bool changed = false;
    for (size_t j = 0; j < w.size(); ++j) {
      if (!held[j] && w[j] * scale < least[j]) held[j] = changed = true;
    }
    if (changed) continue;
    for (size_t j = 0; j < w.size(); ++j) w[j] = held[j] ? least[j] : w[j] * scale;
    return w;
  }
}

}  // namespace

std::vector<double> CRtfWriter::ColumnWidths(const CTableRenderer& t, double room) const {
  std::vector<double> w;
  for (double c : t.ColWidth()) w.push_back(WithinPage(c) + kCellExtra);
  if (w.empty()) return w;
  // One em in twips: 10.5 pt gives 210, so a line of ten double-byte characters needs 10 × 210 +
  // 60 = 2160.
  const double em = currentStyle_.size * 20.0;
  constexpr double kMargin = 60;
  std::vector<double> lines(w.size(), 0.0), words(w.size(), 0.0);
  for (int32_t r = 0; r < t.Rows(); ++r) {
    for (int32_t c = 0; c < t.Cols(); ++c) {
      const TableCell& cell = t.Cell(r, c);
      // Only text cells are measured that span no columns and do not continue a vertical merge.
      if (cell.kind != 0 || cell.colSpan != 0 || cell.rowSpan == -1) continue;
      const TextExtent e = CellTextExtent(cell.text);
      const auto j = static_cast<size_t>(c);
      lines[j] = std::max(lines[j], e.line * em + kMargin);
      words[j] = std::max(words[j], e.word * em + kMargin);
    }
  }
  // A column as wide as its cells' lines wraps no text, and no reader
  // breaks what it does not wrap; where the text width cannot hold every
  // line, each number, unit and label with its number stays whole.
  for (const std::vector<double>* least : {&lines, &words}) {
    // Whole lines are tried as the floor first, then the longest unbreakable word runs.
    std::vector<double> fitted = Narrowed(w, *least, room);
    if (!fitted.empty()) return fitted;
  }
  // Not even the numbers fit: every column narrowed alike.
  double total = 0;
  // Each column is raised to its word width, then all are scaled to sum to the room, or to 0 when
  // the room is negative.
  for (size_t j = 0; j < w.size(); ++j) {
    w[j] = std::max(w[j], words[j]);
    total += w[j];
  }
  for (double& x : w) x *= std::max(room, 0.0) / total;
  return w;
}

void CRtfWriter::WriteTable(const CTableRenderer& t) {
  // Nothing is written for a table without a grid or without columns.
  if (!open_ || !t.HasGrid() || t.Cols() < 1) return;  // a row needs a cell
  const int32_t L = ToTwips(page_.marginLeft, 0);
  const int32_t R = ToTwips(page_.marginRight, 0);
  // For example, margins of 1701 each leave 11906 − 3402 = 8504.
  const double textWidth = kPaperWidth - L - R;
  double W = 0;
  for (double w : t.ColWidth()) W += WithinPage(w) + kCellExtra;
  // The preview's widths where they fit the text width: a reader lays a wider
  // table past the right margin and cuts it.
  int32_t x0 = t.HAlign() == 0 ? currentStyle_.indentTwips : 0;
  const std::vector<double> widths = ColumnWidths(t, textWidth - std::max(x0, 0));
  double used = 0;
  for (double w : widths) used += w;
  if (t.HAlign() == 1)
    x0 = Trunc((textWidth - used) * 0.5);
  else if (t.HAlign() == 2)
    x0 = Trunc(textWidth - used);
  // Title and note rows shrink with the columns: W 10000 narrowed to 8000 gives 0.8.
  const double scale = W > 0 ? used / W : 1.0;
  const int32_t total = Trunc(std::min(t.TotalWidth(), W) * scale);
  for (const TitleLine& line : t.TitleLines()) WriteOneLineRow(line.text, line.align, x0, total);
  // Header, body and footer rows, in order.
  for (int32_t r = 0; r < t.Rows(); ++r) WriteGridRow(t, r, x0, widths);
  const int32_t noteWidth = Trunc(std::min(t.TotalWidth() + kCellExtra, W) * scale);
  for (const TitleLine& line : t.NoteLines()) {
    WriteOneLineRow(line.text, line.align, x0, noteWidth);
  }
  // Lets a following PageBreak end the table's paragraph first.
  afterTable_ = true;
}

void CRtfWriter::WriteOneLineRow(const std::string& text, int32_t code, int32_t x0, int32_t width) {
  // A one-cell row without borders; code sets its vertical alignment here and its horizontal
  // alignment in BeginCellParagraph.
  std::string d = "\\trowd \\trgaph0\\trleft" + Str(x0) + kRowWidths + kRowPadding;
  d += VerticalClass(code);
  d += "\\cltxlrtb\\clftsWidth3\\clwWidth" + Str(width) + "\\clshdrawnil \\cellx" + Str(x0 + width);
  Write(d);
  BeginCellParagraph(0, code);
  WriteCellText(text);
  BeginCellParagraph(1, 1);
  // The row definition is repeated inside the group that ends the row.
  Printf("{%s\\row}", d.c_str());
}

void CRtfWriter::WriteGridRow(const CTableRenderer& t, int32_t r, int32_t x0,
                              const std::vector<double>& widths) {
  const int32_t rows = t.Rows(), cols = t.Cols();
  std::string d = "\\trowd \\trgaph0\\trleft" + Str(x0);
  if (cols > 0) {
    const TableCell& first = t.Cell(r, 0);
    // The row borders come from the first cell; the inside horizontal takes its bottom and the
    // inside vertical its right.
    d += Border("\\trbrdrt", first.top) + Border("\\trbrdrb", first.bottom) +
         Border("\\trbrdrl", first.left) + Border("\\trbrdrr", first.right) +
         Border("\\trbrdrh", first.bottom) + Border("\\trbrdrv", first.right);
  }
  d += kRowWidths;
  d += kRowPadding;

  // Where a merge of several rows and columns continues into this row, its
  // continuation is one cell as wide as the merge's first row, so the cell
  // boundaries agree from row to row.
  std::vector<int32_t> spanOfContinuation(static_cast<size_t>(std::max(cols, 0)), 0);
  std::vector<bool> insideContinuation(static_cast<size_t>(std::max(cols, 0)), false);
  for (int32_t i = 0; i < r; ++i) {
    for (int32_t c = 0; c < cols; ++c) {
      const TableCell& top = t.Cell(i, c);
      // A merge start of an earlier row whose rowSpan still reaches row r, with every column below
      // marked -1, gives its first column the merge's span. A cell at row 0, column 1 with rowSpan
      // 2 and colSpan 1 makes row 2's column-1 cell span columns 1–2.
      if (top.rowSpan > 0 && top.colSpan > 0 && i + top.rowSpan >= r) {
        bool intact = true;  // every cell below still covered by this merge
        for (int32_t j = c; j <= std::min(c + top.colSpan, cols - 1); ++j) {
          intact = intact && t.Cell(r, j).rowSpan == -1;
        }
        if (!intact) continue;
        spanOfContinuation[static_cast<size_t>(c)] = std::min(top.colSpan, cols - 1 - c);
        for (int32_t j = c + 1; j <= c + top.colSpan && j < cols; ++j)
          insideContinuation[static_cast<size_t>(j)] = true;
      }
    }
  }

  struct Written {
    const TableCell* cell;
  };
  std::vector<Written> written;
  int32_t x = x0;
  for (int32_t c = 0; c < cols; ++c) {
    const TableCell& cell = t.Cell(r, c);
    // A cell covered only horizontally is absorbed into its span start's width.
    if (cell.colSpan == -1 && cell.rowSpan == 0) continue;
    if (insideContinuation[static_cast<size_t>(c)]) continue;
    int32_t colSpan = cell.colSpan > 0 ? cell.colSpan : 0;
    // A continuation takes the merge's span found above, or 0 (one column) when the merge was not
    // intact.
    if (cell.rowSpan == -1) colSpan = spanOfContinuation[static_cast<size_t>(c)];
    const int32_t lastCol = std::min(c + colSpan, cols - 1);
    const int32_t lastRow = cell.rowSpan > 0 ? std::min(r + cell.rowSpan, rows - 1) : r;
    if (cell.rowSpan > 0)
      d += "\\clvmgf";
    else if (cell.rowSpan == -1)
      d += "\\clvmrg";
    d += VerticalClass(cell.align);
    d += Border("\\clbrdrt", cell.top);
    // The bottom border comes from the merge's last row, the right border from its last column.
    d += Border("\\clbrdrb", t.Cell(lastRow, c).bottom);
    d += Border("\\clbrdrl", cell.left);
    d += Border("\\clbrdrr", t.Cell(r, lastCol).right);
    d += "\\cltxlrtb";
    double width = 0;
    // \cellx is the running right edge from x0: widths 2000 and 1500 from 0 give 2000 and 3500.
    for (int32_t j = c; j <= lastCol; ++j) width += widths[static_cast<size_t>(j)];
    const int32_t w = Trunc(width);
    d += "\\clftsWidth3\\clwWidth" + Str(w) + "\\clshdrawnil";
    x += w;
    d += " \\cellx" + Str(x);
    written.push_back({&cell});
  }
  // Cells follow the definition, then the definition is repeated inside the {…\row} group.
  Write(d);
  for (const Written& w : written) WriteCell(*w.cell);
  Printf("{%s\\row}", d.c_str());
}

void CRtfWriter::BeginCellParagraph(int flag, int32_t code) {
  Write("\\pard\\plain ");
  // Flag 1 always means left; otherwise HorizontalOf(code) picks centre for 0, left for 1 and
  // right for any other value.
  if (flag == 1) {
    Write("\\ql");
  } else {
    const int32_t h = HorizontalOf(code);
    Write(h == 0 ? "\\qc" : h == 1 ? "\\ql" : "\\qr");
  }
  Write(" \\li0\\ri0\\nowidctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright");
  Write("\\rin0\\lin0 ");
  Printf("\\fs%d", HalfPoints(currentStyle_.size));
  Write("\\lang1033\\langfe1041\\kerning2");
  // Cells use runFont_ at the current style's size.
  WriteFonts(runFont_);
  Write("\\cgrid\\langnp1033\\langfenp1041 ");
}

void CRtfWriter::WriteCell(const TableCell& cell) {
  BeginCellParagraph(0, cell.align);
  if (cell.kind == 0) {
    WriteCellText(cell.text);
  } else {
    std::string resolved;
    // Only kind 1 with a source that LoadMarkupPicture resolves gets a picture; any other non-text
    // cell is left empty.
    if (cell.kind == 1 && !cell.image.src.empty() && LoadMarkupPicture(cell.image.src, &resolved)) {
      // The natural size is the base, so "50%" gives half of it.
      const double h = ToTwips(cell.image.height, cell.image.naturalHeight);
      const double w = ToTwips(cell.image.width, cell.image.naturalWidth);
      // Inside a cell the picture stays in the cell's table paragraph.
      PictureGroup(ReadPictureFile(resolved), cell.image.naturalWidth, cell.image.naturalHeight, w,
                   h);
    }
    Write("\\cell");
  }
  // Each cell ends by opening a plain left paragraph.
  BeginCellParagraph(1, 1);
}

void CRtfWriter::WriteCellText(const std::string& text) {
  // Superscript and subscript state is cleared for the cell and restored afterwards, so cell tags
  // do not reach the text flow.
  const bool keptSuper = superscript_, keptSub = subscript_;
  superscript_ = subscript_ = false;
  std::string bytes;
  auto out = [&] {
    if (!bytes.empty()) WriteRuns(bytes, {}, runFont_, true);
    bytes.clear();
  };
  ScanCellText(
      text,
      [&bytes](char b) {
        // The bytes between two tags are capped at 5119; any beyond that are dropped.
        if (bytes.size() < 5119) bytes.push_back(b);
      },
      [&](int tok, bool closing) {
        if (tok == kTagBr) {
          out();
          // The LF is dropped and the CR becomes an empty run ending in \par.
          WriteRuns("\r\n", {}, runFont_);
        } else if (tok == kTagSup) {
          out();
          superscript_ = !closing;
        } else if (tok == kTagSub) {
          out();
          subscript_ = !closing;
        }
      });
  // The last run always carries \cell, even when it is empty, so the cell is closed once.
  WriteRuns(bytes, "\\cell", runFont_, true);
  superscript_ = keptSuper;
  subscript_ = keptSub;
}

}  // namespace norva
