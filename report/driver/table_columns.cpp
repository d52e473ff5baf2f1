#include "report/driver/table_columns.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <string_view>

#include "document/report_format.h"
#include "text/cp932.h"

namespace norva {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A character that makes a number beside it part of a name or an
// expression ("B/6.5", "E_0b_").
bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '^' || c == '.' ||
         c == '/';
}

// Whether a number ending at text[j] stands alone, not part of a word
// ("1.2ΣV/B", "1.2&sum;V/B"): the text ends, or a blank, a bracket, a comma,
// a tag, a blank or comparison entity, a degree or a full-width blank or
// bracket follows.
bool EndsAlone(std::string_view text, size_t j) {
  if (j >= text.size()) return true;
  const char c = text[j];
  if (c == ' ' || c == '<' || c == ')' || c == '(' || c == ',') return true;
  for (std::string_view entity : {"&sp;", "&nbsp;", "&lt;", "&gt;"}) {
    if (text.substr(j, entity.size()) == entity) return true;
  }
  for (std::string_view mark : {"\xE3\x80\x80", "\xEF\xBC\x89", "\xEF\xBC\x88", "\xC2\xB0"}) {
    if (text.substr(j, mark.size()) == mark) return true;
  }
  return false;
}

// The one decimal number of a cell's text: where it ends and its decimals;
// none where the text holds no number, a whole number only, or more than one.
struct CellNumber {
  size_t end = 0;
  int decimals = -1;
};

CellNumber NumberOf(std::string_view text) {
  CellNumber found;
  int numbers = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '<') {
      // A unit's power or a name's index ("m<sup>2</sup>", "E<sub>0b</sub>")
      // is no number of the cell.
      for (std::string_view script : {"sup>", "sub>", "SUP>", "SUB>"}) {
        if (text.substr(i + 1, script.size()) != script) continue;
        const size_t end = text.find("</" + std::string(script), i);
        if (end != std::string_view::npos) i = end;
        break;
      }
      const size_t close = text.find('>', i);
      if (close == std::string_view::npos) return {};
      i = close + 1;
      continue;
    }
    if (c == '&') {
      const size_t semi = text.find(';', i);
      if (semi != std::string_view::npos && semi - i <= 8) {
        i = semi + 1;
        continue;
      }
    }
    if (!IsDigit(c)) {
      ++i;
      continue;
    }
    size_t j = i;
    int points = 0;
    size_t point = 0;
    while (j < text.size() && (IsDigit(text[j]) || text[j] == '.')) {
      if (text[j] == '.') {
        ++points;
        point = j;
      }
      ++j;
    }
    if (++numbers > 1) return {};
    if ((i > 0 && IsLetter(text[i - 1])) || !EndsAlone(text, j)) return {};
    if (points == 1 && point + 1 < j) found = {j, static_cast<int>(j - point - 1)};
    i = j;
  }
  return numbers == 1 ? found : CellNumber{};
}

// The number after "NAME=" in a tag's attributes, -1 where it has none.
int Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // "SCOL=" is not the end of "ESCOL=".
    if (at > 0 && std::isalpha(static_cast<unsigned char>(tag[at - 1]))) {
      at += name.size();
      continue;
    }
    size_t i = at + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    int v = 0;
    bool any = false;
    while (i < tag.size() && IsDigit(tag[i])) {
      v = v * 10 + (tag[i] - '0');
      any = true;
      ++i;
    }
    return any ? v : -1;
  }
  return -1;
}

// A number cell of the table: its line, where its number ends there, its
// column and decimals, and its text.
struct Cell {
  size_t line;
  size_t end;
  int column;
  int decimals;
  size_t textFrom, textTo;
  int trueDecimals;  // the most it can print without inventing a digit
};

// The decimals the number ending at `end` of a line is true to: its field's
// (FieldTrueDecimals); a number of the template's own text is written as it
// is.
int TrueDecimals(const std::string& line, const std::vector<FilledField>& fields, size_t end) {
  for (const FilledField& f : fields) {
    if (f.from < end && end <= f.to) return FieldTrueDecimals(f, line);
  }
  return kMostDecimals;
}

// The number cells of the table, their trueDecimals not yet known.
std::vector<Cell> NumberCells(const std::vector<std::string>& lines) {
  std::vector<Cell> cells;
  for (size_t l = 0; l < lines.size(); ++l) {
    const std::string_view s = lines[l];
    size_t at = 0;
    while ((at = s.find("<TD ", at)) != std::string_view::npos) {
      const size_t tagEnd = s.find('>', at);
      if (tagEnd == std::string_view::npos) break;
      const size_t close = s.find("</TD>", tagEnd);
      if (close == std::string_view::npos) break;
      const std::string_view tag = s.substr(at, tagEnd - at);
      const int column = Attribute(tag, "SCOL=");
      const int last = Attribute(tag, "ECOL=");
      const CellNumber n = NumberOf(s.substr(tagEnd + 1, close - tagEnd - 1));
      if (column >= 0 && (last < 0 || last == column) && n.decimals >= 0)
        cells.push_back({l, tagEnd + 1 + n.end, column, n.decimals, tagEnd + 1, close, -1});
      at = close;
    }
  }
  return cells;
}

