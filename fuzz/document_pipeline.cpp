/*
 * Runs one document through the program's whole path and collects what looks wrong. RunDocument
 * calculates under a quiet message sink and checks results and weight polygons for non-finite
 * values. It then prints the report, recording its pictures and scanning its markup, and draws the
 * sheet in both modes on a counting target and then on a canvas. Each stage adds text to
 * Findings.problems and the run keeps going, so one failure does not hide the next. RandomizeWall,
 * RandomizeDesign and PlainTexts vary a loaded document, using a seeded std::mt19937 for the first
 * two, to give that path its inputs.
 */
#include "fuzz/document_pipeline.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "calc/stability/finite_results.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/services.h"
#include "document/temp_files.h"
#include "document/weight.h"
#include "drawing/base/canvas.h"
#include "drawing/base/report_picture.h"
#include "drawing/sheet/printed_sheet.h"
#include "drawing/sheet/sheet_run.h"
#include "report/driver/prn_file.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "text/cp932.h"
#include "text/vb_text_io.h"

namespace norva::pipeline {

namespace {

// Answers every message unseen for its life, then gives the messages back
// to the sink before it.
class QuietSink final : public IMessageSink {
 public:
  // Sinks nest: Calculate builds one inside RunDocument's. Each destructor puts back the sink that
  // was current when that sink was built.
  QuietSink() : before_(&MessageSink()) { SetMessageSink(this); }
  ~QuietSink() override { SetMessageSink(before_); }
  // Every question is answered Ok, so a Yes/No prompt never gets Yes. SkzSxfOpen, for instance,
  // then gives up on an existing file.
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }

