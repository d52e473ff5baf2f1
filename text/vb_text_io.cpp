/*
 * Writes and reads comma- and line-separated text files in code page 932, with numbers given in up
 * to 15 significant digits for a double or 7 for a float. VbTextWriter turns each value into bytes
 * through Append. Append tracks the output column for Zone and, for a file, passes the buffer to
 * fwrite every 64 KiB. Close is the only way to learn whether the file was fully written.
 * VbTextReader holds the whole file in memory and moves pos_ through it, and each Input call takes
 * one item and its separator. VbFileNumber rounds a double to what its written text reads back as,
 * so a value that is saved and loaded stays the same.
 */
#include "text/vb_text_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "text/cp932.h"

namespace norva {

namespace {

// Print zones start every 14 columns, and Zone pads with blanks to the next multiple: column 0 or
// 13 goes to 14, and column 14 goes to 28.
constexpr std::size_t kZoneWidth = 14;
// A file writer passes its buffer to fwrite once the buffer holds this many bytes or more; a
// writer with no file keeps every byte in buffer_.
constexpr std::size_t kFlushAt = 1 << 16;

// Gives the message for a VbFileError number; any number without its own case gets the last,
// general message.
const char* DescriptionOf(int number) {
  switch (number) {
    case VbFileError::kOverflow:
      return "数値が範囲を超えています。";
    case VbFileError::kTypeMismatch:
      return "数値として読めない値があります。";
    case VbFileError::kFileNotFound:
      return "ファイルが見つかりません。";
    case VbFileError::kDeviceIo:
      return "ファイルに書き込めませんでした。";
    case VbFileError::kInputPastEnd:
      return "ファイルの終わりを越えて読み込もうとしました。";
    case VbFileError::kPathAccess:
      return "ファイルを開けませんでした。";
    default:
      return "ファイルの入出力でエラーが発生しました。";
  }
}

// digits: the significant digits without trailing zeros; exp10: the decimal
// exponent of the first digit.
std::string GeneralText(bool negative, std::string digits, int exp10, int max_fixed_exp,
                        bool leading_zero) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // Exponent form is used from max_fixed_exp integer digits up and below 1E-4, with at least two
  // exponent digits: digits "12" with exp10 20 give "1.2E+20", and with exp10 -5 give "1.2E-05".
  if (exp10 >= max_fixed_exp || exp10 < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exp10 < 0 ? '-' : '+';
    std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
    if (e.size() < 2) e.insert(0, "0");
    out += e;
    return out;
  }
  // A value below 1 gets zeros after the point first: digits "5" with exp10 -3 give ".005", or
  // "0.005" with leading_zero.
  if (exp10 < 0) {
    if (leading_zero) out += '0';
    out += '.';
    out.append(static_cast<std::size_t>(-exp10 - 1), '0');
    out += digits;
    return out;
  }
  // The first exp10+1 digits form the integer part, padded with zeros when the digits run out:
  // "12" with exp10 3 gives "1200", and "12345" with exp10 2 gives "123.45".
  const auto int_len = static_cast<std::size_t>(exp10) + 1;
  if (digits.size() <= int_len) {
    out += digits;
    out.append(int_len - digits.size(), '0');
  } else {
    out.append(digits, 0, int_len);
    out += '.';
    out.append(digits, int_len, std::string::npos);
  }
  return out;
}

std::string GeneralText(double v, int significant, int max_fixed_exp, bool leading_zero) {
  // Infinity and NaN have no text here, so writing one raises an overflow.
  if (!std::isfinite(v))
    throw VbFileError(VbFileError::kOverflow, DescriptionOf(VbFileError::kOverflow));
  if (v == 0) return "0";  // also -0
  // "%.*e" rounds the exact binary value to the wanted number of digits.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
  // With 15 significant digits, 0.1 prints as "1.00000000000000e-01": the loop keeps the digits
  // without the point, atoi reads -1 after the 'e', and the trailing zeros are dropped later,
  // giving ".1".
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  const int exp10 = std::atoi(p + 1);
  return GeneralText(v < 0, digits, exp10, max_fixed_exp, leading_zero);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A text item as the program takes it: a damaged file's control bytes (a NUL
// ends every C string the text later passes through) are dropped, a tab
// becomes a blank. No CP932 trail byte lies below 0x40, so none is touched.
std::string TextOfItem(std::string bytes) {
  std::string kept;
  kept.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\t') {
      kept += ' ';
    } else if (b >= 0x20 && b != 0x7f) {
      kept += c;
    }
  }
  // Bytes that CP932 cannot read come back as U+FFFD, one per byte.
  return Cp932ToUtf8(kept);
}

