#pragma once
// A table row of a wall and the lines its whole report must and must not
// hold, for the tests of what the report prints of a wall: the wall read
// from the source tree, changed where the row says, then calculated and
// reported the way the program does it (water level search, calculation,
// member checks, every chapter).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"

namespace norva::test {

struct WallRow {
  const char* name;
  const char* file;  // in the source tree, without ".nrv"
  std::function<void(CDocument&)> change;
  std::vector<std::string> must;
  std::vector<std::string> mustNot;
};

// The report of the row's wall as UTF-8 lines, having checked that each
// line of `must` is part of some line and no line of `mustNot` of any;
// found receives what the pipeline found. Empty when the file cannot be read.
inline std::vector<std::string> CheckWallRow(const WallRow& row, pipeline::Findings& found) {
  CDocument d;
  const bool read = DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/" + row.file + ".nrv");
  EXPECT_TRUE(read) << row.file;
  if (!read) return {};
  if (row.change) row.change(d);
  RecordingSink sink;
  found = pipeline::RunDocument(d, ShippedFolder());
  const std::vector<std::string> lines = Lines(found.markup);
  auto has = [&lines](const std::string& part) {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  };
  for (const std::string& m : row.must) EXPECT_TRUE(has(m)) << "missing: " << m;
  for (const std::string& m : row.mustNot) EXPECT_FALSE(has(m)) << "printed: " << m;
  return lines;
}

}  // namespace norva::test
