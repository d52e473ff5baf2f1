#pragma once
// A printed report read back as a checking engineer reads it: the markup
// (UTF-8) cut into blocks, one for each heading and load case, each with its
// text lines and its tables. The wall part of a block is taken from the H1
// heading: 0 the wall (or the upper wall of a mixed wall), 1 the lower wall,
// -1 the design conditions, the stem and toe-slab chapters and the title.
// Numbers are read as printed; "－" and "-----" read as no number.
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace norva::printed {

struct Table {
  std::string title;   // the text line printed right before the table
  std::size_t at = 0;  // the number of the block's lines printed before it
  // Cells by row and column, the header's and the body's apart.
  std::map<int, std::map<int, std::string>> head{}, body{}, foot{};
};

struct Block {
  int part = -1;
  std::string h1;
  std::string path;  // the headings below H1, " / " between, the case left out
  int cas = 0;       // the load case (1 …), 0 outside a case
  std::vector<std::string> lines;
  std::vector<Table> tables;
  bool Has(const std::string& text) const { return path.find(text) != std::string::npos; }
};

// A printed number: the first one in the text, or none.
inline std::optional<double> Number(const std::string& text) {
  static const std::regex number("[-−]?[0-9]+(\\.[0-9]+)?|[-−]?\\.[0-9]+");
  std::smatch m;
  if (!std::regex_search(text, m, number)) return std::nullopt;
  std::string s = m.str();
  if (s.rfind("−", 0) == 0) s = "-" + s.substr(std::string("−").size());
  return std::strtod(s.c_str(), nullptr);
}

// Every printed number of the text, in order (a number glued to a letter,
// as in "P1" or "h_wf_", is a name, not a number).
inline std::vector<double> Numbers(const std::string& text) {
  static const std::regex number("(^|[^A-Za-z_0-9.])(-?[0-9]+(\\.[0-9]+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.push_back(std::strtod((*it)[2].str().c_str(), nullptr));
  }
  return out;
}

// The text with every tag, "&sp;" and "&nbsp;" taken out and full-width
// signs made plain.
inline std::string Plain(std::string s) {
  static const std::regex tags("<[^>]*>|&sp;|&nbsp;");
  s = std::regex_replace(s, tags, "");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"＝", "="},
                                 {"＋", "+"},
                                 {"－", "-"},
                                 {"−", "-"},
                                 {"　", " "}}) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p))
      s.replace(p, from.size(), to);
  }
  return s;
}

// The sides of a printed line between its "=" signs, tags taken out.
inline std::vector<std::string> Sides(const std::string& line) {
  std::vector<std::string> sides(1);
  for (char c : Plain(line)) {
    if (c == '=')
      sides.emplace_back();
    else
      sides.back() += c;
  }
  return sides;
}

// A number that stands alone at the start of the text, followed by nothing,
// a blank or a unit in parentheses ("44.42 (kN/m)", "1.63 ≧ …"); none for
// "12γ_w_" (a fraction box read flat) or a word.
inline std::optional<double> Leading(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  static const std::regex lead("^(-?[0-9]+(\\.[0-9]+)?|-?\\.[0-9]+)( |\\(|$)");
  std::smatch m;
  if (!std::regex_search(text, m, lead)) return std::nullopt;
  return std::strtod(m[1].str().c_str(), nullptr);
}

// The result of a printed line: the number that stands alone after its last
// "=".
inline std::optional<double> Result(const std::string& line) {
  const std::vector<std::string> s = Sides(line);
  if (s.size() < 2) return std::nullopt;
  return Leading(s.back());
}

// A cell's number: none for an empty cell, "－" or "-----".
inline std::optional<double> CellNumber(const std::string& text) {
  const std::string t = Plain(text);
  if (t.find("---") != std::string::npos) return std::nullopt;
  return Leading(t);
}

