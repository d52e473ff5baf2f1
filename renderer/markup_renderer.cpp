/*
 * Turns report markup (CP932 bytes with HTML-like tags and "&name;" entities) into calls on a
 * PageComposer, and optionally mirrors the text flow into an IRtfSink. Render resets the cursor
 * and the default font, then RenderFlow pulls tokens from NextToken (which uses LookupTag and
 * LookupEntity). It gathers text bytes into a run that Flush hands to the composer, and sends each
 * known tag to its handler. KeepTogether measures a protected block by running RenderFlow again on
 * a throwaway preview composer, then puts the cursor back. The file also holds the free helpers
 * for messages, decoding, page setup, pictures and image lengths.
 */
#include "renderer/markup_renderer.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <cmath>
#include <utility>

#include "renderer/markup_chars.h"
#include "text/cp932.h"

namespace norva {

namespace {

// One row of the tag table. LookupTag compares names with EqualNoCase, so "<BR>" and "<br>" give
// the same id.
struct TagEntry {
  const char* name;
  int id;
};
constexpr TagEntry kTags[] = {
    {"br", kTagBr},     {"body", kTagBody},     {"html", kTagHtml},
    {"font", kTagFont}, {"img", kTagImg},       {"indent", kTagIndent},
    {"math", kTagMath}, {"pre", kTagPre},       {"protect", kTagProtect},
    {"rp", kTagRp},     {"port", kTagPort},     {"land", kTagLand},
    {"sub", kTagSub},   {"sup", kTagSup},       {"table", kTagTable},
    {"td", kTagTd},     {"tl", kTagTl},         {"colwidth", kTagColwidth},
    {"toh", kTagToh},   {"tof", kTagTof},       {"header", kTagHeader},
    {"loop", kTagLoop}, {"fotter", kTagFotter}, {"ctable", kTagCtable}};

struct EntityEntry {
  const char* name;
  int code;
};
// Entity names are compared with ==, so they are case-sensitive: "gamma" and "Gamma" are different
// rows. The code is what NextToken puts in ch_ in place of the entity text.
constexpr EntityEntry kEntities[] = {
    {"nbsp", 32},       {"sp", 32},         {"quot", 34},       {"shp", 35},
    {"amp", 38},        {"squo", 39},       {"sbquo", 44},      {"lt", 60},
    {"eq", 61},         {"gt", 62},         {"alpha", 97},      {"beta", 98},
    {"gamma", 103},     {"Gamma", 71},      {"delta", 100},     {"Delta", 68},
    {"epsi", 101},      {"zeta", 122},      {"eta", 104},       {"Theta", 81},
    {"thetav", 74},     {"theta", 113},     {"thetas", 113},    {"iota", 105},
    {"kappa", 107},     {"lambda", 108},    {"Lambda", 76},     {"mu", 109},
    {"nu", 110},        {"xi", 120},        {"Xi", 88},         {"pi", 112},
    {"piv", 118},       {"Pi", 80},         {"Psi", 121},       {"rho", 114},
    {"sigma", 115},     {"Sigma", 83},      {"sigmav", 86},     {"tau", 116},
    {"upsi", 117},      {"Upsi", 85},       {"phi", 102},       {"phis", 102},
    {"Phi", 70},        {"phiv", 106},      {"chi", 99},        {"psi", 121},
    {"omega", 119},     {"Omega", 87},      {"bracket1t", 236}, {"bracket1m", 237},
    {"bracket1b", 238}, {"bracket2t", 252}, {"bracket2m", 253}, {"bracket2b", 254}};
// The length of the longest names in kEntities ("bracket1t" and the other bracket names, 9 bytes).
// LookupEntity rejects any longer name without going through the table.
constexpr size_t kLongestEntity = 9;

// Unicode of a byte of the Symbol font.
char16_t SymbolChar(unsigned char b) {
  static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                     u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                     u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                     u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                     u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  // Letters are looked up by their offset from 'A' or 'a'. The next two ranges are likewise looked
  // up by offset into 10- and 9-entry tables, so the bounds must stay in step with the table
  // sizes.
  if (b >= 'A' && b <= 'Z') return upper[b - 'A'];
  if (b >= 'a' && b <= 'z') return lower[b - 'a'];
  if (b >= 0xE6 && b <= 0xEF) {
    static const char16_t left[10] = {0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2,
                                      0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA};
    return left[b - 0xE6];
  }
  if (b >= 0xF6 && b <= 0xFE) {
    static const char16_t right[9] = {0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5,
                                      0x23A6, 0x23AB, 0x23AC, 0x23AD};
    return right[b - 0xF6];
  }
  switch (b) {
    case 0x22:
      return 0x2200;
    case 0x24:
      return 0x2203;
    case 0x27:
      return 0x220B;
    case 0x2A:
      return 0x2217;
    case 0x2D:
      return 0x2212;
    case 0x40:
      return 0x2245;
    case 0x5C:
      return 0x2234;
    case 0x5E:
      return 0x22A5;
    case 0x7E:
      return 0x223C;
    case 0xA3:
      return 0x2264;
    case 0xA5:
      return 0x221E;
    case 0xAE:
      return 0x2192;
    case 0xB0:
      return 0x00B0;
    case 0xB1:
      return 0x00B1;
    case 0xB3:
      return 0x2265;
    case 0xB4:
      return 0x00D7;
    case 0xB6:
      return 0x2202;
    case 0xB8:
      return 0x00F7;
    case 0xB9:
      return 0x2260;
    case 0xBB:
      return 0x2248;
    case 0xBC:
      return 0x2026;
    case 0xD5:
      return 0x220F;
    case 0xD6:
      return 0x221A;
    case 0xD7:
      return 0x22C5;
    case 0xE5:
      return 0x2211;
    case 0xF2:
      return 0x222B;
    default:
      // Any byte not mapped above keeps its value when below 0x80 and becomes a blank otherwise.
      return b < 0x80 ? static_cast<char16_t>(b) : u' ';
  }
}

// A function-local static, so the handler exists on first use whatever the static initialization
// order. Before any handler is set it is empty, which sends ShowRendererMessage to its fallback.
RendererMessageHandler& MessageHandler() {
  static RendererMessageHandler handler;
  return handler;
}

}  // namespace

// The clamp comes before the cast because converting an out-of-range double to int32_t is
// undefined. For example, 3e9 gives 2147483647 and -2.7 gives -2.
int32_t TruncInt32(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(std::trunc(std::clamp(v, -2147483648.0, 2147483647.0)));
}

void SetRendererMessageHandler(RendererMessageHandler handler) {
  MessageHandler() = std::move(handler);
}

// Swaps in a handler that drops every message and keeps the previous one, which the destructor
// puts back. Nested instances restore in reverse order.
QuietRendererMessages::QuietRendererMessages()
    : saved_(std::exchange(MessageHandler(), [](const std::string&) {})) {}

QuietRendererMessages::~QuietRendererMessages() { MessageHandler() = std::move(saved_); }

void ShowRendererMessage(const std::string& text) {
  if (MessageHandler()) {
    MessageHandler()(text);
    return;
  }
  // With no handler, a message box is shown only when a QApplication (GUI) instance exists. Under
  // a plain QCoreApplication, or with no application at all, the text is dropped.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QMessageBox::information(nullptr, QStringLiteral("Ravtek2"), QString::fromStdString(text));
  }
}