// CP932 bytes of a cell's text as it prints: without its blanks at either
// end and its tags, an entity one character.
size_t PrintedWidth(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close == std::string_view::npos) break;
      i = close;
      continue;
    }
    if (text[i] == '&') {
      const size_t semi = text.find(';', i);
      if (semi != std::string_view::npos && semi - i <= 8) {
        plain += '?';
        i = semi;
        continue;
      }
    }
    plain += text[i];
  }
  const size_t first = plain.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const size_t last = plain.find_last_not_of(' ');
  return Cp932ByteCount(std::string_view(plain).substr(first, last - first + 1));
}

// The widths of a table's columns as its "<COLWIDTH=…>" lines give them.
struct Width {
  int width, first, last;
};
struct Widths {
  size_t from = 0, to = 0;  // the lines that give them
  std::vector<Width> widths;
};

Widths WidthsOf(const std::vector<std::string>& lines) {
  Widths w;
  bool any = false;
  for (size_t l = 0; l < lines.size(); ++l) {
    const std::string_view s = lines[l];
    if (s.rfind("<COLWIDTH=", 0) != 0) {
      if (any) break;
      continue;
    }
    if (!any) w.from = l;
    any = true;
    w.to = l + 1;
    w.widths.push_back({Attribute(s, "COLWIDTH="), Attribute(s, "SCOL="), Attribute(s, "ECOL=")});
  }
  return w;
}

std::string WidthLine(const Width& w) {
  return "<COLWIDTH=" + std::string(w.width < 10 ? " " : "") + std::to_string(w.width) +
         ", SCOL=" + std::to_string(w.first) + ", ECOL=" + std::to_string(w.last) + ">";
}

// Column c at least `need` wide: split off its group first, as the writers'
// own fitting does.
bool Widen(std::vector<Width>& widths, int c, int need) {
  for (size_t i = 0; i < widths.size(); ++i) {
    const Width w = widths[i];
    if (w.first > c || w.last < c) continue;
    if (need <= w.width) return false;
    std::vector<Width> parts;
    if (w.first < c) parts.push_back({w.width, w.first, c - 1});
    parts.push_back({need, c, c});
    if (w.last > c) parts.push_back({w.width, c + 1, w.last});
    widths.erase(widths.begin() + static_cast<std::ptrdiff_t>(i));
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(i), parts.begin(), parts.end());
    return true;
  }
  return false;
}

void FitWidths(std::vector<std::string>& lines, const std::map<int, size_t>& before,
               const std::map<int, size_t>& after) {
  Widths w = WidthsOf(lines);
  if (w.widths.empty()) return;
  bool changed = false;
  for (const auto& [column, widest] : after) {
    const auto was = before.find(column);
    if (was != before.end() && widest <= was->second) continue;
    changed = Widen(w.widths, column, static_cast<int>(widest) + 1) || changed;
  }
  if (!changed) return;
  std::vector<std::string> widthLines;
  for (const Width& x : w.widths) widthLines.push_back(WidthLine(x));
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(w.from),
              lines.begin() + static_cast<std::ptrdiff_t>(w.to));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(w.from), widthLines.begin(),
               widthLines.end());
}

// The decimals a cell prints in a column of `column`: a number rounded to
// fewer (a text, or a mask of fewer) keeps what it is true to, and the
// column stays mixed rather than show zeros that are not its digits.
int Padded(const Cell& c, int column) {
  if (column <= c.decimals || c.trueDecimals < c.decimals) return c.decimals;
  return std::min(column, c.trueDecimals);
}

}  // namespace

int CellNumberDecimals(const std::string& cellText) { return NumberOf(cellText).decimals; }

int ColumnDecimals(const std::vector<std::string>& cellTexts) {
  int most = -1;
  for (const std::string& t : cellTexts) most = std::max(most, CellNumberDecimals(t));
  return most;
}

void AlignTableColumns(std::vector<std::string>& lines,
                       const std::vector<std::vector<FilledField>>& fields,
                       const std::set<int>& kept) {
  std::vector<Cell> cells = NumberCells(lines);
  std::map<int, int> decimals;
  for (const Cell& c : cells) {
    if (kept.count(c.column) == 0) decimals[c.column] = std::max(decimals[c.column], c.decimals);
  }
  // What a number is true to matters only where its column prints more
  // decimals than it does: asked there alone, once.
  for (Cell& c : cells) {
    const auto d = decimals.find(c.column);
    if (d == decimals.end() || d->second <= c.decimals) continue;
    c.trueDecimals =
        c.line < fields.size() ? TrueDecimals(lines[c.line], fields[c.line], c.end) : kMostDecimals;
  }
  // The widest number of each column before and after, where one grows.
  std::map<int, size_t> before, after;
  bool padded = false;
  for (const Cell& c : cells) {
    const auto d = decimals.find(c.column);
    if (d == decimals.end()) continue;
    const size_t width =
        PrintedWidth(std::string_view(lines[c.line]).substr(c.textFrom, c.textTo - c.textFrom));
    const auto zeros = static_cast<size_t>(std::max(0, Padded(c, d->second) - c.decimals));
    before[c.column] = std::max(before[c.column], width);
    after[c.column] = std::max(after[c.column], width + zeros);
    padded = padded || zeros > 0;
  }
  if (!padded) return;
  // From the right of each line, so that a cell's place holds while the
  // cells after it grow.
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return a.line != b.line ? a.line < b.line : a.end > b.end;
  });
  for (const Cell& c : cells) {
    const auto d = decimals.find(c.column);
    if (d == decimals.end() || Padded(c, d->second) <= c.decimals) continue;
    lines[c.line].insert(c.end, static_cast<size_t>(Padded(c, d->second) - c.decimals), '0');
  }
  FitWidths(lines, before, after);
}

}  // namespace norva