// Decimal exponent of the first non-zero digit of an unsigned number text
// "ddd.ddde[+-]ddd" (0 for a zero).
long DecimalMagnitude(const std::string& s) {
  const auto e = s.find('e');
  const std::string mant = s.substr(0, e);
  long exp10 = 0;
  if (e != std::string::npos) {
    std::size_t i = e + 1;
    const bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    // The exponent is capped so that a long run of exponent digits cannot overflow a long; the
    // caller only asks whether the result is above zero.
    for (; i < s.size(); ++i) exp10 = std::min(exp10 * 10 + (s[i] - '0'), 100000L);
    if (neg) exp10 = -exp10;
  }
  const auto point = std::min(mant.find('.'), mant.size());
  const auto first = mant.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  // Example: in "0.00123e5" the point is at 1 and the first non-zero digit is at 4, so pos is -3
  // and the result is 2, the magnitude of 123.
  const long pos =
      first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  return pos + exp10;
}

// [+-]? (digits [. digits*] | . digits) ([EeDd] [+-]? digits)?
bool ParseNumber(std::string_view tok, double* out) {
  std::string s;
  std::size_t i = 0;
  bool negative = false;
  // The sign is kept apart and applied at the end, because from_chars takes no leading '+'.
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) negative = tok[i++] == '-';
  std::size_t int_digits = 0, frac_digits = 0;
  for (; i < tok.size() && tok[i] >= '0' && tok[i] <= '9'; ++i, ++int_digits) s += tok[i];
  if (i < tok.size() && tok[i] == '.') {
    s += '.';
    for (++i; i < tok.size() && tok[i] >= '0' && tok[i] <= '9'; ++i, ++frac_digits) s += tok[i];
  }
  // A sign or point with no digit, such as "-" or ".", is not a number.
  if (int_digits + frac_digits == 0) return false;
  if (i < tok.size() && (tok[i] == 'E' || tok[i] == 'e' || tok[i] == 'D' || tok[i] == 'd')) {
    // A D exponent is rewritten as 'e', so from_chars reads "1.5D3" as 1500.
    s += 'e';
    ++i;
    if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) s += tok[i++];
    std::size_t exp_digits = 0;
    for (; i < tok.size() && tok[i] >= '0' && tok[i] <= '9'; ++i, ++exp_digits) s += tok[i];
    if (exp_digits == 0) return false;
  }
  // Any byte left over, as in "12abc" or "1.2.3", makes the whole token fail.
  if (i != tok.size()) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (end != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Out of range either way: a huge exponent overflows (an error for the
    // caller), a tiny one underflows to zero.
    if (DecimalMagnitude(s) > 0) {
      *out = std::numeric_limits<double>::infinity();
      return true;
    }
    v = 0;
  } else if (ec != std::errc()) {
    return false;
  }
  *out = negative ? -v : v;
  return true;
}

}  // namespace

VbFileError::VbFileError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

// Exponent form starts at as many integer digits as are kept, so 1e15 prints as "1E+15" while
// 123456789012345 prints in full.
std::string VbNumberText(double v, bool leading_zero) {
  return GeneralText(v, 15, 15, leading_zero);
}

std::string VbNumberText(float v, bool leading_zero) {
  return GeneralText(static_cast<double>(v), 7, 7, leading_zero);
}

// Example: 0.1+0.2 writes as ".3" and comes back as 0.3. Infinities and NaN are returned as they
// are, since writing them throws; text that fails to parse leaves v.
double VbFileNumber(double v) {
  if (!std::isfinite(v)) return v;
  double back = v;
  ParseNumber(VbNumberText(v, false), &back);
  return back;
}

