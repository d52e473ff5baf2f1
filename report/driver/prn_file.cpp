/*
 * Writes report markup lines. Outside a table, Line fills its template and prints it at once. From
 * a line containing "<TABLE", it gathers filled lines and their field positions until a "</TABLE>"
 * line completes, then aligns the columns and prints the table. The free helpers write fixed
 * markup and headings, pick the reported cases, copy or save figure files (throwing ReportError on
 * failure), and format signs, slopes and the seismic note.
 */
#include "report/driver/prn_file.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "calc/run/calc_antei.h"
#include "document/document.h"
#include "document/load_case.h"
#include "drawing/base/report_picture.h"
#include "report/driver/report_selection.h"
#include "report/driver/table_columns.h"
#include "text/markup_text.h"
#include "text/vb_text_io.h"

namespace norva {

const std::string kForceUnit = "kN";
const std::string kStressUnitHead = "N/m";

PrnFile::PrnFile(VbTextWriter& out, std::string programDir)
    : out_(out), programDir_(std::move(programDir)) {}

// A table still open is flushed here; any exception is swallowed because a destructor must not
// throw.
PrnFile::~PrnFile() {
  if (!table_) return;
  try {
    CloseTable();
  } catch (...) {
    // The writer is closed already: nothing left to write to.
  }
}

void PrnFile::Line(std::string_view templ, const std::vector<ReportValue>& values) {
  const bool opens = templ.find("<TABLE") != std::string_view::npos;
  if (!table_ && !opens) {
    PrintUsing(out_, templ, values);
    return;
  }
  // A table opened before this one was never closed: written as it stands.
  if (table_ && opens && partial_.empty()) CloseTable();
  if (!table_) table_.emplace();
  const FilledLine line = FillTemplate(templ, values);
  // Field offsets are relative to this piece; shifting them by the pending text keeps them
  // relative to the joined line. For example, with 10 characters pending, a field at 2..5 becomes
  // 12..15.
  for (FilledField field : line.fields) {
    field.from += partial_.size();
    field.to += partial_.size();
    partialFields_.push_back(field);
  }
  partial_ += line.text;
  // A piece without a line end stays pending; only complete lines enter the table.
  if (!line.lineEnd) return;
  table_->push_back(std::move(partial_));
  fields_.push_back(std::move(partialFields_));
  partial_.clear();
  partialFields_.clear();
  if (table_->back().find("</TABLE>") != std::string::npos) CloseTable();
}

void PrnFile::CloseTable() {
  // The buffer is moved out and reset first, so printing happens outside the table state.
  std::vector<std::string> lines = std::move(*table_);
  table_.reset();
  AlignTableColumns(lines, fields_, kept_);
  fields_.clear();
  kept_.clear();
  for (const std::string& l : lines) {
    out_.Print(std::string_view(l));
    out_.EndLine();
  }
  // Pending partial text follows the table without an end of line.
  if (!partial_.empty()) {
    out_.Print(std::string_view(partial_));
    partial_.clear();
    partialFields_.clear();
  }
}

void PrnBlockOpen(PrnFile& f) { f.Line("<PROTECT><PRE>"); }
void PrnBlockClose(PrnFile& f) { f.Line("</PRE></PROTECT>"); }
void PrnPageBreak(PrnFile& f) { f.Line("<RP>"); }

void PrnNoteUnder(PrnFile& f, const std::string& note) {
  if (!note.empty()) f.Line("　　　@", {note});
}

int16_t PrnLevel(const CDocument& doc, int16_t depth) {
  // For example, depth 2 gives level 3 for a mixed wall and 2 otherwise.
  return static_cast<int16_t>(depth + (IsMixed(doc.Wall()) ? 1 : 0));
}

void PrnHeading(PrnFile& f, const CDocument& doc, int16_t depth, std::string_view title) {
  const int16_t level = PrnLevel(doc, depth);
  f.Line("<H#>" + std::string(title) + "</H#>", {level, level});
}

namespace {
std::string CaseName(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  return MarkupText(k ? k->CaseName : std::string());
}
}  // namespace

void PrnCaseHeading(PrnFile& f, const CDocument& doc, int32_t i, int16_t depth) {
  const int16_t level = PrnLevel(doc, depth);
  f.Line("<H#>荷重ケース.# － @時</H#>", {level, i + 1, CaseName(doc, i), level});
}

// Same levels as PrnCaseHeading at depth 3.
void PrnCaseHeadingFixed(PrnFile& f, const CDocument& doc, int32_t i) {
  if (IsMixed(doc.Wall())) {
    f.Line("<H4>荷重ケース.# － @時</H4>", {i + 1, CaseName(doc, i)});
  } else {
    f.Line("<H3>荷重ケース.# － @時</H3>", {i + 1, CaseName(doc, i)});
  }
}

std::vector<int32_t> PrnReportedCases(const CDocument& doc, const CaseFlags& flags) {
  std::vector<int32_t> cases;
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    if (flags(i) != 0) cases.push_back(i);
  }
  return cases;
}