QString DecodeCp932(std::string_view bytes) { return QString::fromStdString(Cp932ToUtf8(bytes)); }

QString DecodeRun(std::string_view bytes, const QString& faceName) {
  if (!IsSymbolFace(faceName)) return DecodeCp932(bytes);
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // In the Symbol face, blanks, tabs and line ends stay as they are so the layout still breaks
    // lines. Every other byte goes through SymbolChar, one byte per character and with no CP932
    // pairing.
    if (b == '\r' || b == '\n' || b == ' ' || b == '\t')
      out.append(QChar(b));
    else
      out.append(QChar(SymbolChar(b)));
  }
  return out;
}

void ApplyPageSetup(PageComposer& c, const StyleSheet& s) {
  const PageSettings& p = s.page;
  c.SetMarginHeader(DecodeCp932(p.marginHeader));
  c.SetMarginFooter(DecodeCp932(p.marginFooter));
  c.SetMarginTop(DecodeCp932(p.marginTop));
  c.SetMarginBottom(DecodeCp932(p.marginBottom));
  c.SetMarginLeft(DecodeCp932(p.marginLeft));
  c.SetMarginRight(DecodeCp932(p.marginRight));
  c.SetPenStyle(p.pageBorderStyle);
  c.SetPenWidth(static_cast<double>(p.pageBorderWidth));
  c.SetPenColor(p.pageBorderColor);
  c.SetPageBorder(p.pageBorder);
  c.SetHeader(DecodeCp932(p.header));
  c.SetFooter(DecodeCp932(p.footer));
  c.HdrFont().name = DecodeCp932(p.hdrFontName);
  // A header font size of 0 or below keeps the size the composer already had.
  if (p.hdrFontSize > 0) c.HdrFont().size = p.hdrFontSize;
  c.HdrFont().bold = p.hdrFontBold != 0;
  c.HdrFont().italic = p.hdrFontItalic != 0;
  c.HdrFont().strikethru = p.hdrFontStrikethru != 0;
  c.HdrFont().underline = p.hdrFontUnderline != 0;

  // Sets the composer's current font, line spacing and indent. The AddStyle call that follows each
  // use of it names a style after those values are in place.
  auto setFont = [&c](const std::string& name, float size, int32_t b, int32_t i, int32_t st,
                      int32_t u, float ls, const std::string& indent) {
    c.SetFontName(DecodeCp932(name));
    c.SetFontSize(size);
    c.SetFontBold(b != 0);
    c.SetFontItalic(i != 0);
    c.SetFontStrikethru(st != 0);
    c.SetFontUnderline(u != 0);
    c.SetLineSpacing(ls);
    c.SetIndentLeft(DecodeCp932(indent));
  };
  setFont(p.fontName, p.fontSize, p.fontBold, p.fontItalic, p.fontStrikethru, p.fontUnderline,
          p.lineSpacing, p.indentLeft);
  c.AddStyle(QStringLiteral("Normal"));
  // The loop only visits styles returned by DistinctParaStyles, so a repeated name keeps its first
  // record.
  for (const ParaStyle* style : DistinctParaStyles(s)) {
    const ParaStyle& ps = *style;
    setFont(ps.fontName, ps.fontSize, ps.bold, ps.italic, ps.strikethru, ps.underline,
            ps.lineSpacing, ps.indentLeft);
    c.AddStyle(DecodeCp932(ps.name));
  }
}