 private:
  IMessageSink* before_;
};

bool Finite(double v) { return std::isfinite(v); }

// ---- the document ---------------------------------------------------------------

void CheckPolygon(const std::shared_ptr<CWeight>& w, const char* slot, Findings& out) {
  if (!w) return;
  // Kh and Gam are checked first, and points only while everything so far is finite. A slot gets
  // at most one problem.
  bool ok = Finite(w->Kh()) && Finite(w->Gam());
  for (int32_t i = 0; ok && i < w->nPoint(); ++i) ok = Finite(w->X(i)) && Finite(w->Y(i));
  if (!ok) out.problems.push_back(std::string("non-finite weight polygon ") + slot);
}

void CheckDocument(const CDocument& doc, Findings& out) {
  for (int part = 0; part < 2; ++part) {
    for (int c = 0; c < doc.nCase(); ++c) {
      const std::shared_ptr<CAntRes> r = doc.AntRes(part, c);
      if (!r) continue;
      // ClearNonFinite works on a copy, so the document's results stay as they are. It returns the
      // name of a non-finite member, or empty when there is none.
      CAntRes copy = *r;
      const std::string member = ClearNonFinite(copy);
      if (!member.empty()) {
        // Cases are reported from 1, so case index 0 shows as case 1.
        out.problems.push_back("non-finite result " + member + " of part " + std::to_string(part) +
                               " case " + std::to_string(c + 1));
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    CheckPolygon(doc.KutaiW1(i), "KutaiW1", out);
    CheckPolygon(doc.KutaiW2(i), "KutaiW2", out);
    CheckPolygon(doc.Furyoku1(i), "Furyoku1", out);
    CheckPolygon(doc.Furyoku2(i), "Furyoku2", out);
    CheckPolygon(doc.FuryokuS(i), "FuryokuS", out);
    for (int j = 0; j < 2; ++j) {
      // The soil polygons take two indices, each 0 or 1, so each kind is checked four times.
      CheckPolygon(doc.SoilW1(i, j), "SoilW1", out);
      CheckPolygon(doc.SoilW2(i, j), "SoilW2", out);
      CheckPolygon(doc.SoilWS(i, j), "SoilWS", out);
    }
  }
}

// ---- the report -------------------------------------------------------------------

void RunReport(const CDocument& doc, const std::string& programDir, Findings& out) {
  // Prints into PrivateWorkFolder with every case selected.
  PrintedReport printed = PrintReport(doc, programDir, PrivateWorkFolder());
  // A report stopped with its message (a shipped figure that is missing) is
  // no fault.
  if (!printed.stopped.empty() && !printed.stoppedByReport)
    out.problems.push_back("report failed: " + printed.stopped);
  // The size is taken before the markup is moved out of printed.
  out.markupBytes = printed.markup.size();
  out.markup = std::move(printed.markup);
  for (std::string& p : MarkupProblems(out.markup)) out.problems.push_back(std::move(p));
  for (const RecordingPictureSaver::Saved& s : printed.pictures) {
    for (const CanvasOp& op : s.ops) {
      // Each recorded canvas call's rx, ry, a1, a2 and all its points must be finite. Each bad
      // call adds its own problem naming the picture.
      bool ok = Finite(op.rx) && Finite(op.ry) && Finite(op.a1) && Finite(op.a2);
      for (const CanvasPoint& p : op.points) ok = ok && Finite(p.x) && Finite(p.y);
      if (!ok) out.problems.push_back("non-finite drawing call in picture " + s.path);
    }
  }
}

// ---- the sheet --------------------------------------------------------------------

// Counts every coordinate the sheet hands to its target that is not finite.
class CheckingTarget final : public ISheetTarget {
 public:
  explicit CheckingTarget(bool sxf) : sxf_(sxf) {}
  // The SXF mode works in millimetres with y up; the printed mode works in twips with y down.
  double UnitsPerMm() const override { return sxf_ ? 1.0 : kTwipsPerMm; }
  bool YDown() const override { return !sxf_; }
  double ChainMergeDistance(SheetChain::Kind) const override { return 0.01; }
  bool Open(SheetRun& run, const CDocument&) override {
    // Open counts as a call, so an invalid_argument thrown after Open is reported as a refusal
    // after drawing.
    ++calls;
    run.SkzOrgX = 0;
    // In printed mode y grows downwards, so the lower-left origin sits at the paper height
    // converted to twips.
    run.SkzOrgY = sxf_ ? 0 : run.SkzPaperH * kTwipsPerMm;
    return true;
  }
  void Finish(SheetRun&, const CDocument&) override { ++calls; }
  void SetCurrentX(double x) override { Check({x}); }
  void SetCurrentY(double y) override { Check({y}); }
  void Text(const std::string&) override { ++calls; }
  void DrawLine(double x1, double y1, double x2, double y2) override { Check({x1, y1, x2, y2}); }
  void DrawPolyLine(const std::vector<double>& xs, const std::vector<double>& ys) override {
    Check(xs);
    Check(ys);
  }
  void SetFontSizeMm(double mm) override { Check({mm}); }
  double TextWidth(const std::string& t) const override {
    // A fixed measure of 2 mm per byte, times the units per millimetre: "ab" is 4 mm, and one
    // three-byte UTF-8 character is 6 mm.
    return static_cast<double>(t.size()) * 2.0 * UnitsPerMm();
  }
  double TextHeight(const std::string&) const override { return 4.0 * UnitsPerMm(); }
  void SetTextAlign(int) override {}
  void SetTextAngle(double degrees) override { Check({degrees}); }
  void DrawChain(const SheetChain& c) override {
    Check(c.xs);
    Check(c.ys);
    Check({c.pos, c.refX, c.refY, c.angle});
  }

  // calls counts each call that records or checks something. nonFinite counts single values, so
  // one line with two bad ends adds 2.
  int calls = 0;
  int nonFinite = 0;

 private:
  void Check(const std::vector<double>& values) {
    ++calls;
    for (double v : values) nonFinite += !std::isfinite(v);
  }
  bool sxf_;
};

void RunSheet(const CDocument& doc, Findings& out) {
  // The refusal text is known before drawing, and each mode's result is held against it.
  const std::string refusal = SheetInputError(doc);
  for (int16_t mode : {0, 1}) {
    CheckingTarget target(mode == 1);
    try {
      // A sheet drawn although SheetInputError refused it is a problem. An invalid_argument is
      // accepted only when no call reached the target, and other exceptions leave the function.
      SkzOutput(mode, doc, target);
      out.sheetDrawn = true;
      if (!refusal.empty()) out.problems.push_back("sheet drawn although refused: " + refusal);
    } catch (const std::invalid_argument& e) {
      if (target.calls != 0) out.problems.push_back("sheet refused after drawing: " + refusal);
    }
    if (target.nonFinite != 0) {
      out.problems.push_back("sheet mode " + std::to_string(mode) + " drew " +
                             std::to_string(target.nonFinite) + " non-finite numbers");
    }
  }
  // sheetDrawn is set if either mode drew.
  if (!out.sheetDrawn) return;
  // The paper bounds are tested only when SheetFigureFits says the figure fits at the document's
  // scale.
  out.sheetFits = SheetFigureFits(doc, doc.DrwScale);
  if (!out.sheetFits) return;
  // On paper, a figure that fits stays on it.
  Canvas page;
  PrintedSheet printed(page);
  SkzOutput(0, doc, printed);
  // There is half a millimetre of tolerance on each side, and only the first point off the paper
  // is reported.
  const double w = page.ScaleWidth(), h = page.ScaleHeight(), tol = 0.5 * kTwipsPerMm;
  for (const CanvasOp& op : page.Ops()) {
    for (const CanvasPoint& p : op.points) {
      if (p.x < -tol || p.x > w + tol || p.y < -tol || p.y > h + tol) {
        out.problems.push_back("sheet leaves the paper at (" + std::to_string(p.x / kTwipsPerMm) +
                               ", " + std::to_string(p.y / kTwipsPerMm) + ") mm");
        return;
      }
    }
  }
}

}  // namespace

// Scans the report text, converted from CP932 to UTF-8, for words and numbers that signal a bad
// value. At most 20 problems are kept, each with its line number and the whole line.
std::vector<std::string> MarkupProblems(const std::string& cp932) {
  std::vector<std::string> problems;
  const std::string text = Cp932ToUtf8(cp932);
  int line = 1;
  auto problem = [&](const std::string& what, std::size_t at, std::size_t n) {
    if (problems.size() >= 20) return;
    const std::size_t from =
        text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const std::size_t to = std::min(text.find('\r', at), text.find('\n', at));
    problems.push_back("markup line " + std::to_string(line) + ": " + what + " \"" +
                       text.substr(at, n) + "\" in " + text.substr(from, to - from));
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    // Letter runs are lowered and compared whole, so "NaN", "INF" and "Infinity" are caught while
    // "information" is not. In the C locale, bytes above 127 are not letters and are stepped over
    // one by one.
    if (std::isalpha(c)) {
      std::size_t j = i;
      std::string word;
      while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j])))
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[j++])));
      if (word == "nan" || word == "inf" || word == "infinity" || word == "ind")
        problem("no number", i, j - i);
      i = j;
      continue;
    }
    if (std::isdigit(c)) {
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      // intDigits counts only the digits before any point; the digits and points after it are
      // taken as part of the same number.
      const std::size_t intDigits = j - i;
      while (j < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
        ++j;
      long exponent = 0;
      bool hasExponent = false;
      // An exponent is read only with an explicit sign and at least one digit. "1.5E+09" has
      // exponent 9, while in "2E5" the E is left for the word scan.
      if (j + 1 < text.size() && (text[j] == 'E' || text[j] == 'e') &&
          (text[j + 1] == '+' || text[j + 1] == '-')) {
        std::size_t k = j + 2;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
        if (k > j + 2) {
          hasExponent = true;
          exponent = std::stol(text.substr(j + 1, k - j - 1));
          j = k;
        }
      }
      // Ten or more integer digits flag the number, as in "1234567890", and so does an exponent
      // above 8 or below -99. "1.5E+08" passes.
      if (intDigits >= 10 || (hasExponent && (exponent > 8 || exponent < -99)))
        problem("absurd or sentinel number", i, j - i);
      i = j;
      continue;
    }
    ++i;
  }
  return problems;
}

