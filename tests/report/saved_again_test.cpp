// A design read, calculated and saved, then read, calculated and saved
// again, gives the same bytes both times, whatever digits its first file
// held: the reader takes each number as the writer writes it back (15
// significant digits), so no value derived from it (a snow load from its
// depth, a searched water level from the dimensions) moves in its last digit
// from one save to the next.
// - a snow depth written 2.600000000000009: its load 3.5 × 2.60000000000001;
// - a wall that searches its water level, its dimensions written with 20
//   digits;
// - random walls of every sample (the sweeps' draws, some searching their
//   water level), every number of the file written with 16 to 20
//   significant digits.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/wall_rules.h"
#include "file_bytes.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

// The file bytes read, calculated as the calculate command does where the
// input screens let it, and saved.
struct Saved {
  std::string bytes;
  bool calculated = false;
};
Saved CalculatedAndSaved(const std::string& bytes) {
  test::RecordingSink sink;
  CDocument d;
  if (!DataFileReadBytes(d, bytes)) return {"(not read)"};
  bool complete = true;
  for (int i = 0; i < 4; ++i) complete = DataState(d, i) != 0 && complete;
  if (complete) {
    const std::string failed = pipeline::Calculate(d);
    if (!failed.empty()) return {failed};
  }
  return {DocumentFileBytes(d), complete};
}

// The first difference of two files: the line of each ("" where none).
std::string FirstLineApart(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string p, q;
  for (int line = 1; std::getline(x, p) && std::getline(y, q); ++line)
    if (p != q) return "line " + std::to_string(line) + ": " + p + " | " + q;
  return a == b ? "" : "one file is longer";
}

TEST(SavedAgain, FilesWithMoreDigitsThanTheWriterKeeps) {
  struct Row {
    const char* file;  // in tests/fixtures/inputs
    // Items the first save writes: what the file gives to 15 digits, and
    // what is worked out from that.
    std::vector<const char*> held;
  };
  const Row rows[] = {
      // 積雪荷重 3.5 × 2.60000000000001 = 9.10000000000004 (the depth as
      // saved); from all its digits, 3.5 × 2.600000000000009 = 9.10000000000003.
      {"snow_depth_16_digits.nrv", {" 2.60000000000001 ", " 9.10000000000004 "}},
      {"water_search_dimensions_20_digits_g00024.nrv", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    const std::string file =
        test::ReadBytes(std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + r.file);
    const Saved once = CalculatedAndSaved(file);
    ASSERT_TRUE(once.calculated) << once.bytes;
    for (const char* item : r.held) EXPECT_NE(once.bytes.find(item), std::string::npos) << item;
    const Saved twice = CalculatedAndSaved(once.bytes);
    EXPECT_EQ(FirstLineApart(once.bytes, twice.bytes), "");
    EXPECT_EQ(CalculatedAndSaved(twice.bytes).bytes, twice.bytes);
  }
}

// The token a number's 15 significant digits give, followed by 1 to 5
// digits more, at least one of them not 0: 16 to 20 significant digits
// (0 has none, and stays).
std::string WithMoreDigits(const std::string& token, std::mt19937& rng) {
  double v = 0;
  std::istringstream in(token);
  if (!(in >> v) || v == 0) return token;
  char mantissa[64];
  std::snprintf(mantissa, sizeof mantissa, "%.14e", v);
  std::string s = mantissa;
  const size_t e = s.find('e');
  std::string digits = s.substr(0, e);
  const int more = 1 + static_cast<int>(rng() % 5);
  for (int i = 0; i < more; ++i) digits += static_cast<char>('0' + rng() % 10);
  if (digits.back() == '0') digits.back() = static_cast<char>('1' + rng() % 9);
  return digits + "E" + s.substr(e + 1);
}

// Every number of the file (each line that holds numbers alone) written
// with 16 to 20 significant digits: the doubles with them, the integers and
// flags with digits their rounding drops.
std::string EveryNumberWithMoreDigits(const std::string& file, std::mt19937& rng) {
  std::string out;
  size_t from = 0;
  while (from < file.size()) {
    size_t end = file.find("\r\n", from);
    end = end == std::string::npos ? file.size() : end;
    const std::string line = file.substr(from, end - from);
    std::istringstream words(line);
    std::vector<std::string> tokens;
    bool numbers = true;
    for (std::string w; words >> w;) {
      char* stop = nullptr;
      std::strtod(w.c_str(), &stop);
      numbers = numbers && *stop == '\0' && (std::isdigit(static_cast<unsigned char>(w.back())));
      tokens.push_back(w);
    }
    if (numbers && !tokens.empty()) {
      std::string rewritten;
      for (const std::string& t : tokens) rewritten += " " + WithMoreDigits(t, rng) + " ";
      out += rewritten;
    } else {
      out += line;
    }
    out += end < file.size() ? "\r\n" : "";
    from = end + 2;
  }
  return out;
}

TEST(SavedAgain, RandomWallsWithEveryNumberAt16To20Digits) {
  std::mt19937 rng(1620), digits(20);
  int files = 0, searching = 0, calculated = 0, apart = 0;
  for (int k = 0; files < 200; ++k) {
    CDocument wall;
    ASSERT_TRUE(DataFileReadFrom(wall, std::string(NORVA_SOURCE_DIR) + "/examples/" +
                                           pipeline::kSampleDesigns[k % 8] + ".nrv"));
    pipeline::RandomizeDesign(wall, rng, NORVA_SOURCE_DIR);
    const std::string held = DocumentFileBytes(wall);
    {
      test::RecordingSink sink;
      CDocument d;
      if (!DataFileReadBytes(d, held) || WallTypeRefused(d)) continue;
      searching += d.nWlvlAuto == 1;
    }
    SCOPED_TRACE("draw " + std::to_string(k));
    const std::string file = EveryNumberWithMoreDigits(held, digits);
    ASSERT_NE(file, held);
    ++files;
    const Saved once = CalculatedAndSaved(file);
    ASSERT_NE(once.bytes.find("\r\n"), std::string::npos) << once.bytes;
    calculated += once.calculated;
    const Saved twice = CalculatedAndSaved(once.bytes);
    EXPECT_EQ(FirstLineApart(once.bytes, twice.bytes), "");
    apart += once.bytes != twice.bytes;
  }
  std::cout << files << " random walls, every number written with 16 to 20 digits (" << calculated
            << " calculated, " << searching << " searching their water level): " << apart
            << " saved apart the second time they are read, calculated and saved\n";
  EXPECT_GT(calculated, 150);
  EXPECT_GT(searching, 20);
  EXPECT_EQ(apart, 0);
}

}  // namespace
}  // namespace norva