// ---------------------------------------------------------------------------

CMarkupRenderer::CMarkupRenderer(IRenderProgress* progress, PageComposer* composer, RenderRun& run)
    : progress_(progress), composer_(composer), run_(run) {}

CMarkupRenderer::~CMarkupRenderer() = default;

// Called with cursor_ on "<". It sets closing_ and comment_ and records the name. For "<!..." or
// "<?..." it returns 0 with comment_ set. For "<>" it returns 0 with an empty name. For "<"
// followed by anything else (for example "< " or "<3") it returns -1 and the caller treats "<" as
// text. cursor_ is left right after the name, before any attributes.
int CMarkupRenderer::LookupTag() {
  size_t pos = cursor_ + 1;
  closing_ = false;
  comment_ = false;
  if (ByteAt(pos) == '/') {
    closing_ = true;
    ++pos;
  }
  const unsigned char first = ByteAt(pos);
  if (first == '!' || first == '?') {
    comment_ = true;
    ++pos;
  } else if (first != '>' && !IsAsciiLetter(first)) {
    return -1;
  }
  const size_t nameStart = pos;
  while (IsAsciiLetter(ByteAt(pos)) || IsAsciiDigit(ByteAt(pos))) ++pos;
  tagName_ = text_.substr(nameStart, pos - nameStart);
  cursor_ = pos;
  if (comment_ || tagName_.empty()) return 0;
  for (const TagEntry& t : kTags) {
    if (EqualNoCase(tagName_, t.name)) return t.id;
  }
  return 0;
}

// For "&lt;" with namePos on "l", semi lies 2 bytes on and *length becomes 2. *length is written
// only on a match.
int CMarkupRenderer::LookupEntity(size_t namePos, size_t* length) const {
  // A name longer than every entity cannot match, so the ";" is looked for
  // only that far.
  const size_t semi = text_.find(';', namePos);
  if (semi == std::string_view::npos || semi - namePos > kLongestEntity) return 0;
  const std::string_view name = text_.substr(namePos, semi - namePos);
  for (const EntityEntry& e : kEntities) {
    if (name == e.name) {
      *length = name.size();
      return e.code;
    }
  }
  return 0;
}

// The result is a tag id, 0 for an unknown tag, kTokText, kTokWhite or kTokEnd. For text, ch_
// holds the byte or entity code and cursor_ has moved past it. For a tag, cursor_ stands after the
// name, so the caller must still skip or read the attributes. tokenStart_ lets Rewind go back to
// the "<".
int CMarkupRenderer::NextToken() {
  tokenStart_ = cursor_;
  const unsigned char c = ByteAt(cursor_);
  ch_ = c;
  if (c == '<') {
    const int id = LookupTag();
    if (id >= 0) return id;
    cursor_ = tokenStart_;
  }
  if (c == '&' && IsAsciiLetter(ByteAt(cursor_ + 1))) {
    size_t len = 0;
    const int code = LookupEntity(cursor_ + 1, &len);
    if (code != 0) {
      // Skips "&", the name and ";": for "&amp;" that is 3 + 2 = 5 bytes.
      cursor_ += len + 2;
      ch_ = code;
      return kTokText;
    }
  }
  // ByteAt returns 0 past the end, which is why Render removes embedded NUL bytes. Control bytes
  // and the blank (up to 32) count as white space.
  if (c == 0) return kTokEnd;
  ++cursor_;
  return c <= 32 ? kTokWhite : kTokText;
}

