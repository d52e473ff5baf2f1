// Each wall the tests and the samples read is one file: a second file of the
// same bytes under another name or folder is a wall its tests can drift apart
// on, and a report the audit builds twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace norva {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FixtureFiles, NoWallFileIsACopyOfAnother) {
  const fs::path source = NORVA_SOURCE_DIR;
  std::map<std::string, std::vector<std::string>> byBytes;
  int files = 0;
  for (const char* folder : {"examples", "tests"}) {
    for (const auto& e : fs::recursive_directory_iterator(source / folder)) {
      if (!e.is_regular_file() || e.path().extension() != ".nrv") continue;
      byBytes[Bytes(e.path())].push_back(fs::relative(e.path(), source).string());
      ++files;
    }
  }
  EXPECT_GT(files, 200);
  std::ostringstream copies;
  for (const auto& [bytes, paths] : byBytes) {
    if (paths.size() < 2) continue;
    for (const std::string& p : paths) copies << " " << p;
    copies << "\n";
  }
  EXPECT_TRUE(copies.str().empty()) << "files of the same bytes:\n" << copies.str();
}

}  // namespace
}  // namespace norva
