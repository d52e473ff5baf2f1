#pragma once
// The cells of a report's tables as printed, and whether a number worked
// out of printed cells gives a printed one: for the tests that work a
// table's products and sums out of its cells.
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace norva::test {

// A table's cells by row and column, their texts without leading blanks.
using Cells = std::map<std::pair<int, int>, std::string>;

// The tables of UTF-8 markup, in order.
inline std::vector<Cells> TablesOf(const std::string& utf8) {
  std::vector<Cells> tables;
  static const std::regex td(R"(<TD SROW=\s*(\d+), SCOL=(\d+)[^>]*>([^<]*)</TD>)");
  size_t at = 0;
  while ((at = utf8.find("<TABLE", at)) != std::string::npos) {
    const size_t end = utf8.find("</TABLE>", at);
    const std::string body = utf8.substr(at, end - at);
    Cells cells;
    for (std::sregex_iterator m(body.begin(), body.end(), td), e; m != e; ++m) {
      std::string text = (*m)[3];
      text.erase(0, text.find_first_not_of(' '));
      cells[{std::stoi((*m)[1]), std::stoi((*m)[2])}] = text;
    }
    tables.push_back(cells);
    at = end;
  }
  return tables;
}

// Whether `value`, worked out of printed cells, gives the printed `shown`
// to one unit of its last decimal.
inline bool GivesShownCell(double value, const std::string& shown) {
  const size_t dot = shown.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
  return std::fabs(value - std::stod(shown)) <= std::pow(10.0, -decimals) * (1 + 1e-9);
}

}  // namespace norva::test