void CMarkupRenderer::SkipTag() {
  while (cursor_ < text_.size() && ByteAt(cursor_) != '>') ++cursor_;
  // Without a ">", the cursor stops at the end of the text and the next NextToken gives kTokEnd.
  if (cursor_ < text_.size()) ++cursor_;
}

// Consumes at most one line end (CRLF, a lone CR or a lone LF) so that a tag on its own line adds
// no empty line.
void CMarkupRenderer::SkipLineEnd() {
  if (ByteAt(cursor_) == '\r') ++cursor_;
  if (ByteAt(cursor_) == '\n') ++cursor_;
}

double CMarkupRenderer::ReadIndentAttrs() {
  double no = 0;
  ReadAttrs([&no](std::string_view name, std::string_view value) {
    if (EqualNoCase(name, "NO")) no = LeadingNumber(value);
  });
  return no;
}

void CMarkupRenderer::ReadFontAttrs(std::string* face, int32_t* size) {
  ReadAttrs([&](std::string_view name, std::string_view value) {
    if (EqualNoCase(name, "FACE"))
      *face = std::string(value);
    else if (EqualNoCase(name, "SIZE"))
      *size = LeadingInteger(value);
  });
}

void CMarkupRenderer::ReadImgAttrs(std::string* src, std::string* width, std::string* height) {
  ReadAttrs([&](std::string_view name, std::string_view value) {
    if (EqualNoCase(name, "SRC"))
      *src = std::string(value);
    else if (EqualNoCase(name, "WIDTH"))
      *width = std::string(value);
    else if (EqualNoCase(name, "HEIGHT"))
      *height = std::string(value);
  });
}

double CMarkupRenderer::IndentTwips(double no) const {
  // Within the line: from the left margin to the right one, which lies
  // inside the paper.
  const double line = composer_->PageWidth() - composer_->MarginLeft() - composer_->MarginRight();
  // The line width is capped to the page width and truncated before the indent is capped to it. A
  // negative line width (margins wider than the page) gives 0.
  const double widest = std::trunc(WithinPage(line, composer_->PageWidth()));
  // Example: with indentUnit 420, NO=2.5 gives trunc(1050) = 1050 twips, unless the line is
  // narrower.
  return WithinPage(std::trunc(no * run_.indentUnit), widest);
}

double CMarkupRenderer::LineHeight() const {
  // LineSpacing is a percent, so 110 on a character 200 twips high gives 220.
  return composer_->LineSpacing() / 100.0 * composer_->TextHeight(QStringLiteral("唖"));
}

void CMarkupRenderer::FlushText(std::string& run) {
  composer_->Text(DecodeRun(run, composer_->FontName()));
  run.clear();
}

void CMarkupRenderer::Flush(std::string& run, bool topLevel) {
  // Only the top-level pass writes RTF. Nested passes (kept blocks measured on a preview composer)
  // would otherwise write the same text twice.
  if (topLevel && rtf_) rtf_->WriteText(static_cast<int>(run.size()), run.data());
  FlushText(run);
}

void CMarkupRenderer::Append(std::string& run, unsigned char byte, bool topLevel) {
  // Example: once the run holds 5119 bytes, it is scanned in CP932 units from the start. If the
  // last byte is a lead byte with no trail, that byte alone moves into the next run so the
  // character is not split across two Text calls.
  if (run.size() >= kRunCapacity) {
    // A full run goes out and the text goes on in the next one, so nothing
    // is lost; a lead byte waiting for its trail byte moves on with it.
    size_t i = 0;
    bool danglingLead = false;
    while (i < run.size()) {
      if (IsCp932Lead(static_cast<unsigned char>(run[i]))) {
        if (i + 1 >= run.size()) {
          danglingLead = true;
          break;
        }
        i += 2;
      } else {
        ++i;
      }
    }
    std::string carry;
    if (danglingLead) {
      carry = run.substr(run.size() - 1);
      run.pop_back();
    }
    Flush(run, topLevel);
    run = carry;
  }
  run.push_back(static_cast<char>(byte));
}

