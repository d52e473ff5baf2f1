/*
 * Reads a TABLE element of the report markup into a grid of cells, measures it, and draws it
 * through the page composer, breaking pages between rows. Parse reads the table's attributes and
 * sizes every per-row and per-column vector, then walks the markup: TD goes through ParseCell to
 * StoreCell, TL rules to ApplyRule and SetSide, COLWIDTH to the given widths, and TOH and TOF to
 * the title and note lines. HEADER and FOTTER mark which rules count the header and footer rows,
 * and a CTABLE cell reads another table file through ReadNested. Measure then fixes the row
 * heights and column widths that Draw needs. Draw lays out the titles and header rows, then the
 * body, then the footer rows and notes, and repeats the header after each page break.
 */
#include "renderer/table_renderer.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "text/cp932.h"

namespace norva {

namespace {

// Checked by AppendCellChar, by the cell reader's add, and by the run buffers of CellWidth and
// DrawCellText; bytes past it are dropped, not wrapped.
constexpr size_t kCellTextLimit = 5119;  // bytes a cell's text holds
// Also added to a cell's height for each double top or bottom rule, and to its text's offset under
// a double top rule.
constexpr double kDoubleGap = 11.34;     // the two strokes of a double rule

// Attribute names and values compared without case.
bool Is(std::string_view a, std::string_view b) { return EqualNoCase(a, b); }

int32_t Int(std::string_view v) { return LeadingInteger(v); }

// Appends the character at `at` of the markup to a cell's text where the
// limit leaves room for it; its length in bytes. A double-byte character is
// kept whole or dropped whole: a lead byte left alone at the cut would take
// the next byte (the RTF's "\cell") into a character of its own.
size_t AppendCellChar(std::string& cell, std::string_view markup, size_t at) {
  // Two bytes only when a lead byte is followed, inside the markup, by a valid trail byte; a lead
  // byte at the end or before any other byte is taken as one byte.
  const size_t n = IsCp932Lead(static_cast<unsigned char>(markup[at])) && at + 1 < markup.size() &&
                           IsCp932Trail(static_cast<unsigned char>(markup[at + 1]))
                       ? 2
                       : 1;
  // The same length is returned whether or not the bytes were kept, so the caller moves past a
  // dropped character.
  if (cell.size() + n <= kCellTextLimit) cell.append(markup.substr(at, n));
  return n;
}

// Counts only the exact four bytes "<br>", in any case: "a<BR>b<br>c" gives 2, while "<br/>" or
// "<br >" is not counted.
int CountLineBreaks(const std::string& text) {
  int n = 0;
  for (size_t i = 0; i + 3 < text.size(); ++i) {
    if (text[i] == '<' && AsciiLower(text[i + 1]) == 'b' && AsciiLower(text[i + 2]) == 'r' &&
        text[i + 3] == '>')
      ++n;
  }
  return n;
}

}  // namespace

// The renderer keeps text as a view, so the caller's buffer must outlive it; position is where the
// table's reading starts.
CTableRenderer::CTableRenderer(PageComposer* composer, RenderRun& run, std::string_view text,
                               size_t position, int depth)
    : CMarkupRenderer(nullptr, composer, run), depth_(depth) {
  SetText(text);
  SetCursor(position);
}

CTableRenderer::~CTableRenderer() = default;

void CTableRenderer::Parse() {
  int32_t rows = 0, cols = 0, titles = 0, notes = 0;
  ReadAttrs([&](std::string_view name, std::string_view value) {
    if (Is(name, "ROW"))
      rows = Int(value);
    else if (Is(name, "COL"))
      cols = Int(value);
    else if (Is(name, "HEADER"))
      titles = Int(value);
    else if (Is(name, "FOTTER"))
      notes = Int(value);
    else if (Is(name, "HALIGN")) {
      if (Is(value, "LEFT"))
        hAlign_ = 0;
      else if (Is(value, "CENTER"))
        hAlign_ = 1;
      else if (Is(value, "RIGHT"))
        hAlign_ = 2;
    }
  });
  // Without a positive ROW the table keeps no grid and Measure is not run.
  if (rows < 1) return;
  // A grid too large to hold is read but keeps no cells.
  cols = std::max(cols, 0);
  // The product is taken in 64 bits, so a large ROW times COL cannot overflow; a missing COL
  // counts as 1 here. ROW=2 COL=3 gives 6 cells.
  if (static_cast<int64_t>(rows) * std::max(cols, 1) > kMaxCells) rows = cols = 0;
  rows_ = rows;
  cols_ = cols;
  titleCount_ = std::clamp(titles, 0, 1000);
  noteCount_ = std::clamp(notes, 0, 1000);
  cells_.assign(static_cast<size_t>(rows_), std::vector<TableCell>(static_cast<size_t>(cols_)));
  titleLines_.assign(static_cast<size_t>(titleCount_), TitleLine{});
  noteLines_.assign(static_cast<size_t>(noteCount_), TitleLine{});
  colWidth_.assign(static_cast<size_t>(cols_), 0.0);
  givenWidth_.assign(static_cast<size_t>(cols_), 0);
  rowHeight_.assign(static_cast<size_t>(rows_), 0.0);

  // The marks say whether the TL rules now being read lie between HEADER or FOTTER tags; the
  // lowest and highest rows those rules name give the header and footer row counts, and 999 and
  // -999 mean that no row was seen.
  bool headerMark = false, footerMark = false;
  int32_t hLo = 999, hHi = -999, fLo = 999, fHi = -999;
  for (;;) {
    const int tok = NextToken();
    // Rewind leaves the end token for the caller's reading.
    if (tok == kTokEnd) {
      Rewind();
      break;
    }
    if (tok < 0) continue;  // text, blanks, entities
    // Only a closing TABLE ends this table; an opening one is passed over.
    if (tok == kTagTable) {
      if (Closing()) {
        SkipTag();
        break;
      }
      continue;
    }
    switch (tok) {
      case kTagColwidth:
      case kTagToh:
      case kTagTof:
      case kTagTl: {
        if (Closing()) continue;
        // The tag name is read as the first attribute: it carries the value.
        Rewind();
        // Stepping one byte past the rewound tag start puts the cursor on the tag name, so
        // ReadAttrs takes it as a name=value pair: <TL=9 SROW=0 ...> gives TL=9.
        SetCursor(Cursor() + 1);
        if (tok == kTagColwidth) {
          int32_t w = 0, a = 0, b = 0;
          ReadAttrs([&](std::string_view name, std::string_view value) {
            if (Is(name, "COLWIDTH"))
              w = Int(value);
            else if (Is(name, "SCOL"))
              a = Int(value);
            else if (Is(name, "ECOL"))
              b = Int(value);
          });
          // Reversed bounds are swapped and then clipped to the grid: SCOL=3 ECOL=1 on a 2-column
          // table sets column 1 only.
          if (b < a) std::swap(a, b);
          for (int32_t c = std::max(a, 0); c <= b && c < cols_; ++c)
            givenWidth_[static_cast<size_t>(c)] = w;
        } else if (tok == kTagTl) {
          // The TL value is narrowed to int16_t before ApplyRule compares it with the rule codes.
          int32_t code = 0, r1 = 0, c1 = 0, r2 = 0, c2 = 0;
          ReadAttrs([&](std::string_view name, std::string_view value) {
            if (Is(name, "TL"))
              code = static_cast<int16_t>(Int(value));
            else if (Is(name, "SROW"))
              r1 = Int(value);
            else if (Is(name, "SCOL"))
              c1 = Int(value);
            else if (Is(name, "EROW"))
              r2 = Int(value);
            else if (Is(name, "ECOL"))
              c2 = Int(value);
          });
          // A rule inside HEADER widens the header's row range and one inside FOTTER the footer's;
          // rules outside both only draw.
          if (headerMark) {
            hLo = std::min({hLo, r1, r2});
            hHi = std::max({hHi, r1, r2});
          } else if (footerMark) {
            fLo = std::min({fLo, r1, r2});
            fHi = std::max({fHi, r1, r2});
          }
          ApplyRule(code, r1, c1, r2, c2);
        } else {
          const bool title = tok == kTagToh;
          TitleLine line;
          int32_t index = 0;
          ReadAttrs([&](std::string_view name, std::string_view value) {
            if (Is(name, title ? "TOH" : "TOF"))
              line.text = std::string(value);
            else if (Is(name, "ROW"))
              index = Int(value);
            else if (Is(name, "ALIGN")) {
              if (Is(value, "LEFT"))
                line.align = 4;
              else if (Is(value, "CENTER"))
                line.align = 3;
              else if (Is(value, "RIGHT"))
                line.align = 5;
            }
          });
          std::vector<TitleLine>& lines = title ? titleLines_ : noteLines_;
          // A TOH or TOF whose ROW lies outside the declared HEADER or FOTTER count is dropped;
          // lines never set stay empty and left-aligned.
          if (index >= 0 && static_cast<size_t>(index) < lines.size())
            lines[static_cast<size_t>(index)] = line;
        }
        continue;
      }
      case kTagHeader:
        SkipTag();
        // The opening tag sets the mark and the closing one clears it, so the marks do not nest.
        headerMark = !Closing();
        continue;
      case kTagFotter:
        SkipTag();
        footerMark = !Closing();
        continue;
      case kTagLoop:
        SkipTag();
        continue;
      case kTagTd:
        if (Closing()) continue;
        // Rewind so that ParseCell reads the TD attributes itself.
        Rewind();
        ParseCell();
        continue;
      default:
        continue;
    }
  }
  // This is a count and not a position: the header is drawn as the first headerRows_ rows and the
  // footer as the last footerRows_. Header rules on rows 0 and 1 give 2.
  headerRows_ = hHi >= hLo ? hHi - hLo + 1 : 0;
  footerRows_ = fHi >= fLo ? fHi - fLo + 1 : 0;
  headerRows_ = std::clamp(headerRows_, 0, rows_);
  // The footer is clamped to the rows the header leaves, so the two never overlap.
  footerRows_ = std::clamp(footerRows_, 0, rows_ - headerRows_);
  Measure();
}

void CTableRenderer::ParseCell() {
  // A TD without SROW or SCOL keeps -1 and is dropped below; without EROW or ECOL the cell covers
  // one row or one column.
  int32_t r1 = -1, c1 = -1, r2 = 0, c2 = 0;
  bool hasR2 = false, hasC2 = false;
  // Defaults: centred across (h 0), middle down (v 1), and ARRANG 2, which merges a range into one
  // cell.
  int32_t h = 0, v = 1, arrang = 2;
  ReadAttrs([&](std::string_view name, std::string_view value) {
    if (Is(name, "SROW"))
      r1 = Int(value);
    else if (Is(name, "SCOL"))
      c1 = Int(value);
    else if (Is(name, "EROW")) {
      r2 = Int(value);
      hasR2 = true;
    } else if (Is(name, "ECOL")) {
      c2 = Int(value);
      hasC2 = true;
    } else if (Is(name, "ARRANG"))
      arrang = Int(value);
    else if (Is(name, "HALIGN")) {
      if (Is(value, "LEFT"))
        h = 1;
      else if (Is(value, "CENTER"))
        h = 0;
      else if (Is(value, "RIGHT"))
        h = 2;
    } else if (Is(name, "VALIGN")) {
      if (Is(value, "TOP"))
        v = 0;
      else if (Is(value, "MIDDLE"))
        v = 1;
      else if (Is(value, "BOTTOM"))
        v = 2;
    }
  });
  if (!hasR2) r2 = r1;
  if (!hasC2) c2 = c1;
  if (r2 < r1) std::swap(r1, r2);
  if (c2 < c1) std::swap(c1, c2);
  // Out of the grid (negative starts included): the cell is dropped and the
  // table's reading passes over its content.
  if (r1 < 0 || c1 < 0 || r2 >= rows_ || c2 >= cols_) return;

  TableCell content;
  // Packs both alignments into one value: TOP with RIGHT gives 3*0+2 = 2, and the default MIDDLE
  // CENTER gives 3. DrawCell reads it back through HorizontalOf and VerticalOf.
  content.align = 3 * v + h;
  std::string ctable;
  auto add = [&content](std::string_view piece) {
    // A piece that would pass the limit less one byte is dropped whole, so a tag or an entity is
    // never cut in half.
    if (content.text.size() + piece.size() <= kCellTextLimit - 1) content.text.append(piece);
  };
  for (;;) {
    const size_t start = Cursor();
    const int tok = NextToken();
    if (tok == kTokEnd) {
      Rewind();
      break;
    }
    if (tok == kTagTd && Closing()) {
      SkipTag();
      break;
    }
    // An unclosed cell ends where its table does, so the markup after the
    // table is not swallowed into the cell.
    if (tok == kTagTable && Closing()) {
      // Rewind leaves the closing TABLE for Parse, which ends the table on it.
      Rewind();
      break;
    }
    if (tok == kTagImg && !Closing()) {
      content.kind = 1;
      content.image = CellImage{};
      // The kind is that of the last IMG or CTABLE in the cell; the cell's text is cleared after
      // the loop.
      ReadImgAttrs(&content.image.src, &content.image.width, &content.image.height);
      continue;
    }
    if (tok == kTagCtable && !Closing()) {
      Rewind();
      SetCursor(Cursor() + 1);
      ctable.clear();
      ReadAttrs([&ctable](std::string_view name, std::string_view value) {
        if (Is(name, "CTABLE")) ctable = std::string(value);
      });
      content.kind = 2;
      continue;
    }
    // Any other tag is kept in the text as markup, together with a '>' that directly follows it,
    // for CellWidth and DrawCellText to act on.
    if (tok >= 0) {
      std::string piece(Text().substr(start, Cursor() - start));
      if (ByteAt(Cursor()) == '>') {
        piece += '>';
        SetCursor(Cursor() + 1);
      }
      add(piece);
      continue;
    }
    // An entity is kept in its written form.
    if (Cursor() - start > 1) {  // an entity, as written
      add(Text().substr(start, Cursor() - start));
      continue;
    }
    const char b = Text()[start];
    // Line breaks in the markup are not text; only <br> breaks a cell's line.
    if (b == '\r' || b == '\n') continue;
    // The cursor is set from start, so a double-byte character is consumed whole whether it was
    // kept or not.
    SetCursor(start + AppendCellChar(content.text, Text(), start));
  }
  if (content.kind != 0) content.text.clear();
  // Any ARRANG other than 2 copies the content into every cell of the range.
  StoreCell(content, ctable, r1, c1, r2, c2, arrang == 2);
}

std::shared_ptr<CTableRenderer> CTableRenderer::ReadNested(const std::string& path) {
  // Stops a chain of CTABLE files at kMaxNesting levels, so a file that names itself ends.
  if (depth_ + 1 > kMaxNesting) return nullptr;
  QString name = DecodeCp932(path);
  name.replace(u'\\', u'/');
  QFile file(name);
  // An empty or unreadable path leaves the cell with no table, which measures 0 and draws nothing.
  if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return nullptr;
  auto table =
      std::make_shared<CTableRenderer>(Composer(), Run(), std::string_view{}, 0, depth_ + 1);
  // The nested table owns its text, because SetText keeps only a view.
  table->ownText_ = file.readAll().toStdString();
  table->SetText(table->ownText_);
  table->Parse();
  return table;
}

void CTableRenderer::StoreCell(const TableCell& content, const std::string& ctablePath, int32_t r1,
                               int32_t c1, int32_t r2, int32_t c2, bool merge) {
  auto fill = [&](TableCell& cell) {
    cell.kind = content.kind;
    cell.text = content.text;
    cell.image = content.image;
    cell.nested = content.kind == 2 ? ReadNested(ctablePath) : nullptr;
    cell.align = content.align;
  };
  auto at = [this](int32_t r, int32_t c) -> TableCell& {
    return cells_[static_cast<size_t>(r)][static_cast<size_t>(c)];
  };
  if (r1 == r2 && c1 == c2) {
    fill(at(r1, c1));
    at(r1, c1).rowSpan = 0;
    at(r1, c1).colSpan = 0;
    return;
  }
  if (merge) {
    TableCell& first = at(r1, c1);
    fill(first);
    // The first cell holds the count of extra rows and columns: SROW=1 SCOL=0 EROW=2 ECOL=1 gives
    // rowSpan 1 and colSpan 1.
    first.rowSpan = r2 - r1;
    first.colSpan = c2 - c1;
    // The covered cells of the first row get colSpan -1 only; those below get both spans -1, which
    // KeptHeight reads as a row that continues a merge.
    for (int32_t c = c1 + 1; c <= c2; ++c) at(r1, c).colSpan = -1;
    for (int32_t r = r1 + 1; r <= r2; ++r) {
      for (int32_t c = c1; c <= c2; ++c) {
        at(r, c).rowSpan = -1;
        at(r, c).colSpan = -1;
      }
    }
    return;
  }
  // Without merging, every cell gets its own copy of the content, and a CTABLE file is read once
  // per cell.
  for (int32_t r = r1; r <= r2; ++r) {
    for (int32_t c = c1; c <= c2; ++c) {
      fill(at(r, c));
      at(r, c).rowSpan = 0;
      at(r, c).colSpan = 0;
    }
  }
}

// The neighbour that shares the edge gets the same style on its facing side, so both cells draw
// the same line; a neighbour outside the grid is skipped.
void CTableRenderer::SetSide(int32_t r, int32_t c, Side side, int32_t style) {
  auto inGrid = [this](int32_t i, int32_t j) { return i >= 0 && j >= 0 && i < rows_ && j < cols_; };
  if (!inGrid(r, c)) return;
  TableCell& cell = cells_[static_cast<size_t>(r)][static_cast<size_t>(c)];
  auto other = [&](int32_t i, int32_t j) -> TableCell* {
    return inGrid(i, j) ? &cells_[static_cast<size_t>(i)][static_cast<size_t>(j)] : nullptr;
  };
  switch (side) {
    case Side::Top:
      cell.top = style;
      if (TableCell* o = other(r - 1, c)) o->bottom = style;
      break;
    case Side::Bottom:
      cell.bottom = style;
      if (TableCell* o = other(r + 1, c)) o->top = style;
      break;
    case Side::Left:
      cell.left = style;
      if (TableCell* o = other(r, c - 1)) o->right = style;
      break;
    case Side::Right:
      cell.right = style;
      if (TableCell* o = other(r, c + 1)) o->left = style;
      break;
  }
}

void CTableRenderer::ApplyRule(int32_t code, int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
  // The edge flags compare against the unclipped range, so a range that reaches outside the grid
  // gets no rule on the clipped edge.
  if (r2 < r1 || c2 < c1) return;
  const int32_t iFrom = std::max(r1, 0), iTo = std::min(r2, rows_ - 1);
  const int32_t jFrom = std::max(c1, 0), jTo = std::min(c2, cols_ - 1);
  for (int32_t i = iFrom; i <= iTo; ++i) {
    for (int32_t j = jFrom; j <= jTo; ++j) {
      const bool first = i == r1, last = i == r2, left = j == c1, right = j == c2;
      // Styles set: 0 none, 1 hairline, 2 0.5 mm, 3 double, as DrawRule draws them. Code 0 clears
      // every side of each cell and 11 rules every side; 1, 4 and 5 rule the range's bottom as
      // hairline, double or 0.5 mm; 2 and 3 rule its left and right; 6 to 8 rule its top as
      // hairline and its bottom as hairline, double or 0.5 mm; 9 and 10 draw a hairline or 0.5 mm
      // box. Other codes do nothing.
      switch (code) {
        case 0:
        case 11: {
          const int32_t s = code == 0 ? 0 : 1;
          SetSide(i, j, Side::Top, s);
          SetSide(i, j, Side::Bottom, s);
          SetSide(i, j, Side::Left, s);
          SetSide(i, j, Side::Right, s);
          break;
        }
        case 1:
          if (last) SetSide(i, j, Side::Bottom, 1);
          break;
        case 2:
          if (left) SetSide(i, j, Side::Left, 1);
          break;
        case 3:
          if (right) SetSide(i, j, Side::Right, 1);
          break;
        case 4:
          if (last) SetSide(i, j, Side::Bottom, 3);
          break;
        case 5:
          if (last) SetSide(i, j, Side::Bottom, 2);
          break;
        case 6:
        case 7:
        case 8:
          if (first) SetSide(i, j, Side::Top, 1);
          if (last) SetSide(i, j, Side::Bottom, code == 6 ? 1 : code == 7 ? 3 : 2);
          break;
        case 9:
        case 10: {
          const int32_t s = code == 9 ? 1 : 2;
          if (first) SetSide(i, j, Side::Top, s);
          if (last) SetSide(i, j, Side::Bottom, s);
          if (left) SetSide(i, j, Side::Left, s);
          if (right) SetSide(i, j, Side::Right, s);
          break;
        }
        default:
          break;
      }
    }
  }
}

// ---- measuring -------------------------------------------------------------

void CTableRenderer::Measure() {
  // Each row takes its tallest cell, with a merged cell counted wholly in its first row; each
  // column takes its given width or its widest cell. Every title and note line adds one line
  // height to totalHeight_.
  PageComposer* c = Composer();
  const double lineH = LineHeight();
  const double zero = c->TextWidth(QStringLiteral("0"));
  totalHeight_ = (titleCount_ + noteCount_) * lineH;
  totalWidth_ = 0;
  for (int32_t r = 0; r < rows_; ++r) {
    double h = 0;
    for (int32_t col = 0; col < cols_; ++col) {
      h = std::max(h, CellHeight(cells_[static_cast<size_t>(r)][static_cast<size_t>(col)]));
    }
    rowHeight_[static_cast<size_t>(r)] = h;
    totalHeight_ += h;
  }
  for (int32_t col = 0; col < cols_; ++col) {
    double w = 0;
    if (givenWidth_[static_cast<size_t>(col)] != 0) {
      // COLWIDTH counts widths of the digit 0: 8 with a 5.5-wide zero gives 44.
      w = givenWidth_[static_cast<size_t>(col)] * zero;
    } else {
      for (int32_t r = 0; r < rows_; ++r) {
        w = std::max(w, CellWidth(cells_[static_cast<size_t>(r)][static_cast<size_t>(col)]));
      }
    }
    colWidth_[static_cast<size_t>(col)] = w;
    totalWidth_ += w;
  }
}

double CTableRenderer::CellHeight(TableCell& cell) {
  if (cell.kind == 1) {
    // The picture is set on the composer only to read its area's height and is cleared again; the
    // natural height is kept in the cell for ImageLength.
    const auto picture = LoadMarkupPicture(cell.image.src, nullptr, &Run().pictures);
    if (!picture) return 0;
    Composer()->SetPictureObject(picture);
    cell.image.naturalHeight = Composer()->AreaBottom() - Composer()->AreaTop();
    Composer()->SetPictureObject(nullptr);
    return ImageLength(cell.image.height, cell.image.naturalHeight);
  }
  if (cell.kind == 2) return cell.nested ? cell.nested->TotalHeight() : 0;
  // One line per <br> plus one: "a<br>b" with line height 14 gives 28, or 39.34 with a double top
  // rule.
  double h = LineHeight() * (1 + CountLineBreaks(cell.text));
  if (cell.top == 3) h += kDoubleGap;
  if (cell.bottom == 3) h += kDoubleGap;
  return h;
}

// With text given, as for the title and note lines, the cell is ignored and only the text is
// measured; otherwise pictures and nested tables give their own size.
double CTableRenderer::CellWidth(TableCell& cell, const std::string* text) {
  PageComposer* c = Composer();
  if (!text && cell.kind == 1) {
    const auto picture = LoadMarkupPicture(cell.image.src, nullptr, &Run().pictures);
    if (!picture) return 0;
    c->SetPictureObject(picture);
    cell.image.naturalWidth = c->AreaRight() - c->AreaLeft();
    c->SetPictureObject(nullptr);
    return ImageLength(cell.image.width, cell.image.naturalWidth);
  }
  if (!text && cell.kind == 2) return cell.nested ? cell.nested->TotalWidth() : 0;
  const std::string& source = text ? *text : cell.text;
  CMarkupRenderer scan(nullptr, c, Run());
  scan.SetText(source);
  double widest = 0, line = 0;
  std::string run;
  // small measures the run at the font size divided by 1.8, as DrawCellText draws SUB and SUP, and
  // then restores the size.
  auto measure = [&](bool small) {
    if (small) {
      const double kept = c->FontSize();
      c->SetFontSize(static_cast<float>(kept / 1.8));
      c->MeasureString(DecodeRun(run, c->FontName()));
      c->SetFontSize(kept);
    } else {
      c->MeasureString(DecodeRun(run, c->FontName()));
    }
    line += run.empty() ? 0 : c->MeasuredWidth();
    run.clear();
  };
  for (;;) {
    const size_t start = scan.Cursor();
    const int tok = scan.NextToken();
    if (tok == kTokEnd) break;
    if (tok >= 0) {
      const bool closing = scan.Closing();
      scan.SkipTag();
      if (tok == kTagBr) {
        measure(false);
        widest = std::max(widest, line);
        line = 0;
      } else if (tok == kTagSub || tok == kTagSup) {
        // An opening SUB or SUP ends a normal-size run; the matching closing tag ends the small
        // run inside it.
        measure(closing);
      }
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(scan.Ch());
    if (scan.Cursor() - start == 1 && (b == '\r' || b == '\n')) continue;
    // Bytes past the limit are left out of the width.
    if (run.size() < kCellTextLimit) run.push_back(static_cast<char>(b));
  }
  measure(false);
  return std::max(widest, line);
}

// ---- drawing ---------------------------------------------------------------

double CTableRenderer::Limit() const {
  // The lowest y that a row may reach on the current page.
  return Composer()->PageHeight() - Composer()->MarginBottom();
}

void CTableRenderer::Draw(double x, double y) {
  if (!HasGrid()) return;
  PageComposer* c = Composer();
  // hAlign 1 centres the table on the page width and 2 puts its right edge at the page's; 0 keeps
  // the caller's x. A page 600 wide and a table 400 wide give x 100.
  if (hAlign_ == 1)
    x = c->PageWidth() * 0.5 - totalWidth_ * 0.5;
  else if (hAlign_ == 2)
    x = c->PageWidth() - totalWidth_;
  DrawHeader(x, y);
  DrawBody(x, y);
  DrawFooter(x, y);
  // Leaves the composer's position just below the table, for the text that follows.
  c->SetCurrentX(x);
  c->SetCurrentY(y);
}

void CTableRenderer::DrawLines(const std::vector<TitleLine>& lines, double x, double& y) {
  PageComposer* c = Composer();
  for (const TitleLine& line : lines) {
    TableCell none;
    // Measured as text with an empty cell, so that it can be centred or right-aligned across the
    // table's width.
    const double w = CellWidth(none, &line.text);
    double xt = x;  // left, also for a line without ALIGN
    if (line.align == 3)
      xt = x + totalWidth_ / 2 - w / 2;
    else if (line.align == 5)
      xt = x + totalWidth_ - w;
    DrawCellText(line.text, xt, y);
    // The line break moves the composer down, and y follows the composer.
    c->Text(QStringLiteral("\n\r"));
    y = c->CurrentY();
  }
}

double CTableRenderer::HeaderHeight() const {
  double need = titleCount_ * LineHeight();
  for (int32_t r = 0; r < headerRows_; ++r) need += rowHeight_[static_cast<size_t>(r)];
  return need;
}

double CTableRenderer::KeptHeight(int32_t r) const {
  const int32_t bodyEnd = rows_ - footerRows_;
  int32_t last = r;
  for (int32_t i = r; i <= last; ++i) {
    for (const TableCell& cell : cells_[static_cast<size_t>(i)]) {
      // A row that continues a merge from above does not start a block, so only its own height is
      // kept.
      if (i == r && cell.rowSpan < 0) return rowHeight_[static_cast<size_t>(r)];
      // last grows while the loop runs, so a merge that starts inside the block extends it
      // further, but never past the body's last row. A cell in row 3 with rowSpan 2 keeps rows 3
      // to 5 together.
      if (cell.rowSpan > 0) last = std::max(last, std::min(i + cell.rowSpan, bodyEnd - 1));
    }
  }
  double need = 0;
  for (int32_t i = r; i <= last; ++i) need += rowHeight_[static_cast<size_t>(i)];
  // A block that would not fit even on a fresh page under the header is broken row by row.
  const bool fitsAPage = Composer()->MarginTop() + HeaderHeight() + need < Limit();
  return fitsAPage ? need : rowHeight_[static_cast<size_t>(r)];
}

void CTableRenderer::DrawHeader(double x, double& y) {
  PageComposer* c = Composer();
  const double need = HeaderHeight();
  // A page already at its top gains nothing from a break.
  if (Limit() < y + need && y > c->MarginTop() + 0.5) {
    c->StartNewPage();
    y = c->MarginTop();
  }
  DrawLines(titleLines_, x, y);
  // Pen colour and style are reset before the rules; DrawRule sets only the width.
  c->SetPenColor(0);
  c->SetPenStyle(0);
  for (int32_t r = 0; r < headerRows_; ++r) {
    DrawRow(r, x, y);
    y += rowHeight_[static_cast<size_t>(r)];
  }
}

void CTableRenderer::DrawBody(double x, double& y) {
  PageComposer* c = Composer();
  c->SetPenColor(0);
  c->SetPenStyle(0);
  for (int32_t r = headerRows_; r < rows_ - footerRows_; ++r) {
    const double h = rowHeight_[static_cast<size_t>(r)];
    // Breaks before a row whose kept block would reach the limit, and repeats the titles and
    // header rows at the top of the new page.
    if (Limit() <= y + KeptHeight(r) && y > c->MarginTop() + 0.5) {
      c->StartNewPage();
      y = c->MarginTop();
      DrawHeader(x, y);
    }
    DrawRow(r, x, y);
    y += h;
  }
}

void CTableRenderer::DrawFooter(double x, double& y) {
  PageComposer* c = Composer();
  double need = noteCount_ * LineHeight();
  for (int32_t r = rows_ - footerRows_; r < rows_; ++r) need += rowHeight_[static_cast<size_t>(r)];
  // need > 0: a table with neither footer rows nor notes never breaks here.
  if (need > 0 && Limit() < y + need && y > c->MarginTop() + 0.5) {
    c->StartNewPage();
    y = c->MarginTop();
    DrawHeader(x, y);
  }
  c->SetPenColor(0);
  c->SetPenStyle(0);
  for (int32_t r = rows_ - footerRows_; r < rows_; ++r) {
    DrawRow(r, x, y);
    y += rowHeight_[static_cast<size_t>(r)];
  }
  DrawLines(noteLines_, x, y);
}

void CTableRenderer::DrawRow(int32_t r, double x, double y) {
  PageComposer* c = Composer();
  c->SetCurrentX(x);
  // x is read back from the composer after it is set, and the columns advance from there.
  double cx = c->CurrentX();
  const double h = rowHeight_[static_cast<size_t>(r)];
  for (int32_t col = 0; col < cols_; ++col) {
    TableCell& cell = cells_[static_cast<size_t>(r)][static_cast<size_t>(col)];
    const double w = colWidth_[static_cast<size_t>(col)];
    // The four rules of each cell use the row's own height and the column's own width, under a
    // merged cell too, so rules set on covered cells still draw.
    DrawRule(cell.top, cx, y, cx + w, y);
    DrawRule(cell.bottom, cx, y + h, cx + w, y + h);
    DrawRule(cell.left, cx, y, cx, y + h);
    DrawRule(cell.right, cx + w, y, cx + w, y + h);
    DrawCell(cell, r, col, cx, y);
    cx += w;
  }
}

void CTableRenderer::DrawCell(TableCell& cell, int32_t r, int32_t c, double x, double y) {
  PageComposer* pc = Composer();
  const int keptMode = pc->TextMode();
  // The cell is drawn in text mode 0, and the caller's mode is restored at the end.
  pc->SetTextMode(0);
  double cellW = 0, cellH = 0;
  // The spans are clamped to the grid, so a merged cell's box never reaches past the last row or
  // column.
  const int32_t lastCol = cell.colSpan > 0 ? std::min(c + cell.colSpan, cols_ - 1) : c;
  const int32_t lastRow = cell.rowSpan > 0 ? std::min(r + cell.rowSpan, rows_ - 1) : r;
  for (int32_t j = c; j <= lastCol; ++j) cellW += colWidth_[static_cast<size_t>(j)];
  for (int32_t i = r; i <= lastRow; ++i) cellH += rowHeight_[static_cast<size_t>(i)];
  const double contentW = CellWidth(cell);
  const double ls = pc->LineSpacing();
  double contentH = CellHeight(cell);
  // The line spacing percentage is taken back out of the content height: spacing 150 with a
  // content height of 30 gives 20.
  if (ls != 100) contentH /= ls / 100;
  double xt = x;
  switch (HorizontalOf(cell.align)) {
    case 0:
      xt = x + cellW / 2 - contentW / 2;
      break;
    case 2:
      xt = x + cellW - contentW;
      break;
    default:
      break;
  }
  double yt = y;
  switch (VerticalOf(cell.align)) {
    case 1:
      yt = y + cellH / 2 - contentH / 2;
      break;
    case 2:
      yt = y + cellH - contentH;
      break;
    default:
      // At the top, the text moves down by half the extra spacing: spacing 150 with a content
      // height of 20 gives 5.
      yt = y + (ls / 100 - 1) * 0.5 * contentH;
      break;
  }
  // The text moves down by the gap so that it clears the lower stroke of a double top rule.
  if (cell.top == 3) yt += kDoubleGap;
  if (cell.kind == 0) {
    DrawCellText(cell.text, xt, yt);
  } else if (cell.kind == 2) {
    // The nested table applies its own HALIGN and may break pages itself.
    if (cell.nested) cell.nested->Draw(xt, yt);
  } else {
    const auto picture = LoadMarkupPicture(cell.image.src, nullptr, &Run().pictures);
    if (picture) {
      const QSizeF natural = picture->NaturalSize();
      pc->DrawPicture(picture, xt, yt, ImageLength(cell.image.width, natural.width()),
                      ImageLength(cell.image.height, natural.height()));
    }
  }
  pc->SetTextMode(keptMode);
}

void CTableRenderer::DrawCellText(const std::string& text, double x, double y) {
  PageComposer* c = Composer();
  c->SetCurrentX(x);
  c->SetCurrentY(y);
  CMarkupRenderer scan(nullptr, c, Run());
  scan.SetText(text);
  std::string run;
  auto flush = [&] {
    if (!run.empty()) c->Text(DecodeRun(run, c->FontName()));
    run.clear();
  };
  for (;;) {
    const size_t start = scan.Cursor();
    const int tok = scan.NextToken();
    if (tok == kTokEnd) break;
    if (tok < 0) {
      const unsigned char b = static_cast<unsigned char>(scan.Ch());
      if (scan.Cursor() - start == 1 && (b == '\r' || b == '\n')) continue;
      if (run.size() < kCellTextLimit) run.push_back(static_cast<char>(b));
      continue;
    }
    const bool closing = scan.Closing();
    switch (tok) {
      case kTagBr:
        scan.SkipTag();
        flush();
        c->Text(QStringLiteral("\r\n"));
        c->SetCurrentX(x);
        break;
      case kTagSup:
      case kTagSub: {
        scan.SkipTag();
        flush();
        // SUB lowers the text by 0.8 and SUP raises it by 0.1 of the height of "0" at the small
        // size; the closing tag measures at that same size before restoring it, so the shift is
        // undone exactly.
        const double shift = tok == kTagSub ? 0.8 : -0.1;
        if (!closing) {
          savedSize_ = c->FontSize();
          c->SetFontSize(savedSize_ / 1.8);
          c->SetCurrentY(c->CurrentY() + shift * c->TextHeight(QStringLiteral("0")));
        } else {
          c->SetCurrentY(c->CurrentY() - shift * c->TextHeight(QStringLiteral("0")));
          if (savedSize_ > 0) c->SetFontSize(savedSize_);
        }
        break;
      }
      case kTagFont:
        flush();
        if (!closing) {
          fontSaved_ = true;
          savedFace_ = c->FontName();
          savedSize_ = c->FontSize();
          std::string face;
          int32_t size = 0;
          scan.ReadFontAttrs(&face, &size);
          if (!face.empty()) c->SetFontName(DecodeCp932(face));
          // SIZE n gives 3n+3 points: SIZE=3 gives 12.
          if (size > 0) c->SetFontSize(3.0 * size + 3.0);
        } else {
          scan.SkipTag();
          // A closing FONT with no opening one before it leaves the font as it is.
          if (fontSaved_) {
            c->SetFontName(savedFace_);
            if (savedSize_ > 0) c->SetFontSize(savedSize_);
          }
        }
        break;
      default:
        scan.SkipTag();
        break;
    }
  }
  flush();
}

void CTableRenderer::DrawRule(int32_t style, double x1, double y1, double x2, double y2) {
  PageComposer* c = Composer();
  switch (style) {
    case 1:
      // Width 0 draws the thinnest line that the device can draw.
      c->SetPenWidth(0.0);
      c->DrawLine(x1, y1, x2, y2);
      break;
    case 2:
      c->SetPenWidth(QStringLiteral("0.5mm"));
      c->DrawLine(x1, y1, x2, y2);
      break;
    case 3:
      c->SetPenWidth(0.0);
      // A line whose ends differ in y is taken as vertical and doubled side by side, and a
      // horizontal one is doubled one line above the other: at y 100 the strokes lie at 94.33 and
      // 105.67.
      if (std::fabs(y1 - y2) >= 0.001) {
        c->DrawLine(x1 - kDoubleGap / 2, y1, x2 - kDoubleGap / 2, y2);
        c->DrawLine(x1 + kDoubleGap / 2, y1, x2 + kDoubleGap / 2, y2);
      } else {
        c->DrawLine(x1, y1 - kDoubleGap / 2, x2, y2 - kDoubleGap / 2);
        c->DrawLine(x1, y1 + kDoubleGap / 2, x2, y2 + kDoubleGap / 2);
      }
      break;
    default:
      break;
  }
}

}  // namespace norva