std::string Calculate(CDocument& doc) {
  QuietSink sink;
  // Member checks run only after the calculation returned. Any std::exception becomes the returned
  // text, and an empty result means success.
  try {
    RunCalculation(doc);
    RunMemberChecks(doc);
  } catch (const std::exception& e) {
    return std::string("calculation failed: ") + e.what();
  }
  return "";
}

PrintedReport PrintReport(const CDocument& doc, const std::string& programDir,
                          const std::string& folder) {
  // The saver is installed for the printing and removed after it, whether the printing finished or
  // stopped.
  RegisterReportWriters();
  ReportSelection selection;
  selection.SelectAll(doc.nCase());
  auto saver = std::make_shared<RecordingPictureSaver>();
  SetPictureSaver(saver);
  VbTextWriter text;
  PrintedReport out;
  try {
    PrnFile f(text, programDir);
    PrnWriteChapters(f, doc, selection, folder);
  } catch (const ReportError& e) {
    out.stopped = e.what();
    out.stoppedByReport = true;
  } catch (const std::exception& e) {
    out.stopped = e.what();
  }
  SetPictureSaver(nullptr);
  // The markup and pictures gathered up to a stop are kept.
  out.markup = text.bytes();
  out.pictures = std::move(saver->saved);
  return out;
}