std::string PrnWallPrefix(WallKind wall) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      return "BLOCK";
    case WallKind::kGravity:
      return "JYU";
    case WallKind::kLeaning:
      return "MOTARE";
    case WallKind::kMixed:
      return "KONGOU";
  }
  return "";
}

std::string PrnCopyFigure(const PrnFile& f, std::string_view shippedName, std::string_view folder,
                          std::string_view targetName) {
  namespace fs = std::filesystem;
  const fs::path source =
      fs::path(f.ProgramDir()) / "resource" / (std::string(shippedName) + ".svg");
  const std::string target = std::string(folder) + "/" + std::string(targetName) + ".svg";
  std::error_code ec;
  // The source is checked first so a missing file gets its own message; the copy overwrites an
  // existing target.
  if (!fs::is_regular_file(source, ec)) {
    throw ReportError("帳票の図のファイルが見つかりません。\n" + source.string());
  }
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  if (ec) throw ReportError("帳票の図のファイルを作成できません。\n" + target);
  return target;
}

std::string PrnSaveFigure(const ReportPicture& picture, std::string_view folder,
                          std::string_view name) {
  const std::string path = std::string(folder) + "/" + std::string(name) + ".svg";
  std::string reason;
  if (!picture.SaveSvg(path, &reason)) {
    throw ReportError("帳票の図のファイルを作成できません。\n" + path +
                      (reason.empty() ? "" : "\n(" + reason + ")"));
  }
  return path;
}

void PrnFigure(PrnFile& f, const std::string& path, int percent) {
  const std::string p = std::to_string(percent);
  f.Line("<IMG SRC=\"@\", WIDTH=" + p + "% HEIGHT=" + p + "%>", {path});
}

// Zero counts as positive; subtracting flips the sign. For example, -2 subtracted gives "+".
const char* PrnSign(double value, bool subtracted) {
  const bool plus = value >= 0;
  return plus != subtracted ? "+" : "-";
}

PrnSumTerm PrnTermOf(double value, bool subtracted, bool wide) {
  const char* plus = wide ? "＋" : "+";
  const char* minus = wide ? "－" : "-";
  // A null value keeps its value so it still prints as null, with a sign taken only from
  // subtracted. Otherwise the sign is folded in: -3 gives ("-", 3).
  if (IsNullValue(value)) return {subtracted ? minus : plus, value};
  return {*PrnSign(value, subtracted) == '+' ? plus : minus, std::fabs(value)};
}

void PrnQuakeNote(PrnFile& f, const CDocument& doc, int32_t i) {
  // The levels named are those the stability calculation took: a seismic
  // case may keep the normal earth pressure and with it the normal levels.
  PrnQuakeNoteLevels(f, doc, i, CaseState(doc, i) != 0);
}

void PrnQuakeNoteLevels(PrnFile& f, const CDocument& doc, int32_t i, bool seismicLevels) {
  // The note's wording depends on whether water is considered and whether this case has water.
  if (doc.bQuake == 0) return;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const bool quake = k && Acts(k->nQuake);
  const char* consider = quake ? "する" : "しない";
  if (doc.Water() != WaterEffect::kIgnored && k && k->Water() != OnOff::kOff) {
    f.Line("(@水位を考慮、地震の影響を考慮@)", {seismicLevels ? "地震時" : "常時", consider});
  } else if (doc.Water() != WaterEffect::kIgnored) {
    f.Line("(水の影響を考慮しない、地震の影響を考慮@)", {consider});
  } else {
    f.Line("(地震の影響を考慮@)", {consider});
  }
}

std::string PrnFmtSlope(double value) {
  if (!IsReportNumber(value)) return kReportNullText;
  // Negative slopes print as magnitude in parentheses: -0.5 gives "(-0.50)".
  if (value >= 0) return FormatPattern(value, "0.00");
  return "(-" + FormatPattern(std::fabs(value), "0.00") + ")";
}

}  // namespace norva
