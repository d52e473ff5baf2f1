// The force tables of the stability chapter and the d line under each,
// worked out of their cells as printed: each row's moment (a large-block
// row's net moment too), each column's sum and d give their printed
// results to one unit of the last decimal, or say why.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "report/table_cells.h"
#include "text/cp932.h"

namespace norva {
namespace {

// Every moment and sum of the force tables of a wall's report, and the d
// line under each, worked out of the cells as printed: a row's V･x, H･y or
// the large-block net moment H･y − V･x, each column's sum, and d = (a − b)
// / ΣV from the Σ row, unless the words under the table or beside the line
// say why.
struct TableCheck {
  int rows = 0, sums = 0, dLines = 0;
  std::vector<std::string> off;
};

TableCheck CheckForceTables(const std::string& utf8) {
  TableCheck out;
  static const std::regex dLine(
      R"(d=<box>&sum;(?:M_r_|V･x)-&sum;(?:M_o_|H･y)<over>&sum;V</box>=<box>\s*(-?[\d.]+)\s*([-+])\s*(-?[\d.]+)<over>\s*(-?[\d.]+)</box>=\s*(-?[\d.]+) \(m\)(.*))");
  size_t at = 0;
  while ((at = utf8.find("<TABLE", at)) != std::string::npos) {
    const size_t end = utf8.find("</TABLE>", at);
    const std::string body = utf8.substr(at, end - at);
    // The general tables (not the line of thrust's, nor the upper wall's
    // load on a lower wall, whose sums no d line reads).
    const size_t upper = utf8.rfind("上部擁壁からの荷重", at);
    const bool general = body.find("水平荷重</TD>") != std::string::npos &&
                         body.find("x (m)") != std::string::npos &&
                         body.find("ｱｰﾑ長") == std::string::npos &&
                         (upper == std::string::npos || upper + 300 < at);
    at = end;
    if (!general) continue;
    const test::Cells t = test::TablesOf(body + "</TABLE>").at(0);
    const bool noted = utf8.compare(utf8.find('\n', end) + 1, 3, "※") == 0;
    int sumRow = -1;
    std::map<int, double> columnSums;
    for (const auto& [rc, text] : t) {
      if (rc.second == 0 && text == "Σ") sumRow = rc.first;
    }
    auto num = [&](int r, int c, double& v) {
      const auto it = t.find({r, c});
      if (it == t.end() || it->second.empty() || it->second == "－") return false;
      v = std::stod(it->second);
      return true;
    };
    for (int r = 2; r < sumRow; ++r) {
      double V = 0, H = 0, x = 0, y = 0, m = 0;
      const bool hasV = num(r, 1, V), hasH = num(r, 2, H), hasX = num(r, 3, x), hasY = num(r, 4, y);
      for (int c = 1; c <= 6; ++c) {
        double v = 0;
        if (c != 3 && c != 4 && num(r, c, v)) columnSums[c] += v;
      }
      for (int c : {5, 6}) {
        if (!num(r, c, m)) continue;
        std::vector<double> ways;
        if (hasV && hasX) ways.push_back(V * x);
        if (hasH && hasY) ways.push_back(H * y);
        if (hasV && hasX && hasH && hasY) ways.insert(ways.end(), {V * x - H * y, H * y - V * x});
        if (ways.empty()) continue;  // a load's stored moment
        ++out.rows;
        bool any = false;
        for (double w : ways) any = any || test::GivesShownCell(w, t.at({r, c}));
        if (!any && !noted) out.off.push_back("row " + t.at({r, 0}) + " " + t.at({r, c}));
      }
    }
    for (const auto& [c, s] : columnSums) {
      const auto it = t.find({sumRow, c});
      if (it == t.end()) continue;
      ++out.sums;
      if (!test::GivesShownCell(s, it->second) && !noted) out.off.push_back("sum " + it->second);
    }
    // The d line that follows this table, if the table is the one it reads.
    const size_t line = utf8.find("<math>d=", end);
    const size_t after = utf8.find("<TABLE", end);
    if (line == std::string::npos || (after != std::string::npos && after < line)) continue;
    const std::string text = utf8.substr(line, utf8.find('\n', line) - line);
    std::smatch m;
    if (!std::regex_search(text, m, dLine)) continue;
    ++out.dLines;
    // The line prints b as its sign word and size.
    const std::string a = t.at({sumRow, 5}), b = t.at({sumRow, 6}), V = t.at({sumRow, 1});
    const std::string bLine = (m[2] == "-" ? "" : "-") + std::string(m[3]);
    const bool same = m[1] == a && bLine == b && m[4] == V;
    const bool said = std::string(m[6]).find("示す") != std::string::npos;
    if (!said && !same) out.off.push_back("d line " + text + " under Σ " + a + " " + b + " " + V);
    if (!said && !test::GivesShownCell((std::stod(a) - std::stod(b)) / std::stod(V), m[5]))
      out.off.push_back("d " + std::string(m[5]) + " from the Σ row " + a + " " + b + " " + V);
  }
  return out;
}

// Two walls of random designs, each with a number the rule left off: a
// large-block wall whose earth-pressure row's net moment Mo = H･y − V･x,
// 47.53 (18.95 × 1.6467 + 11.37 × 1.4348 = 47.519, 1.1 units off, once its
// arms took four decimals for other rows), and a wall whose ΣV 0.776 lies
// under moments of −17.36 and 781.73 (the d line printed them with six
// decimals, d −1029.608, while the Σ row gives −1024.47 with nothing said).
TEST(TableProducts, ForceTablesAndTheirDLinesGiveFromThePrintedCells) {
  for (const char* name :
       {"large_block_net_moment_row_w00366.nrv", "resultant_over_thin_sigma_v_w02753.nrv"}) {
    SCOPED_TRACE(name);
    CDocument d;
    ASSERT_TRUE(
        DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name));
    const std::string text = Cp932ToUtf8(pipeline::RunDocument(d, test::ShippedFolder()).markup);
    const TableCheck c = CheckForceTables(text);
    EXPECT_GT(c.rows, 5);
    EXPECT_GT(c.dLines, 0);
    for (const std::string& o : c.off) ADD_FAILURE() << o;
  }
}

}  // namespace
}  // namespace norva