void CMarkupRenderer::StyleTag(std::string& run, bool topLevel) {
  // Comments and "<>" are dropped without changing the style.
  if (comment_ || tagName_.empty()) return;  // comments and "<>" only vanish
  if (closing_) {
    // A closing style tag ends the paragraph with CRLF before the run goes out, then falls back to
    // "Normal".
    run += "\r\n";
    if (topLevel && rtf_) {
      rtf_->WriteText(static_cast<int>(run.size()), run.data());
      rtf_->SetStyle(nullptr);
    }
    FlushText(run);
    composer_->ApplyStyle(QStringLiteral("Normal"));
    return;
  }
  const ParaStyle* chosen = nullptr;
  // The first paragraph style whose name starts with the tag name, ignoring case, is chosen. An
  // unmatched tag changes nothing.
  for (const ParaStyle& s : run_.sheet.paraStyles) {
    if (s.name.size() >= tagName_.size() &&
        EqualNoCase(std::string_view(s.name).substr(0, tagName_.size()), tagName_)) {
      chosen = &s;
      break;
    }
  }
  if (!chosen) return;
  if (topLevel && rtf_) rtf_->SetStyle(chosen->name.c_str());
  composer_->ApplyStyle(DecodeCp932(chosen->name));
  composer_->SetCurrentX(composer_->MarginLeft() + composer_->IndentLeft());
  if (!topLevel || run_.sheet.page.secno == 0) return;
  const std::string& name = chosen->name;
  if (name.empty() || (name[0] != 'h' && name[0] != 'H')) return;
  // Numbering applies only to styles named "h" or "H" followed by a number from 1 to 10. Example:
  // after "h1" then "h2", the counters are [1,1,0…] and the prefix is "1.1 ". A further "h1"
  // resets the deeper counters and gives "2. ", since only level 0 ends with a dot.
  const int32_t level = LeadingInteger(std::string_view(name).substr(1)) - 1;
  if (level < 0 || level > 9) return;
  for (int32_t i = level + 1; i < 10; ++i) run_.SecNoCounters[static_cast<size_t>(i)] = 0;
  ++run_.SecNoCounters[static_cast<size_t>(level)];
  std::string number;
  for (int32_t i = 0; i <= level; ++i) {
    number += std::to_string(run_.SecNoCounters[static_cast<size_t>(i)]);
    if (i < level || level == 0) number += '.';
  }
  number += ' ';
  // The number is added through Append so it joins the paragraph's text and its RTF.
  for (char c : number) Append(run, static_cast<unsigned char>(c), topLevel);
}

int32_t CMarkupRenderer::Render(std::string_view text, IRtfSink* rtf) {
  composer_->SetFontName(QStringLiteral("ＭＳ 明朝"));
  composer_->SetFontSize(10.5);
  composer_->SetLineSpacing(110);
  // indentUnit is measured after the font is set, so IndentTwips uses the width of four blanks in
  // this default font.
  run_.indentUnit = composer_->TextWidth(QStringLiteral("    "));
  // A NUL byte is no text and ends nothing: the report goes on after it.
  if (text.find('\0') != std::string_view::npos) {
    // NUL bytes are removed into ownText_, which text_ then views. ownText_ must live as long as
    // the pass, because text_ does not own its bytes.
    ownText_.assign(text);
    std::erase(ownText_, '\0');
    text = ownText_;
  }
  text_ = text;
  cursor_ = 0;
  tokenStart_ = 0;
  inPre_ = false;
  rtf_ = rtf;
  // The top-level pass has no real stop tag (kTagNone), so it runs to the end of the text or to
  // "</HTML>".
  return RenderFlow(progress_, kTagNone, true);
}