Findings RunDocument(CDocument& doc, const std::string& programDir) {
  Findings out;
  QuietSink sink;
  // A failed calculation is noted, and the later stages still run on whatever the document holds.
  if (std::string failed = Calculate(doc); !failed.empty()) out.problems.push_back(failed);
  CheckDocument(doc, out);
  RunReport(doc, programDir, out);
  RunSheet(doc, out);
  return out;
}

void PlainTexts(CDocument& doc) {
  // Free texts are replaced by fixed ones, and null cases or loads are skipped.
  doc.Title = "表題";
  for (int32_t i = 0; i < doc.nCase(); ++i)
    if (const std::shared_ptr<CKajyuCase> k = doc.pCase(i)) k->CaseName = "ケース";
  for (int32_t i = 0; i < doc.nNiniCount(); ++i)
    if (const auto load = doc.pNini(i)) load->LoadName = "荷重";
}

// ---- random walls ---------------------------------------------------------------

void RandomizeWall(CDocument& d, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Lengths scale together, each jittered, rounded to the millimetre as a box holds them.
  const double s = uniform(0.4, 2.5);
  auto len = [&](double& v) {
    if (v > 0) v = std::round(v * s * uniform(0.8, 1.25) * 1000) / 1000;
  };
  for (double* v : {&d.WallH, &d.WallL, &d.BlkT,  &d.BlkDeltT1, &d.BlkDeltT2, &d.BlkB,   &d.BlkB1,
                    &d.BlkH1, &d.BlkH2, &d.GrwB,  &d.GrwB1,     &d.GrwB2,     &d.GrwB3,  &d.GrwB4,
                    &d.GrwH1, &d.MtwH1, &d.MtwH2, &d.MtwH3,     &d.MtwB1,     &d.MtwB2,  &d.MtwB3,
                    &d.MtwB4, &d.MxwH1, &d.MxwH2, &d.MxwH3,     &d.KisoB,     &d.KisoH1, &d.KisoH2})
    len(*v);
  // The shear key scales with the wall (unjittered, so the draws below stay
  // as they were) and stays under its base.
  for (double* v : {&d.TokX, &d.TokB, &d.TokL})
    if (*v > 0) *v = std::round(*v * s * 1000) / 1000;
  switch (d.WallType()) {
    case 0:
      // Wall types 0 and 3 get a fresh BlkN rounded to 0.01. Type 3 also keeps GrwB3 within GrwB2
      // and sets the height to MxwH1 + MxwH2.
      d.BlkN = std::round(uniform(0.2, 1.0) * 100) / 100;
      break;
    case 1:
      // The back runs out no further than the base.
      d.GrwB = std::max(d.GrwB, d.GrwB1 + d.GrwB2 + d.GrwB4);
      break;
    case 3:
      d.BlkN = std::round(uniform(0.2, 0.8) * 100) / 100;
      d.GrwB = std::max(d.GrwB, d.GrwB1 + d.GrwB2);
      d.GrwB3 = std::min(d.GrwB3, d.GrwB2);
      d.WallH = d.MxwH1 + d.MxwH2;
      break;
    default:
      break;
  }
  if (d.Tokki != 0 && d.TokX > 0 && d.TokB > 0) {
    const KutaiOutline p = MakeKutaiOutline(d, 0);
    // B is the base width from toe to heel of the wall outline. With B = 3.0, TokB = 0.8 and TokX
    // = 2.5, TokX becomes 2.2 so the key ends within the base, and it never goes below 0.
    const double B = p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
    if (d.TokX + d.TokB > B) d.TokX = std::max(0.0, std::floor((B - d.TokB) * 1000) / 1000);
  }
  // Both sides get the same soil value, from 0 to 1 rounded to 0.01.
  d.SetSoilFH(0, std::round(uniform(0, 1.0) * 100) / 100);
  d.SetSoilFH(1, d.SoilFH(0));
  // About one draw in three adds water, with automatic levels off. Each of the two states gets its
  // levels as fractions of the top, which for wall type 2 is MtwH1 + MtwH2.
  if (pick(0, 2) == 0) {
    d.nWater = pick(1, 2);
    d.nWlvlAuto = 0;
    const double top = d.WallType() == 2 ? d.MtwH1 + d.MtwH2 : d.WallH;
    for (int st = 0; st < 2; ++st) {
      d.SetWatFH(st, std::round(uniform(0, 0.5) * top * 100) / 100);
      d.SetWatBH(st, std::round(uniform(0, 0.8) * top * 100) / 100);
    }
    for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = static_cast<int16_t>(pick(0, 1));
  }
  d.nTentou = pick(0, 2);
  d.ChkSlide = static_cast<int16_t>(pick(0, 1));
  // Sheet spans the five sheet names 0 to 4, and a Suryou of 0 makes the sheet draw the quantity
  // table.
  d.Sheet = static_cast<int16_t>(pick(0, 4));
  d.DrwScale = static_cast<int16_t>(pick(0, 6));
  d.Suryou = static_cast<int16_t>(pick(0, 1));
  // Each of the four margins is drawn separately between 10 and 30.
  for (int i = 0; i < 4; ++i) d.SetMargin(i, static_cast<int16_t>(pick(10, 30)));
}