// When rounding went down, this steps up by one unit of the 15th digit: for 0.30000000000000004
// the held 0.3 is low, floor(log10 0.3) is -1 so unit is 1E-15, and the result is what
// 0.300000000000001 reads back as.
double VbFileNumberUp(double v) {
  const double held = VbFileNumber(v);
  if (!(held < v)) return held;
  // One unit of the 15th digit above the text that read back low.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(held))) - 14);
  return VbFileNumber(held + unit);
}

// ---- writer ---------------------------------------------------------------

VbTextWriter::VbTextWriter() = default;

// The file is opened in binary so CR LF line ends and CP932 bytes reach it unchanged; an existing
// file is emptied.
VbTextWriter VbTextWriter::ToFile(const std::string& path) {
  VbTextWriter w;
  w.file_ = std::fopen(path.c_str(), "wb");
  if (!w.file_) {
    throw VbFileError(VbFileError::kPathAccess, DescriptionOf(VbFileError::kPathAccess));
  }
  w.to_file_ = true;
  return w;
}

// The moved-from writer loses its FILE pointer, so only one destructor closes the file.
VbTextWriter::VbTextWriter(VbTextWriter&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      to_file_(other.to_file_),
      closed_(other.closed_),
      buffer_(std::move(other.buffer_)),
      column_(other.column_),
      lossy_(other.lossy_) {}

VbTextWriter& VbTextWriter::operator=(VbTextWriter&& other) noexcept {
  if (this != &other) {
    // Any file this writer held is closed without writing its buffer before the other writer's
    // state is taken over.
    if (file_) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    to_file_ = other.to_file_;
    closed_ = other.closed_;
    buffer_ = std::move(other.buffer_);
    column_ = other.column_;
    lossy_ = other.lossy_;
  }
  return *this;
}

VbTextWriter::~VbTextWriter() {
  // The destructor writes what remains but has no way to report a failure.
  if (file_) {
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fclose(file_);
  }
}

void VbTextWriter::Append(std::string_view bytes) {
  // A writer that Close has closed, or whose write has failed, takes no more output.
  if (closed_) throw VbFileError(VbFileError::kDeviceIo, DescriptionOf(VbFileError::kDeviceIo));
  buffer_.append(bytes);
  // The column counts from the last line end of the bytes, if any.
  std::size_t after = bytes.size();
  while (after > 0 && bytes[after - 1] != '\r' && bytes[after - 1] != '\n') --after;
  // Example: after "ab\r\ncd" the last line end is at byte 4, so the column becomes 2. Columns
  // count bytes, so a two-byte CP932 character counts as 2.
  if (after == 0) {
    column_ += bytes.size();
  } else {
    column_ = bytes.size() - after;
  }
  // Only a file writer flushes early.
  if (to_file_ && buffer_.size() >= kFlushAt) Flush(false);
}

void VbTextWriter::Flush(bool final_flush) {
  if (!file_) return;
  bool ok =
      buffer_.empty() || std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
  buffer_.clear();
  // The final flush also flushes stdio and closes the file, so a failure on the last bytes shows
  // up here.
  if (final_flush) {
    ok = (std::fflush(file_) == 0) && ok;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
  }
  // After any failure the file is closed and the writer is marked closed, so later output throws.
  if (!ok) {
    if (file_) {
      std::fclose(file_);
      file_ = nullptr;
    }
    closed_ = true;
    throw VbFileError(VbFileError::kDeviceIo, DescriptionOf(VbFileError::kDeviceIo));
  }
}

// A number is followed by one blank and, unless negative, led by one: 5 writes " 5 ", -5 writes
// "-5 ", and 0.5 writes " .5 ".
void VbTextWriter::Print(double v) {
  std::string s = VbNumberText(v, false);
  if (s[0] != '-') s.insert(0, " ");
  s += ' ';
  Append(s);
}

void VbTextWriter::Print(float v) {
  std::string s = VbNumberText(v, false);
  if (s[0] != '-') s.insert(0, " ");
  s += ' ';
  Append(s);
}

void VbTextWriter::Print(int16_t v) { Print(static_cast<int32_t>(v)); }

void VbTextWriter::Print(int32_t v) {
  std::string s = std::to_string(v);
  if (v >= 0) s.insert(0, " ");
  s += ' ';
  Append(s);
}

// lossy_ counts the Print calls whose text did not read back unchanged, not the characters lost.
void VbTextWriter::Print(std::string_view text) {
  bool lossless = true;
  const std::string bytes = Utf8ToCp932(text, &lossless);
  if (!lossless) ++lossy_;
  Append(bytes);
}

void VbTextWriter::WriteText(std::string_view text) {
  // Each CR LF, lone CR or lone LF becomes one blank so the text stays one line: "a\r\nb\nc"
  // writes "a b c" and then a line end.
  if (text.find_first_of("\r\n") == std::string_view::npos) {
    Print(text);
  } else {
    std::string one_line;
    one_line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' || text[i] == '\n') {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        one_line += ' ';
      } else {
        one_line += text[i];
      }
    }
    Print(std::string_view(one_line));
  }
  EndLine();
}

