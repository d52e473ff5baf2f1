#pragma once
// A new folder of one test's own under the system temporary folder, removed
// with its content at the end.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace norva::test {

class TempFolder {
 public:
  // Under `under`, the system temporary folder when empty.
  explicit TempFolder(const char* tag = "norva_test", std::filesystem::path under = {}) {
    if (under.empty()) under = std::filesystem::temp_directory_path();
    std::string tmpl = (under / (std::string(tag) + "_XXXXXX")).string();
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : "";
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // A file in the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A folder in memory (/dev/shm) where the system has one, for a test that
// saves many files: a save waits for the disk (fsync), memory does not.
// Empty where there is none, which TempFolder takes as the temporary folder.
inline std::filesystem::path MemoryFolder() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  return std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
             ? shm
             : std::filesystem::path();
}

}  // namespace norva::test
