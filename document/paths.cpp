/*
 * Handles POSIX path texts and file-system work for the document's files: splitting path strings,
 * comparing files and paths, shortening a path for display, and deleting a folder tree. The string
 * splitters work only on the last "/" or "." and never touch the disk. ComparePath goes through
 * FullPath and then compares device and inode through SameFile. DeleteFolderTree opens the folder
 * once without following links and hands the descriptor to RemoveContents. RemoveContents recurses
 * by descriptor with openat, fstatat and unlinkat, so each step stays relative to a folder already
 * opened.
 */
#include "document/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace norva {

namespace fs = std::filesystem;

namespace {

// Counts UTF-8 characters by counting the bytes that are not continuation bytes (10xxxxxx): "é" is
// two bytes and one character.
std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool Exists(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0;
}

// Whole-file comparison; false when either cannot be read.
bool ReadWhole(const std::string& p, std::string* out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Only a hard read error (badbit) counts as failure; reaching the end of the file is not one.
  return !in.bad();
}

// Deepest level DeleteFolderTree descends to; deeper folders are left.
constexpr int kMaxDepth = 256;

void RemoveContents(int dirfd, dev_t dev, int depth) {
  // Lists through a dup of dirfd because closedir closes the descriptor fdopendir took, while
  // dirfd must stay open for the fstatat, openat and unlinkat calls below.
  const int listfd = ::dup(dirfd);
  if (listfd < 0) return;
  DIR* dir = ::fdopendir(listfd);
  if (!dir) {
    ::close(listfd);
    return;
  }
  // All names are collected before any is removed, so deleting entries never disturbs the readdir
  // scan in progress.
  std::vector<std::string> names;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : names) {
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW stats a link itself, so a link to a folder is not S_ISDIR; it is
    // unlinked below rather than entered.
    if (::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (st.st_dev != dev || depth >= kMaxDepth) continue;  // a mount point: not ours
      // O_NOFOLLOW: if the entry was swapped for a link since fstatat, this fails.
      const int sub =
          ::openat(dirfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) continue;
      // After this recursion, unlinkat with AT_REMOVEDIR removes the folder only if it came out
      // empty; a failure, as for a skipped mount point or depth, is ignored.
      RemoveContents(sub, dev, depth + 1);
      ::close(sub);
      ::unlinkat(dirfd, name.c_str(), AT_REMOVEDIR);
    } else {
      // Files, links (the link itself, never its target), sockets, fifos.
      ::unlinkat(dirfd, name.c_str(), 0);
    }
  }
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  // The same device and inode mean the same file however it is named. stat follows links, so a
  // link and its target match; a missing path never matches.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Folders whose contents belong to everybody: never emptied.
bool IsProtectedFolder(const std::string& folder) {
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  // The root and /tmp are refused even when temp_directory_path fails; the system temporary folder
  // is refused only when that call resolved it.
  if (SameFile(folder, "/") || SameFile(folder, "/tmp")) return true;
  return !ec && SameFile(folder, tmp.string());
}

}  // namespace

bool FilesDiffer(std::string_view path1, std::string_view path2) {
  if (path1.empty() || path2.empty()) return false;
  const std::string p1(path1), p2(path2);
  const bool e1 = Exists(p1), e2 = Exists(p2);
  if (!e1 && !e2) return false;
  if (e1 != e2) return true;
  std::error_code ec1, ec2;
  const auto s1 = fs::file_size(p1, ec1);
  const auto s2 = fs::file_size(p2, ec2);
  // Unequal sizes settle the difference without reading; an error getting either size counts as a
  // difference.
  if (ec1 || ec2 || s1 != s2) return true;
  std::string c1, c2;
  if (!ReadWhole(p1, &c1) || !ReadWhole(p2, &c2)) return true;
  return c1 != c2;
}

void AbbreviatePath(std::string& path, int16_t n) {
  // Widened to long so the comparisons with character counts stay signed.
  const long limit = n;
  if (limit >= static_cast<long>(CharCount(path))) return;
  const std::string name = GetFileName(path);
  if (name.empty()) return;
  // head: the root and the first folder ("/data"), or the first folder of a
  // relative path ("data"); rest: from the "/" after it to the end.
  const std::size_t folder_end = path.size() - name.size();  // index after the last "/"
  const std::size_t head_end = path.find('/', path[0] == '/' ? 1 : 0);
  if (head_end == std::string::npos || head_end + 1 >= folder_end) return;  // nothing to drop
  const std::string head = path.substr(0, head_end);
  const long v = static_cast<long>(CharCount(head));
  // Drop a folder after the head at each step, down to "/folder/name": the
  // file's own folder stays, so that entries in short folders of one tree
  // do not all read "/data/.../name".
  const std::string rest = path.substr(head_end);
  // Searching back from the character before the last "/" finds the "/" that opens the file's own
  // folder.
  const std::size_t own = rest.rfind('/', rest.size() - name.size() - 2);  // "/folder/name"
  if (own == 0) return;  // nothing between the head and the file's own folder
  std::size_t drop = 0;  // the rest begins at rest[drop], a "/"
  std::size_t next = rest.find('/', 1);
  // The 4 is the length of "/...". Example: "/data/aaa/bbb/walls/f.nrv" with n 20 has rest
  // "/aaa/bbb/walls/f.nrv". Since 20+5+4 = 29 > 20, "/aaa" is dropped; since 16+9 = 25 > 20,
  // "/bbb" is dropped. Next then passes own, and the result is "/data/.../walls/f.nrv", 21
  // characters.
  while (next <= own &&
         limit < static_cast<long>(CharCount(std::string_view(rest).substr(drop))) + v + 4) {
    drop = next;
    next = rest.find('/', drop + 1);
  }
  std::string shortened = head + "/..." + rest.substr(drop);
  // Only a strictly shorter text replaces the path: once "/..." is added, dropping short folders
  // can come out no shorter.
  if (CharCount(shortened) < CharCount(path)) path = std::move(shortened);
}