int32_t CMarkupRenderer::RenderFlow(IRenderProgress* progress, int stopTag, bool topLevel) {
  composer_->ApplyStyle(QStringLiteral("Normal"));
  std::string run;
  // Room for kRunCapacity bytes plus a CRLF, so the appends in the br and style-tag cases need no
  // new allocation.
  run.reserve(kRunCapacity + 2);
  SavedFont savedFont;
  const bool rtfHere = topLevel && rtf_ != nullptr;
  int shown = -1;

  while (ByteAt(cursor_) != 0) {
    if (progress && Cancelled(*progress, shown)) return 0;
    int tok = NextToken();
    // Outside "pre", every blank, tab and line end token is skipped before the switch, so none of
    // them reaches the run.
    if (!inPre_) {
      while (tok == kTokWhite) tok = NextToken();
    }
    // A nested pass (for example, KeepTogether with kTagProtect) ends at its own closing tag and
    // steps past it.
    if (tok == stopTag && closing_) {
      SkipTag();
      break;
    }
    if (tok == kTokEnd) {
      // kTokEnd leaves cursor_ where it was, so the caller sees the end as well.
      Rewind();
      break;
    }
    switch (tok) {
      case kTagBody:
        SkipTag();
        continue;
      case kTagHtml:
        SkipTag();
        if (closing_) {
          // The end of the report; text after it is not lost without a word.
          if (topLevel && RestHoldsText()) {
            ShowRendererMessage("帳票は </HTML> で終わりました。その後の内容は出力されません。");
          }
          goto done;
        }
        continue;
      case kTagProtect:
        if (!topLevel && !closing_) ShowRendererMessage("PROTECT TAG ERROR!");
        Flush(run, topLevel);
        if (closing_) {
          SkipTag();
        } else {
          SkipTag();
          // KeepTogether puts the cursor back after measuring, so the block is then laid out by
          // this same loop until its "</PROTECT>".
          KeepTogether(topLevel);
          SkipLineEnd();
        }
        continue;
      case kTagTable:
        Flush(run, topLevel);
        if (closing_)
          SkipTag();
        else {
          // Rewind puts the cursor back on the "<" because RenderTable and PlaceMath read the
          // opening tag themselves.
          Rewind();
          RenderTable(rtfHere);
        }
        continue;
      case kTagMath:
        Flush(run, topLevel);
        if (closing_)
          SkipTag();
        else {
          Rewind();
          PlaceMath(rtfHere, topLevel);
        }
        continue;
      case kTagPre:
        Flush(run, topLevel);
        PreTag();
        continue;
      case kTagIndent: {
        Flush(run, topLevel);
        const double indent = IndentTwips(ReadIndentAttrs());
        composer_->SetIndentLeft(indent);
        composer_->SetCurrentX(composer_->MarginLeft() + indent);
        if (rtfHere) rtf_->SetIndent(static_cast<int>(indent));
        continue;
      }
      case kTagBr:
        SkipTag();
        run += "\r\n";
        Flush(run, topLevel);
        continue;
      case kTagImg:
        Flush(run, topLevel);
        PlaceImage(rtfHere);
        if (rtfHere) rtf_->SetStyle(nullptr);
        composer_->ApplyStyle(QStringLiteral("Normal"));
        SkipLineEnd();
        continue;
      case kTagFont:
        Flush(run, topLevel);
        FontTag(savedFont);
        continue;
      case kTagRp:
        SkipTag();
        Flush(run, topLevel);
        // A page break at the top of a blank page would only add an empty page, so it is skipped.
        if (composer_->PageIsBlank()) continue;  // already on a fresh page
        if (rtfHere) rtf_->PageBreak();
        composer_->StartNewPage();
        continue;
      case kTagPort:
      case kTagLand:
        SkipTag();
        Flush(run, topLevel);
        if (rtfHere) rtf_->PageBreak();
        composer_->SetOrientation(tok == kTagPort ? 0 : 1);
        continue;
      case kTagSub:
      case kTagSup:
        SkipTag();
        Flush(run, topLevel);
        SubSupTag(tok == kTagSub, rtfHere);
        continue;
      // Unknown tag names and comments are handled by StyleTag after the attributes are skipped.
      // The run is flushed first so the earlier text keeps the old style.
      case 0:
        Flush(run, topLevel);
        SkipTag();
        StyleTag(run, topLevel);
        continue;
      default:
        break;
    }
    // Text bytes, entity codes, and the "<" of tags that only tables know.
    if (inPre_ && tok == kTokWhite && ch_ == '\n') {
      Flush(run, topLevel);
      continue;
    }
    Append(run, static_cast<unsigned char>(ch_), topLevel);
  }
done:
  Flush(run, topLevel);
  return -1;
}

bool CMarkupRenderer::Cancelled(IRenderProgress& progress, int& shown) const {
  if (progress.CheckCancel()) return true;
  // The percent of the text read so far. For example, cursor 500 of 2000 bytes gives 25, and
  // SetPercent is called only when this value changes.
  const int percent = static_cast<int>(static_cast<uint64_t>(cursor_) * 100 / text_.size());
  if (percent != shown) progress.SetPercent(shown = percent);
  return false;
}

bool CMarkupRenderer::RestHoldsText() const {
  for (size_t i = cursor_; i < text_.size(); ++i) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (c > ' ') return true;
  }
  return false;
}