void VbTextWriter::Zone() {
  const std::size_t next = (column_ / kZoneWidth + 1) * kZoneWidth;
  Append(std::string(next - column_, ' '));
}

void VbTextWriter::EndLine() { Append("\r\n"); }

// A second Close, or a Close after a failed write, does nothing.
void VbTextWriter::Close() {
  if (closed_) return;
  Flush(true);
  closed_ = true;
}

// ---- reader ---------------------------------------------------------------

VbTextReader VbTextReader::FromFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // A missing file or a path through a non-directory is kFileNotFound; any other stat failure,
    // such as a lack of permission, is kPathAccess.
    const int n = (errno == ENOENT || errno == ENOTDIR) ? VbFileError::kFileNotFound
                                                        : VbFileError::kPathAccess;
    throw VbFileError(n, DescriptionOf(n));
  }
  std::ifstream in(path, std::ios::binary);
  // A directory passes stat but cannot be read as a file, so it is kPathAccess too.
  if (!in || S_ISDIR(st.st_mode)) {
    throw VbFileError(VbFileError::kPathAccess, DescriptionOf(VbFileError::kPathAccess));
  }
  // The whole file is read into memory, and each Input call works on that copy.
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    throw VbFileError(VbFileError::kPathAccess, DescriptionOf(VbFileError::kPathAccess));
  }
  return VbTextReader(ss.str());
}

VbTextReader VbTextReader::FromBytes(std::string cp932) { return VbTextReader(std::move(cp932)); }

void VbTextReader::Fail(int number) const { throw VbFileError(number, DescriptionOf(number)); }

bool VbTextReader::AtLineEnd() const { return pos_ < data_.size() && IsLineEnd(data_[pos_]); }

