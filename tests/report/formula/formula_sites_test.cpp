// Every printed formula the reports build is one the formula's reader takes:
// the report of each sample and fixture design, calculated, tells the hook of
// no template it could not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/formula/printed_formula.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

std::mutex g_lock;
std::set<std::string> g_unread;
void Record(std::string_view expression) {
  const std::lock_guard<std::mutex> hold(g_lock);
  g_unread.emplace(expression);
}

TEST(FormulaSites, EveryDesignsReportReadsEachOfItsFormulas) {
  test::TempFolder folder("formula_sites", test::MemoryFolder());
  const UnreadFormulaHook guard = SetUnreadFormulaHook(Record);
  g_unread.clear();
  int reports = 0;
  for (const char* root : {"/examples", "/tests"}) {
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::string(NORVA_SOURCE_DIR) + root)) {
      if (e.path().extension() != ".nrv") continue;
      CDocument d;
      d.FileName = e.path().string();
      if (!DataFileRead(d)) continue;
      pipeline::Calculate(d);
      pipeline::PrintReport(d, test::ShippedFolder(), folder.path());
      ++reports;
    }
  }
  SetUnreadFormulaHook(guard);
  EXPECT_GT(reports, 100);
  for (const std::string& e : g_unread) ADD_FAILURE() << "a formula not read: " << e;
}

}  // namespace
}  // namespace norva