void CMarkupRenderer::PreTag() {
  if (!closing_) {
    // An opening "pre" inside another is reported. The state is saved again, so the closing tag
    // restores the inner one.
    if (inPre_) ShowRendererMessage("PRE TAG ERROR!");
    preAlign_ = composer_->ParagraphAlign();
    // Line spacing and indent are kept as truncated integers, so a fractional indent comes back
    // truncated.
    preLineSpacing_ = TruncInt32(composer_->LineSpacing());
    preIndent_ = TruncInt32(composer_->IndentLeft());
    preFont_ = composer_->FontName();
    preSaved_ = true;
    composer_->ApplyStyle(QStringLiteral("Normal"));
    composer_->SetCurrentX(composer_->MarginLeft() + composer_->IndentLeft());
    SkipTag();
    inPre_ = true;
    SkipLineEnd();
    return;
  }
  if (preSaved_) {
    composer_->SetParagraphAlign(preAlign_);
    composer_->SetLineSpacing(preLineSpacing_);
    composer_->SetIndentLeft(static_cast<double>(preIndent_));
    composer_->SetFontName(preFont_);
  }
  SkipTag();
  inPre_ = false;
}

void CMarkupRenderer::FontTag(SavedFont& saved) {
  if (closing_) {
    SkipTag();
    if (saved.saved) {
      composer_->SetFontName(saved.face);
      composer_->SetFontSize(saved.size);
    }
    return;
  }
  // Only the most recent "<FONT>" of this pass is saved, so nested FONT tags restore the font of
  // the innermost one.
  saved.saved = true;
  saved.face = composer_->FontName();
  saved.size = composer_->FontSize();
  std::string face;
  int32_t size = 0;
  ReadFontAttrs(&face, &size);
  if (!face.empty()) composer_->SetFontName(DecodeCp932(face));
  // SIZE n becomes 3n + 3 points, capped at kMaxFontSize. For example, SIZE=3 gives 12 points, and
  // SIZE of 0 or below keeps the size.
  if (size > 0) composer_->SetFontSize(std::min(3.0 * size + 3.0, kMaxFontSize));
}

void CMarkupRenderer::SubSupTag(bool sub, bool rtfHere) {
  // The shift is a fraction of the height of "0". The opening tag measures it after the font
  // shrinks and the closing tag measures it before the font grows again, so both use the same
  // height and the baseline returns exactly.
  const double factor = sub ? 0.8 : -0.1;  // down for sub, up for sup
  if (!closing_) {
    if (rtfHere) sub ? rtf_->SetSubscript(true) : rtf_->SetSuperscript(true);
    // The closing tag multiplies by 1.8 again, so a "<SUB>" without its closing tag leaves the
    // smaller font in place.
    composer_->SetFontSize(composer_->FontSize() / 1.8);
    composer_->SetCurrentY(composer_->CurrentY() +
                           factor * composer_->TextHeight(QStringLiteral("0")));
  } else {
    if (rtfHere) sub ? rtf_->SetSubscript(false) : rtf_->SetSuperscript(false);
    composer_->SetCurrentY(composer_->CurrentY() -
                           factor * composer_->TextHeight(QStringLiteral("0")));
    composer_->SetFontSize(composer_->FontSize() * 1.8);
  }
}

void CMarkupRenderer::SkipElement(int tagId) {
  SkipTag();  // the opening tag
  for (;;) {
    // Tokens inside the element, attributes included, are read and dropped. The first closing tag
    // with the same id ends the skip, even when elements of that id are nested.
    const int tok = NextToken();
    if (tok == kTokEnd) return;
    if (tok == tagId && closing_) {
      SkipTag();
      return;
    }
  }
}

// ---------------------------------------------------------------------------

void CMarkupRenderer::KeepTogether(bool topLevel) {
  // The block is laid out on a preview copy of the page settings, starting at the top of a fresh
  // document, to get its height. composer_ must point back to main before anything else is drawn.
  PageComposer* main = composer_;
  PageComposer measure;
  measure.SetPreview(true);
  measure.CopySettingsFrom(*main);
  ApplyPageSetup(measure, run_.sheet);
  const size_t savedCursor = cursor_;
  const size_t savedStart = tokenStart_;
  composer_ = &measure;
  measure.StartDoc();
  const int p0 = measure.ComposingPage();
  const double y0 = measure.CurrentY();
  // topLevel false keeps the measuring pass out of RTF and stops it at the "</PROTECT>".
  RenderFlow(nullptr, kTagProtect, false);
  const double y1 = measure.CurrentY();
  // A block taller than a page starts where it is when nothing precedes it
  // on the page: moving it would leave that page empty.
  bool pageBreak = measure.ComposingPage() != p0 && !main->PageIsBlank();
  if (!pageBreak && !main->PageIsBlank()) {
    // The space left on the main page between the current Y and the bottom margin. A block taller
    // than that starts a new page.
    const double room = main->PageHeight() - main->MarginBottom() - main->CurrentY();
    pageBreak = y1 - y0 > room;
  }
  composer_ = main;
  // The cursor goes back to just after the opening tag so that the caller lays out the same block
  // on the main composer.
  cursor_ = savedCursor;
  tokenStart_ = savedStart;
  if (pageBreak) {
    if (topLevel && rtf_) rtf_->PageBreak();
    main->StartNewPage();
  }
  measure.AbandonDoc();
}

