#include "report/driver/table_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/driver/prn_file.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// One number cell of row r, column c, printed with `mask`.
std::string CellTemplate(int column, const std::string& mask) {
  return "<TD SROW=##, SCOL=" + std::to_string(column) + ">" + mask + "</TD>";
}

struct ColumnCase {
  const char* name;
  // Each row's mask and value; the last row is the table's Σ row.
  std::vector<std::pair<std::string, double>> cells;
  std::vector<std::string> printed;  // each cell's text as the table prints it
};

// The cells' texts of column 1 of a table written through the report file.
std::vector<std::string> PrintedColumn(const std::vector<std::pair<std::string, double>>& cells,
                                       bool kept = false) {
  const std::string markup = test::Markup([&](PrnFile& f) {
    if (kept) f.KeepColumnDecimals({1});
    f.Line("<TABLE ROW=##, COL=2>", {static_cast<int>(cells.size())});
    int row = 0;
    for (const auto& [mask, v] : cells) f.Line(CellTemplate(1, mask), {row++, v});
    f.Line("</TABLE>");
  });
  std::vector<std::string> texts;
  for (const std::string& line : test::Lines(markup)) {
    const size_t open = line.find('>'), close = line.find("</TD>");
    if (line.rfind("<TD", 0) == 0 && close != std::string::npos) {
      texts.push_back(line.substr(open + 1, close - open - 1));
    }
  }
  return texts;
}

// Each column prints its numbers with the most decimals any of its cells
// prints, the Σ row with them; a number is never given a zero that is not
// its digit.
TEST(TableColumns, EachColumnPrintsOneCountOfDecimals) {
  const std::vector<ColumnCase> cases = {
      {"forces of one added decimal each, entered and summed alike",
       {{"####.##~", 116.436},
        {"####.##~", 25.295},
        {"####.##~", -226.42},
        {"####.##~", 29.0},
        {"####.##~", -55.689}},
       {" 116.436", "  25.295", "-226.420", "  29.000", " -55.689"}},
      {"arms of two added decimals",
       {{"##.###~~", 1.91629}, {"##.###~~", 0.705}, {"##.###~~", 1.77046}},
       {" 1.91629", " 0.70500", " 1.77046"}},
      {"a cell rounded to fewer keeps them",
       {{"##.###~~", 1.91629}, {"##.###", 0.70512}, {"##.###", 0.7050004}},
       {" 1.91629", " 0.705", " 0.70500"}},
      {"zeros and whole numbers only",
       {{"##.##", 0.0}, {"###", 12.0}, {"##.##~", 3.125}},
       {" 0.000", " 12", " 3.125"}},
      {"a column alike already", {{"##.##", 1.5}, {"##.##", 2.25}}, {" 1.50", " 2.25"}},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrintedColumn(c.cells), c.printed);
  }
}

// A list whose rows are each a quantity of its own keeps each cell's own.
TEST(TableColumns, AKeptColumnKeepsEachCellsDecimals) {
  const std::vector<std::pair<std::string, double>> cells = {{"##.##", 18.0}, {"#.###", 0.75}};
  EXPECT_EQ(PrintedColumn(cells, true), (std::vector<std::string>{"18.00", "0.750"}));
  EXPECT_EQ(PrintedColumn(cells), (std::vector<std::string>{"18.000", "0.750"}));
}

// Cells that are no single decimal number are left as they are, and a cell
// filled in two parts (a template ending in ";") is read as one.
TEST(TableColumns, OnlyCellsOfOneNumberArePadded) {
  std::vector<std::string> lines = {
      "<TABLE ROW= 6, COL=2>",
      "<TD SROW= 0, SCOL=1>1.2×3.45</TD>",
      "<TD SROW= 1, SCOL=1>B/6.5</TD>",
      "<TD SROW= 2, SCOL=1>－</TD>",
      "<TD SROW= 3, SCOL=1>1.2&sum;V/B</TD>",
      "<TD SROW= 4, SCOL=1, ECOL=2> 7.5</TD>",
      "<TD SROW= 5, SCOL=1>&lt; qa= 183.345</TD>",
      "<TD SROW= 6, SCOL=1>e= 0.4</TD>",
      "</TABLE>",
  };
  const std::vector<std::string> before = lines;
  AlignTableColumns(lines, {}, {});
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(lines[i], i == 7 ? "<TD SROW= 6, SCOL=1>e= 0.400</TD>" : before[i]);
  }
  const std::string markup = test::Markup([](PrnFile& f) {
    f.Line("<TABLE ROW= 3, COL=2>");
    f.Line("<TD SROW= 0, SCOL=1>;");
    f.Line("##.##</TD>", {0.70512});
    f.Line("<TD SROW= 1, SCOL=1>##.###~</TD>", {1.2345});
    f.Line("<TD SROW= 2, SCOL=1>##.##</TD>", {2.5});
    f.Line("</TABLE>");
  });
  const std::string text = Cp932ToUtf8(markup);
  for (const char* cell : {"<TD SROW= 0, SCOL=1> 0.71</TD>", "<TD SROW= 1, SCOL=1> 1.2345</TD>",
                           "<TD SROW= 2, SCOL=1> 2.5000</TD>"}) {
    EXPECT_NE(text.find(cell), std::string::npos) << cell << "\n" << text;
  }
}

// A padded number wider than its column widens it, split off its group.
TEST(TableColumns, APaddedNumberWidensItsColumn) {
  std::vector<std::string> lines = {
      "<TABLE ROW= 2, COL=3>",
      "<COLWIDTH= 6, SCOL=1, ECOL=2>",
      "<TD SROW= 0, SCOL=1>123.45</TD>",
      "<TD SROW= 1, SCOL=1>1.255</TD>",
      "</TABLE>",
  };
  AlignTableColumns(lines, {}, {});
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "<TABLE ROW= 2, COL=3>",
                       "<COLWIDTH= 8, SCOL=1, ECOL=1>",
                       "<COLWIDTH= 6, SCOL=2, ECOL=2>",
                       "<TD SROW= 0, SCOL=1>123.450</TD>",
                       "<TD SROW= 1, SCOL=1>1.255</TD>",
                       "</TABLE>",
                   }));
}

}  // namespace
}  // namespace norva
