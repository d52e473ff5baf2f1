#pragma once
// The digits a report prints, read as a checker reads them: no number prints
// more than six decimals, none more than two beyond the mask of its kind
// where the page names its kind (a unit in brackets after it, or the unit of
// its column's header), and no column of a table prints its non-zero numbers
// with different counts of decimals (its Σ row among them). The figures are
// the audit's own, not the formatter's (document/report_format.h): a cap
// raised there prints numbers this audit refuses.
#include <cstddef>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/case_values.h"
#include "report/printed_audit.h"

namespace norva::printed_digits {

inline constexpr int kAddedAtMost = 2;
inline constexpr int kDecimalsAtMost = 6;

// The decimals of the masks a report prints each kind of number with, by its
// unit: lengths, areas and volumes three (the force tables' arms, the area
// tables), forces, moments, pressures, stresses and unit weights two, angles
// in degrees three (the wedge tables' ω), in radians four, millimetres one.
struct UnitKind {
  const char* unit;  // as printed, tags, "^" and blanks taken out
  int mask;
};
inline const UnitKind kUnitKinds[] = {
    {"m", 3},     {"m2", 3},    {"m3", 3}, {"kN/m", 2}, {"kN･m/m", 2}, {"kN・m/m", 2}, {"kN/m2", 2},
    {"kN/m3", 2}, {"N/mm2", 2}, {"度", 3}, {"rad", 4},  {"mm", 1},     {"mm2", 1}};

// The unit's text without tags, "^" and blanks ("kN/m<sup>2</sup>" and
// "kN/m^2^" read "kN/m2").
inline std::string PlainUnit(const std::string& text) {
  std::string out;
  bool tag = false;
  for (char c : text) {
    if (c == '<') tag = true;
    if (!tag && c != '^' && c != ' ') out += c;
    if (c == '>') tag = false;
  }
  return out;
}

inline std::optional<int> MaskOfUnit(const std::string& plainUnit) {
  for (const UnitKind& k : kUnitKinds)
    if (plainUnit == k.unit) return k.mask;
  return std::nullopt;
}

// The unit in brackets that follows a number ending at `at`, past blanks
// ("44.42 (kN/m)", "94.882(mm)", "0.00&nbsp;(kN/m^2^)"), or empty.
inline std::string UnitAfter(const std::string& s, std::size_t at) {
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (const char* blank : {" ", "\xE3\x80\x80", "&sp;", "&nbsp;"}) {
      const std::string b(blank);
      if (s.compare(at, b.size(), b) == 0) {
        at += b.size();
        skipped = true;
      }
    }
  }
  if (at >= s.size() || s[at] != '(') return "";
  const std::size_t close = s.find_first_of("()", at + 1);
  if (close == std::string::npos || s[close] != ')') return "";
  return PlainUnit(s.substr(at + 1, close - at - 1));
}

// The unit a column's header names: its last brackets ("V (kN/m)",
// "A<sub>c</sub> (m<sup>2</sup>)"), or empty.
inline std::string UnitOfHeader(const std::string& head) {
  const std::size_t open = head.rfind('(');
  if (open == std::string::npos) return "";
  const std::size_t close = head.find(')', open);
  if (close == std::string::npos) return "";
  return PlainUnit(head.substr(open + 1, close - open - 1));
}

// A number as printed: where its text ends and its decimals. A number glued
// after a letter, a digit, "_" or "." is part of a name ("P1", "h_wf_").
struct Printed {
  std::size_t begin = 0, end = 0;
  int decimals = 0;
  bool zero = true;  // every digit 0
};
inline std::vector<Printed> NumbersIn(const std::string& s) {
  auto digit = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
  auto glued = [&](std::size_t i) {
    const char c = s[i - 1];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' || digit(i - 1);
  };
  std::vector<Printed> out;
  for (std::size_t i = 0; i < s.size();) {
    if (!digit(i) || (i > 0 && glued(i))) {
      ++i;
      continue;
    }
    Printed p{.begin = i};
    for (; digit(i); ++i) p.zero = p.zero && s[i] == '0';
    if (i + 1 < s.size() && s[i] == '.' && digit(i + 1)) {
      for (++i; digit(i); ++i, ++p.decimals) p.zero = p.zero && s[i] == '0';
    }
    p.end = i;
    out.push_back(p);
  }
  return out;
}