bool ComparePath(std::string_view a, std::string_view b) {
  if (a == b) return true;
  std::string fa, fb;
  // Texts that cannot be made absolute count as different.
  if (!FullPath(fa, a) || !FullPath(fb, b)) return false;
  if (fa == fb) return true;
  return SameFile(fa, fb);
}

bool IsPathSeparator(char c) { return c == '/'; }

bool IsPathSeparator(std::string_view ch) { return ch.size() == 1 && IsPathSeparator(ch[0]); }

std::string GetFileName(std::string_view path) {
  const auto p = path.rfind('/');
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string GetFolder(std::string_view path) {
  const auto p = path.rfind('/');
  return std::string(p == std::string_view::npos ? path : path.substr(0, p + 1));
}

std::string GetFileExt(std::string_view path) {
  const auto p = path.rfind('.');
  return std::string(p == std::string_view::npos ? path : path.substr(p));
}

std::string GetFileTitle(std::string_view path) {
  const std::string name = GetFileName(path);
  const auto p = name.rfind('.');
  return p == std::string::npos ? name : name.substr(0, p);
}

void SplitPath(std::string_view path, std::string& drive, std::string& folder, std::string& title,
               std::string& ext) {
  drive.clear();
  const auto slash = path.rfind('/');
  std::string_view name = path;
  if (slash != std::string_view::npos) {
    folder = std::string(path.substr(0, slash + 1));
    name = path.substr(slash + 1);
  } else {
    folder.clear();
  }
  // The cut is at the first "." of the name, where GetFileTitle takes the last: "a.tar.gz" gives
  // title "a" and ext "tar.gz".
  const auto dot = name.find('.');
  if (dot != std::string_view::npos) {
    title = std::string(name.substr(0, dot));
    ext = std::string(name.substr(dot + 1));
  } else {
    title = std::string(name);
    ext.clear();
  }
}

void GetRoot(std::string_view path, std::string& root) {
  root = (!path.empty() && path[0] == '/') ? "/" : "";
}

bool FullPath(std::string& result, std::string_view path) {
  result = std::string(path);
  // result already holds the input, so each false return leaves result equal to path.
  if (path.empty()) return false;
  std::error_code ec;
  // fs::absolute puts the current working directory before a relative path; lexically_normal then
  // removes "." and ".." by text alone, without following links.
  fs::path p = fs::absolute(fs::path(std::string(path)), ec);
  if (ec) return false;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  result = s;
  return true;
}

void DeleteFolderTree(std::string_view folder, bool remove_self) {
  // Without trailing "/": "link/" would resolve the link itself.
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  if (folder.empty()) return;
  const std::string path(folder);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;  // missing, or a link
  if (IsProtectedFolder(path)) return;
  // O_NOFOLLOW makes the open fail if the path was swapped for a link after the lstat; st_dev from
  // that lstat is the device RemoveContents stays on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  RemoveContents(fd, st.st_dev, 0);
  ::close(fd);
  // rmdir fails, silently, when anything inside was left.
  if (remove_self) ::rmdir(path.c_str());
}

std::string GetSpecialFolder(int32_t csidl) {
  constexpr int32_t kAppData = 26;
  if (csidl != kAppData) return "???";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME is taken; a relative one falls back to HOME.
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') {
    std::string h = home;
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    // A home of "/" gives "/.local/share" rather than "//.local/share".
    return (h == "/" ? std::string() : h) + "/.local/share";
  }
  return "???";
}

std::string TrimAtNull(std::string_view text) {
  const auto p = text.find('\0');
  return std::string(p == std::string_view::npos ? text : text.substr(0, p));
}

std::string TrimNulls(std::string_view text) {
  // Blanks are trimmed before NULs, so " \0a\0 " gives "a", while "\0 a" keeps the blank behind
  // its NUL and gives " a".
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  while (b < e && text[b] == '\0') ++b;
  while (e > b && text[e - 1] == '\0') --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace norva