void VbTextReader::SkipLineEnd() {
  // CR LF, or a lone CR or LF from a file edited elsewhere.
  if (pos_ < data_.size() && data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (pos_ < data_.size() && data_[pos_] == '\n') {
    ++pos_;
  }
}

// Blanks are skipped, then one comma or one line end is taken. Anything else stays for the next
// item, so "1 2" reads as two numbers.
void VbTextReader::EndItem() {
  while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
}

// Blanks and line ends before a number are skipped, so a number may sit on a later line; only the
// end of the data fails.
std::string_view VbTextReader::NumberToken() {
  while (pos_ < data_.size() && (IsBlank(data_[pos_]) || IsLineEnd(data_[pos_]))) ++pos_;
  if (pos_ >= data_.size()) Fail(VbFileError::kInputPastEnd);
  const std::size_t start = pos_;
  // The token ends at a blank, line end or comma, so a comma right after a comma gives an empty
  // token.
  while (pos_ < data_.size() && !IsBlank(data_[pos_]) && !IsLineEnd(data_[pos_]) &&
         data_[pos_] != ',') {
    ++pos_;
  }
  std::string_view tok(data_.data() + start, pos_ - start);
  EndItem();
  return tok;
}

double VbTextReader::InputDouble() {
  // More digits than the writer keeps (a hand-edited or foreign file) would
  // give every value worked out from this one another result than the file
  // it saves gives, and each save would move the file.
  const double v = InputNumber();
  const double held = VbFileNumber(v);
  // Example: 1.7976931348623157E308 writes as 1.79769313486232E+308, which overflows on reading
  // back, so the parsed value is kept.
  return std::isfinite(held) ? held : v;
}

double VbTextReader::InputNumber() {
  // On failure pos_ goes back to where it was before the call, so the reader is left unmoved.
  const std::size_t at = pos_;
  std::string_view tok = NumberToken();
  if (tok.empty()) return 0;  // an empty field between commas
  double v = 0;
  if (!ParseNumber(tok, &v)) {
    pos_ = at;
    Fail(VbFileError::kTypeMismatch);
  }
  if (!std::isfinite(v)) {
    pos_ = at;
    Fail(VbFileError::kOverflow);
  }
  return v;
}

float VbTextReader::InputSingle() {
  const std::size_t at = pos_;
  const double v = InputNumber();
  // Values beyond float's range are an overflow, not an infinity.
  if (std::fabs(v) > std::numeric_limits<float>::max()) {
    pos_ = at;
    Fail(VbFileError::kOverflow);
  }
  return static_cast<float>(v);
}

int32_t VbTextReader::InputInt32() {
  const std::size_t at = pos_;
  // A .5 rounds to the even neighbour, so 2.5 reads as 2 and 3.5 as 4; the range check uses the
  // rounded value.
  const double v = std::nearbyint(InputNumber());  // half to even
  if (v < -2147483648.0 || v > 2147483647.0) {
    pos_ = at;
    Fail(VbFileError::kOverflow);
  }
  return static_cast<int32_t>(v);
}

int16_t VbTextReader::InputInt16() {
  const std::size_t at = pos_;
  // Example: 32767.4 rounds to 32767 and is accepted, while 32767.5 rounds to 32768 and overflows.
  const double v = std::nearbyint(InputNumber());
  if (v < -32768.0 || v > 32767.0) {
    pos_ = at;
    Fail(VbFileError::kOverflow);
  }
  return static_cast<int16_t>(v);
}

std::string VbTextReader::InputString() {
  while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
  if (pos_ >= data_.size()) Fail(VbFileError::kInputPastEnd);
  std::string bytes;
  // A quoted item runs to the next quote wherever it is, line ends included, and cannot hold a
  // quote; with no closing quote it takes the rest of the data.
  if (data_[pos_] == '"') {
    const std::size_t close = data_.find('"', pos_ + 1);
    const std::size_t end = close == std::string::npos ? data_.size() : close;
    bytes = data_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? data_.size() : close + 1;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
  } else {
    // An unquoted item runs to a comma or line end and has its trailing blanks cut; the leading
    // ones were skipped above.
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && IsBlank(data_[end - 1])) --end;
    bytes = data_.substr(start, end - start);
  }
  EndItem();
  return TextOfItem(std::move(bytes));
}

// Takes the rest of the line as it stands, commas and quotes included. An empty line gives an
// empty text, and only the end of the data fails.
std::string VbTextReader::LineInput() {
  if (pos_ >= data_.size()) Fail(VbFileError::kInputPastEnd);
  const std::size_t start = pos_;
  while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) ++pos_;
  std::string bytes = data_.substr(start, pos_ - start);
  SkipLineEnd();
  return TextOfItem(std::move(bytes));
}

// Gives the one-based line of pos_: each LF, and each CR not followed by an LF, before pos_ starts
// a new line, so CR LF counts once.
std::size_t VbTextReader::line() const {
  std::size_t n = 1;
  for (std::size_t i = 0; i < pos_ && i < data_.size(); ++i) {
    if (data_[i] == '\n' || (data_[i] == '\r' && (i + 1 >= data_.size() || data_[i + 1] != '\n')))
      ++n;
  }
  return n;
}

}  // namespace norva