void RandomizeDesign(CDocument& d, std::mt19937& rng, const std::string& source) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  // The wall is varied first, so the design draws below continue from the same generator.
  RandomizeWall(d, rng);
  if (pick(0, 1) == 0) {
    static constexpr int kGuides[] = {0, 2, 3, 4, 5};
    d.Sisin = kGuides[pick(0, 4)];
    // Guide 3 needs AE0 values. When the document has none, they are copied for both indices from
    // the large block example under the source folder.
    if (d.Sisin == 3 && IsNullValue(d.AE0(0))) {
      CDocument large;
      DataFileReadFrom(large, source + "/examples/large_block.nrv");
      for (int i = 0; i < 2; ++i) d.SetAE0(i, large.AE0(i));
    }
  }
  // Switching to BackType 1 takes the cut's earth pressure setting and angle values from an
  // example file, then draws KiriD and KiriN.
  if (pick(0, 2) == 0 && d.BackType != 1) {
    CDocument cut;
    DataFileReadFrom(cut, source + "/examples/gravity_cut_shear_key.nrv");
    d.BackType = 1;
    d.KiriDoatsu = cut.KiriDoatsu;
    d.KiriD = std::round(uniform(0, 1.5) * 100) / 100;
    d.KiriN = std::round(uniform(0.1, 1.0) * 100) / 100;
    d.KiriDlt = cut.KiriDlt;
    d.Deltd = cut.Deltd;
    d.Cd = cut.Cd;
  }
  if (pick(0, 2) == 0) d.Doatsu = d.Doatsu == 0 ? 1 : 0;
  // This applies only when Kh(0) holds a value. The last case becomes the quake case with Doat 1,
  // and every other case gets 0 for both.
  if (pick(0, 2) == 0 && !IsNullValue(d.Kh(0))) {
    d.bQuake = -1;
    for (int i = 0; i < d.nCase(); ++i) {
      const bool quake = i + 1 == d.nCase();
      d.pCase(i)->nQuake = quake ? 1 : 0;
      d.pCase(i)->Doat = quake ? 1 : 0;
    }
  }
  // The box stores 1 when ticked, as a file holds it.
  if (d.nWater != 0 && pick(0, 2) == 0) d.nWlvlAuto = 1;
}

}  // namespace norva::pipeline