// The heading text of a line "<Hn>text</Hn>" (either case), with its level.
inline std::optional<std::pair<int, std::string>> Heading(const std::string& line) {
  static const std::regex tag("<[Hh]([1-6])>(.*?)</[Hh][1-6]>");
  std::smatch m;
  if (!std::regex_search(line, m, tag)) return std::nullopt;
  return std::make_pair(m[1].str()[0] - '0', m[2].str());
}

inline int PartOf(const std::string& h1) {
  if (h1.find("下部擁壁の計算") != std::string::npos) return 1;
  if (h1.find("上部擁壁の計算") != std::string::npos) return 0;
  if (h1.find("底面における作用力") != std::string::npos) return 0;
  if (h1 == "安定計算") return 0;
  return -1;
}

// The report's blocks in order. A load-case heading ("荷重ケース.n － …")
// opens a block of that case under the headings above it, and so does a
// heading below it (its path then ends with that heading); any other heading
// opens a block without a case.
inline std::vector<Block> ReadReport(const std::string& utf8) {
  std::vector<Block> blocks(1);
  std::map<int, std::string> headings;
  int part = -1;
  std::string h1;
  int caseLevel = 0;  // the level of the load-case heading a block lies under
  std::istringstream in(utf8);
  std::string line, before;
  Table* table = nullptr;
  enum class Section { kNone, kHead, kBody, kFoot } section = Section::kNone;
  static const std::regex td("<TD SROW=\\s*([0-9]+), SCOL=\\s*([0-9]+)[^>]*>(.*)</TD>");
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (table) {
      if (line == "<HEADER>") section = Section::kHead;
      if (line == "<LOOP>") section = Section::kBody;
      if (line == "<FOOTER>" || line == "<FOTTER>") section = Section::kFoot;
      // A table may close on its body's last line ("</LOOP></TABLE>").
      if (line.size() >= 8 && line.compare(line.size() - 8, 8, "</TABLE>") == 0) {
        table = nullptr;
        continue;
      }
      std::smatch m;
      if (std::regex_search(line, m, td)) {
        auto& cells = section == Section::kHead   ? table->head
                      : section == Section::kFoot ? table->foot
                                                  : table->body;
        cells[std::stoi(m[1].str())][std::stoi(m[2].str())] = m[3].str();
      }
      continue;
    }
    // A table opens at a line's start, or after an indent ("<INDENT NO=4><TABLE").
    if (line.rfind("<TABLE", 0) == 0 ||
        (line.rfind("<INDENT", 0) == 0 && line.find("><TABLE") != std::string::npos)) {
      blocks.back().tables.push_back({.title = before, .at = blocks.back().lines.size()});
      table = &blocks.back().tables.back();
      section = Section::kNone;
      continue;
    }
    if (const auto h = Heading(line)) {
      const auto [level, text] = *h;
      Block next;
      if (text.rfind("荷重ケース.", 0) == 0) {
        next = blocks.back();
        next.lines.clear();
        next.tables.clear();
        next.cas = std::atoi(text.c_str() + std::string("荷重ケース.").size());
        caseLevel = level;
      } else {
        if (caseLevel != 0 && level > caseLevel) {
          next.cas = blocks.back().cas;
        } else {
          caseLevel = 0;
        }
        if (level == 1) {
          h1 = text;
          part = PartOf(text);
        }
        headings[level] = text;
        headings.erase(headings.upper_bound(level), headings.end());
        next.part = part;
        next.h1 = h1;
        for (const auto& [l, t] : headings)
          if (l > 1) next.path += (next.path.empty() ? "" : " / ") + t;
      }
      blocks.push_back(next);
      before.clear();
      continue;
    }
    blocks.back().lines.push_back(line);
    if (line.find_first_not_of(" \t") != std::string::npos) before = line;
  }
  return blocks;
}

// The text of a column's header cells, rows joined, blanks taken out.
inline std::string ColumnHead(const Table& t, int col) {
  std::string s;
  for (const auto& [row, cells] : t.head) {
    const auto c = cells.find(col);
    if (c != cells.end()) s += Plain(c->second);
  }
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

}  // namespace norva::printed