std::shared_ptr<ComposerPicture> LoadMarkupPicture(const std::string& src, std::string* resolved,
                                                   PictureCache* cache) {
  QString path = DecodeCp932(src);
  path.replace(u'\\', u'/');
  if (path.isEmpty()) return nullptr;
  // The type is taken from the last three characters, lower-cased. Only svg, wmf, emf, bmp and png
  // load. Any other file is cached as null and yields null.
  QString ext = path.right(3).toLower();
  if (!QFileInfo(path).isFile()) {
    // Figures are SVG files; a name still written with a metafile extension
    // finds its SVG beside it.
    if (ext != QLatin1String("wmf") && ext != QLatin1String("emf")) return nullptr;
    // Example: "fig\a.wmf" becomes "fig/a.wmf"; when that file is missing, "fig/a.svg" is tried
    // instead.
    path = path.left(path.size() - 3) + QStringLiteral("svg");
    if (!QFileInfo(path).isFile()) return nullptr;
    ext = QStringLiteral("svg");
  }
  const QFileInfo file(path);
  // The modification time and size are part of the key, so a file changed during the run is read
  // again.
  PictureFileKey key{path.toStdString(), file.lastModified().toMSecsSinceEpoch(), file.size()};
  const auto known = cache ? cache->find(key) : PictureCache::iterator{};
  std::shared_ptr<ComposerPicture> picture;
  if (cache && known != cache->end()) {
    picture = known->second;
  } else if (ext == QLatin1String("svg") || ext == QLatin1String("wmf") ||
             ext == QLatin1String("emf")) {
    // An existing metafile may hold SVG text when written by this program.
    picture = ComposerPicture::FromSvgFile(path);
  } else if (ext == QLatin1String("bmp") || ext == QLatin1String("png")) {
    picture = ComposerPicture::FromImageFile(path);
  }
  // The entry is added before key.path is moved out below, since the move would leave the key's
  // path empty. A failed read is stored as null so it is not tried again.
  if (cache && known == cache->end()) cache->emplace(key, picture);
  if (picture && resolved) *resolved = std::move(key.path);
  return picture;
}

double WithinPage(double v, double limit) {
  // "!(v > 0)" also catches NaN, so zero, negative values and NaN all give 0.
  if (std::isnan(v) || !(v > 0)) return 0;
  return std::min(v, limit);
}

double ImageLength(const std::string& text, double natural) {
  // A percent is of the natural size. For mm and cm, twips are 1440 per inch of 25.4 mm: 25.4 mm
  // and 2.54 cm both give 1440.
  if (text.find('%') != std::string::npos) return WithinPage(LeadingNumber(text) * natural / 100.0);
  if (text.find("mm") != std::string::npos)
    return WithinPage(LeadingNumber(text) * 100.0 * 1440.0 / 2540.0);
  if (text.find("cm") != std::string::npos)
    return WithinPage(LeadingNumber(text) * 1000.0 * 1440.0 / 2540.0);
  return WithinPage(LeadingNumber(text));
}

void CMarkupRenderer::PlaceImage(bool writeRtf) {
  const double x0 = composer_->MarginLeft() + composer_->IndentLeft();
  std::string src, width, height;
  ReadImgAttrs(&src, &width, &height);
  std::string path;
  const std::shared_ptr<ComposerPicture> picture = LoadMarkupPicture(src, &path, &run_.pictures);
  if (!picture) return;
  // The natural size is read from the composer's area after the picture is set on it, and the
  // picture is cleared again once drawn.
  composer_->SetPictureObject(picture);
  const double naturalW = composer_->AreaRight() - composer_->AreaLeft();
  const double naturalH = composer_->AreaBottom() - composer_->AreaTop();
  // No larger than the paper, so it stays on the page it is drawn on.
  const double w = WithinPage(ImageLength(width, naturalW), composer_->PageWidth());
  const double h = WithinPage(ImageLength(height, naturalH), composer_->PageHeight());
  if (writeRtf && rtf_) rtf_->WritePicture(path, naturalW, naturalH, w, h);
  const double y = composer_->CurrentY();
  // The picture is centred on the page width, not on the text line. Afterwards X returns to the
  // indented left edge and Y moves down by the picture height.
  composer_->DrawPicture(picture, composer_->PageWidth() / 2 - w / 2, y, w, h);
  composer_->SetCurrentX(x0);
  composer_->SetCurrentY(y + h);
  composer_->SetPictureObject(nullptr);
}

}  // namespace norva