// The line with each tag blanked out, every other character where it was:
// the numbers of "<TD SROW= 2, SCOL=3>" are no printed numbers.
inline std::string BlankTags(std::string line) {
  bool tag = false;
  for (char& c : line) {
    if (c == '<') tag = true;
    const bool end = c == '>';
    if (tag) c = ' ';
    if (end) tag = false;
  }
  return line;
}

struct DigitAudit {
  int walls = 0, numbers = 0, kinded = 0, columns = 0;
  std::vector<std::string> beyondCap;
  std::vector<std::string> mixed;  // columns of mixed decimals
  std::map<std::string, int> mixedByTopic;
  std::set<std::string> mixedWalls;
  // A case's e, its ΣV and each member stress read where they print
  // (case_values.h), and each printed more than one way.
  int caseValues = 0;
  std::vector<std::string> twoWays;
};

// The fault of a number printed with `decimals`, of a kind whose mask prints
// `mask` (none where the page does not name it); empty where it keeps the cap.
inline std::string BeyondCap(int decimals, std::optional<int> mask, const std::string& unit) {
  if (decimals > kDecimalsAtMost)
    return "prints " + std::to_string(decimals) + " decimals, more than " +
           std::to_string(kDecimalsAtMost) + " in all";
  if (mask && decimals > *mask + kAddedAtMost)
    return "prints " + std::to_string(decimals) + " decimals, more than " +
           std::to_string(kAddedAtMost) + " beyond the " + std::to_string(*mask) +
           " of its kind (" + unit + ")";
  return "";
}

// One table as it is read: the header's text over each column (a cell
// spanning columns heads each), and each column's numeric cells.
struct DigitTable {
  std::string title;
  std::map<int, std::string> head;
  struct Cell {
    std::string text;
    int decimals;
  };
  std::map<int, std::vector<Cell>> numbers;  // non-zero cells alone
};

// "<TD SROW= 2, SCOL=3, EROW=…, ECOL=…>text</TD>": the columns and the text.
struct TdCell {
  int first = 0, last = 0;
  std::string text;
};
inline std::optional<TdCell> ReadTd(const std::string& line) {
  if (line.rfind("<TD", 0) != 0) return std::nullopt;
  const std::size_t open = line.find('>'), close = line.rfind("</TD>");
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  auto number = [&](const char* key) -> std::optional<int> {
    const std::size_t at = line.find(key);
    if (at == std::string::npos || at > open) return std::nullopt;
    std::size_t i = at + std::string(key).size();
    while (i < open && line[i] == ' ') ++i;
    return std::atoi(line.c_str() + i);
  };
  const std::optional<int> first = number("SCOL="), last = number("ECOL=");
  if (!first) return std::nullopt;
  return TdCell{*first, last.value_or(*first), line.substr(open + 1, close - open - 1)};
}

// A cell's text that is one number alone ("  116.436", "-0.849"): the number.
inline std::optional<Printed> LoneNumber(const std::string& text) {
  const std::string plain = PlainUnit(text);
  const std::size_t from = plain.rfind('-', 0) == 0 ? 1 : 0;
  const std::vector<Printed> n = NumbersIn(plain);
  if (n.size() != 1 || n[0].begin != from || n[0].end != plain.size()) return std::nullopt;
  return n[0];
}

// The columns of a table read whole that print their non-zero numbers with
// different counts of decimals. A column without a header is none of one
// quantity: a list of symbols ("ここで、c … 0.00 (kN/m²)", "B … 1.210 (m)")
// prints one quantity a row, each with its own unit.
inline void CheckColumns(const DigitTable& t, const std::string& where, const std::string& topic,
                         const std::string& wall, DigitAudit& a) {
  for (const auto& [col, cells] : t.numbers) {
    const auto h = t.head.find(col);
    if (h == t.head.end() || PlainUnit(h->second).empty()) continue;
    ++a.columns;
    std::map<int, std::string> byDecimals;  // the first cell of each count
    for (const DigitTable::Cell& c : cells) byDecimals.emplace(c.decimals, c.text);
    if (byDecimals.size() < 2) continue;
    std::string counts;
    for (const auto& [d, text] : byDecimals)
      counts += (counts.empty() ? "" : ", ") + std::to_string(d) + " (" + text + ")";
    a.mixed.push_back(where + " | table after \"" + t.title + "\" | column \"" + h->second +
                      "\" | decimals " + counts);
    ++a.mixedByTopic[topic];
    a.mixedWalls.insert(wall);
  }
}

// The digits audit of report text (UTF-8).
inline void AuditDigits(const std::string& utf8, const std::string& wall, DigitAudit& a) {
  using printed_audit::Headings;
  a.caseValues += static_cast<int>(
      case_values::EccentricityTexts(utf8).size() + case_values::SumVTexts(utf8).size() +
      case_values::SumHTexts(utf8).size() + case_values::MemberStressTexts(utf8).size());
  for (const std::string& two : case_values::PrintedTwoWays(utf8))
    a.twoWays.push_back(wall + " | " + two);
  std::istringstream in(utf8);
  Headings at;
  std::optional<DigitTable> table;
  enum class Part { kNone, kHead, kBody } part = Part::kNone;
  std::string title;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at.Read(line);
    const std::string where = wall + " | " + at.Full();
    // A table may open after an indent's tag and close after its loop's
    // ("<INDENT NO=4><TABLE …>", "</LOOP></TABLE>").
    if (line.find("<TABLE") != std::string::npos) {
      table.emplace();
      table->title = title;
      part = Part::kNone;
      continue;
    }
    if (table) {
      if (line == "<HEADER>") part = Part::kHead;
      if (line == "<LOOP>" || line == "<FOOTER>" || line == "<FOTTER>") part = Part::kBody;
      if (line.find("</TABLE>") != std::string::npos) {
        CheckColumns(*table, where, at.Topic(), wall, a);
        table.reset();
        continue;
      }
    } else if (!line.empty() && line[0] != '<' &&
               line.find_first_not_of(" ") != std::string::npos) {
      title = line;
    }
    const std::optional<TdCell> td = table ? ReadTd(line) : std::nullopt;
    if (td && part == Part::kHead)
      for (int c = td->first; c <= td->last; ++c) table->head[c] += td->text;
    const bool cell = td && part == Part::kBody;
    const std::optional<Printed> lone = cell ? LoneNumber(td->text) : std::nullopt;
    if (lone && !lone->zero)
      table->numbers[td->first].push_back({PlainUnit(td->text), lone->decimals});
    for (const Printed& n : NumbersIn(BlankTags(line))) {
      ++a.numbers;
      std::string unit = UnitAfter(line, n.end);
      if (unit.empty() && lone) {
        const auto h = table->head.find(td->first);
        if (h != table->head.end()) unit = UnitOfHeader(h->second);
      }
      const std::optional<int> mask = MaskOfUnit(unit);
      if (mask) ++a.kinded;
      const std::string why = BeyondCap(n.decimals, mask, unit);
      if (why.empty()) continue;
      a.beyondCap.push_back(where + " | " +
                            printed_audit::Readable(printed_audit::PlainLine(line)) + " | " +
                            line.substr(n.begin, n.end - n.begin) + " " + why);
    }
  }
}

}  // namespace norva::printed_digits
