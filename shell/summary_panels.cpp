#include "shell/summary_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "calc/run/fixed_slip_angles.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/breadth_limit.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/overturning_check.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_siji_qa.h"
#include "report/bearing/prn_slide.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"
#include "shell/display_number.h"

namespace norva {
namespace {

// The lines of a wrapped text, split at the "\n" that WrapAtWords puts in.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80 || out.empty()) out.emplace_back();
    out.back() += static_cast<char>(c);
  }
  return out;
}

// A line may break after a blank, a middle dot, a comma, a plus or a closing
// bracket, and before an opening bracket; never inside a word ("農道",
// "マニュアル", "滑動").
bool MayBreakBetween(const std::string& prev, const std::string& next) {
  static const char* const kAfter[] = {" ", "\u3000", "\u30FB", "\uFF65", "\u3001", "\u3002",
                                       ",", "\uFF0C", "+",      "\uFF0B", "/",      "\uFF0F",
                                       ")", "\uFF09", "\u300D", "\u300F", "\u3011", "]"};
  static const char* const kBefore[] = {"(", "\uFF08", "\u300C", "\u300E", "\u3010", "["};
  for (const char* a : kAfter)
    if (prev == a) return true;
  for (const char* b : kBefore)
    if (next == b) return true;
  return false;
}

// A sentence may break between any two characters but inside a run of
// single-byte ones ("Nq,", "0"), and never before a closing mark.
bool MayBreakInSentence(const std::string& prev, const std::string& next) {
  static const char* const kNeverFirst[] = {"\u3001", "\u3002", "\uFF0C", "\uFF09", "\u300D",
                                            "\u300F", "\u3011", ",",      ")",      "]"};
  for (const char* c : kNeverFirst)
    if (next == c) return false;
  const bool prevSingle = prev.size() == 1 && prev != " ";
  const bool nextSingle = next.size() == 1 && next != " ";
  return !(prevSingle && nextSingle);
}

// prefix + text in lines that fit the width left of the surface (ScaleWidth
// less CurrentX), broken between words (MayBreakBetween), or for a sentence
// between characters (MayBreakInSentence); only a word wider than a line is
// broken between characters. Continuation lines start with as many blanks as
// the prefix has characters. Lines are joined by "\n"; lineCount receives
// their number.
std::string WrapAtWords(const Canvas& s, const std::string& text, int32_t& lineCount,
                        const std::string& prefix, bool sentence = false) {
  const double avail = s.ScaleWidth() - s.CurrentX();
  const std::string indent(Characters(prefix).size(), ' ');
  const std::vector<std::string> chars = Characters(prefix + text);
  std::vector<std::string> words;
  for (size_t k = 0; k < chars.size(); ++k) {
    const bool breaks = k == 0 || (sentence ? MayBreakInSentence(chars[k - 1], chars[k])
                                            : MayBreakBetween(chars[k - 1], chars[k]));
    if (breaks) words.emplace_back();
    words.back() += chars[k];
  }
  std::vector<std::string> lines{std::string()};
  auto fits = [&](const std::string& more) { return s.TextWidth(lines.back() + more) <= avail; };
  auto started = [&] { return lines.back().size() > (lines.size() == 1 ? 0 : indent.size()); };
  for (const std::string& word : words) {
    if (!fits(word) && started()) lines.push_back(indent);
    if (fits(word)) {
      lines.back() += word;
      continue;
    }
    for (const std::string& ch : Characters(word)) {
      if (!fits(ch) && started()) lines.push_back(indent);
      lines.back() += ch;
    }
  }
  lineCount = static_cast<int32_t>(lines.size());
  std::string out;
  for (size_t k = 0; k < lines.size(); ++k) out += (k ? "\n" : "") + lines[k];
  return out;
}

// A number as the run time's Str writes it, without the leading blank.
std::string PlainNumber(double v) {
  if (!IsDisplayable(v)) return kNotComputableText;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// The mark between two numbers as the line shows them, with a blank each
// side: their true relation whatever the verdict; one blank when either is
// not a number.
std::string Between(PrintedRelation relation) {
  const std::string mark = RelationMark(relation, kAsciiMarks);
  return mark.empty() ? " " : " " + mark + " ";
}

// A check with a value that could not be computed has not been passed.
bool Shown(double a, double b) { return IsDisplayable(a) && IsDisplayable(b); }

// Draws the lines of a wrapped text one below the other, pitch apart.
void DrawLines(Canvas& s, double x, double y, double pitch, const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k)
    s.DrawText(x, y + pitch * static_cast<double>(k), lines[k]);
}

}  // namespace

// "a mark b": the numbers with the decimals that show the relation the
// verdict used (ShowRelation), the mark between them; the colour is the
// verdict's. Not computable: "-----" and one blank between.
struct ShownPair {
  std::string first;
  std::string between;
  std::string second;
};
ShownPair Show(double a, double b, int decimals) {
  // "-----" stands in no relation to a number.
  const ShownRelation r = Shown(a, b) ? ShowRelation(a, b, decimals)
                                      : ShownRelation{decimals, decimals, PrintedRelation::kNone};
  return {DisplayNumber(a, DecimalPattern(r.firstDecimals)), Between(r.relation),
          DisplayNumber(b, DecimalPattern(r.secondDecimals))};
}

JudgedLine ThrustLine(double Xd, double Xh) {
  const ShownPair p = Show(Xd, Xh, 3);
  return {"X'=" + p.first + p.between + "Xh=" + p.second};
}

JudgedLine SafetyLine(const char* name, double value, double allowed) {
  const ShownPair p = Show(value, allowed, 2);
  return {std::string(name) + "=" + p.first + p.between + p.second};
}

JudgedLine EccentricityLine(const TentouJudgement& t, double divisor) {
  // e shows as |e|, the number the verdict holds against B/n (as the result
  // grid does); a heel-side resultant of a block wall passes while reading ">".
  const ShownPair p = Show(t.value, t.bound, 3);
  // n = 0 allows no eccentricity: 0, not B over 0; an n the check cannot
  // take has no B/n to name. Off the base |e| is held against B/2.
  std::string limit =
      divisor != 0 && UsableEaDivisor(divisor) ? "B/" + PlainNumber(divisor) + "=" : "";
  if (t.against == TentouBound::kHalfBreadth) limit = "B/2=";
  return {"e=" + p.first + p.between + limit + p.second, t.ok ? kJudgeBlue : kJudgeRed};
}

JudgedLine LiftedLine() { return {kLiftedCell, kJudgeRed}; }

namespace {

// The line in the colour of its check's one verdict (DecideCheck): red where
// it does not pass.
JudgedLine Verdicted(JudgedLine line, bool ok, uint32_t passColour) {
  line.color = ok ? passColour : kJudgeRed;
  return line;
}

}  // namespace

JudgedLine LeaningLine(const TentouJudgement& t, double Breadth, double divisor) {
  const ShownRelation shown = ShowRelation(t.value, t.bound, 3);
  const std::string d =
      "d=" + DisplayNumber(t.value, DecimalPattern(shown.firstDecimals)) + Between(shown.relation);
  const uint32_t color = t.ok ? kJudgeBlue : kJudgeRed;
  // Beyond the heel: d against the base width.
  if (t.against == TentouBound::kBreadth)
    return {d + "B=" + DisplayNumber(t.bound, DecimalPattern(shown.secondDecimals)), color};
  // l with the terms it is worked from: L=1.800/2-1.800/6=0.600.
  const PrintedBreadthLimit limit = PrintBreadthLimit(BreadthLimitForm::kDistance, Breadth, divisor,
                                                      t.bound, shown.secondDecimals);
  return {d + DistanceLimitLine(limit), color};
}

double DrawDataSummary(Canvas& s, const CDocument* doc, double height) {
  s.Clear();
  if (!doc) return 0;
  s.SetScale(0, 0, 1000, height);
  s.SetFontName("ＭＳ Ｐゴシック");
  s.SetFontSize(75);
  s.SetFontBold(false);
  s.SetLineSpacing(90);
  const double h = s.TextHeight("0");
  const double g = 90 - h;
  s.SetCurrentX(10);
  s.SetCurrentY(10);

  struct Block {
    const char* label;
    std::string value;
    bool wrap;
  };
  const Block blocks[] = {
      {"タイトル:", doc->Title, true},
      {"単位系:", "SI単位", false},
      {"適用基準:", SisinName(doc->Guide()), true},
      {"擁壁の種類:", WallTypeName(doc->Wall()), false},
      {"土圧公式:", DoatsuName(doc->EpMethod()), false},
  };
  double bottom = 0;
  for (const Block& b : blocks) {
    s.SetFontBold(true);
    s.Text(b.label);
    s.SetFontBold(false);
    s.SetCurrentX(s.CurrentX() + s.TextWidth("00"));
    s.SetCurrentY(s.CurrentY() + h);
    std::vector<std::string> lines{b.value};
    if (b.wrap) {
      int32_t n = 0;
      lines = SplitLines(WrapAtWords(s, b.value, n, ""));
    }
    const double x = s.CurrentX();
    const double y = s.CurrentY();
    DrawLines(s, x, y, h, lines);
    bottom = y + static_cast<double>(lines.size()) * h;
    s.SetCurrentX(10);
    s.SetCurrentY(bottom + g);
  }
  return bottom;
}

namespace {

// The bold, numbered name of load case j, wrapped to the panel; lines
// receives its number of lines.
std::string CaseLabelText(Canvas& s, const CDocument& doc, int j, int32_t& lines) {
  std::string name;
  if (auto c = doc.pCase(j)) name = c->CaseName;
  s.SetFontBold(true);
  std::string text = WrapAtWords(s, name, lines, FormatPattern(j + 1, "#0") + ".");
  s.SetFontBold(false);
  return text;
}

// Why every check of case j of wall part `part` fails or has no value, as
// the report says it (CaseWithoutValuesCause): the wall its loads lift, or
// the case whose forces the run could not sum.
std::string CaseReason(const CDocument& doc, int part, int j) {
  return CaseWithoutValuesCause(doc, static_cast<int16_t>(part), j);
}

// Under the upper wall's line of thrust: the case's reason, or why the line
// has no value.
std::string UpperWallReason(const CDocument& doc, int j) {
  return WithoutValueCause(doc, 0, j, ResultCheck::kThrustLine);
}

// A case's reason in lines that fit the panel right of x.
std::vector<std::string> ReasonLines(Canvas& s, double x, const std::string& reason) {
  if (reason.empty()) return {};
  s.SetCurrentX(x);
  int32_t lines = 0;
  return SplitLines(WrapAtWords(s, reason, lines, ""));
}

// The lines the reasons of case j take: under its upper-wall line and under
// its label in the (lower) wall's list, each where that part has one.
double CaseReasonLineCount(Canvas& s, const CDocument& doc, int j, double a) {
  const double w = s.TextWidth("00");
  double n = 0;
  if (IsMixed(doc.Wall()))
    n += static_cast<double>(ReasonLines(s, a + w, UpperWallReason(doc, j)).size());
  const int part = GroundPart(doc.Wall());
  return n + static_cast<double>(ReasonLines(s, a + w, CaseReason(doc, part, j)).size());
}

// While a slip angle the user fixed on the results screen is in force, that
// the results of wall part `part` of case j are the fixed angle's, beside
// what the search found (FixedSlipAngleNotes), in lines that fit the panel
// right of x, each note broken as a sentence.
std::vector<std::string> FixedAngleLines(Canvas& s, const CDocument& doc, int part, int j,
                                         double x) {
  std::vector<std::string> lines;
  for (const std::string& note : FixedSlipAngleNotes(doc, part, j)) {
    s.SetCurrentX(x);
    int32_t n = 0;
    for (std::string& line : SplitLines(WrapAtWords(s, note, n, "", true)))
      lines.push_back(std::move(line));
  }
  return lines;
}

// The lines the fixed angles of case j take under its labels.
double FixedAngleLineCount(Canvas& s, const CDocument& doc, int j, double a) {
  const double x = a + s.TextWidth("00");
  size_t n = 0;
  if (IsMixed(doc.Wall())) n += FixedAngleLines(s, doc, 0, j, x).size();
  return static_cast<double>(n + FixedAngleLines(s, doc, GroundPart(doc.Wall()), j, x).size());
}

// What the report says beside a check that a line of numbers cannot: each
// check's reasons (CheckVerdictOf), one a line, the overturning's apart as
// it passes (an eccentricity beyond the allowed one towards the heel, no
// moment to bound) or not (off the base, the line of thrust without a
// value). Each is empty where it does not apply.
// Beside them, whether each check passes: the colour of its line.
struct CaseNotes {
  std::string passes;
  std::string overturning;
  std::string slide;
  std::string reaction;
  std::string bearing;
  bool overturningOk = false, slideOk = false, reactionOk = false, bearingOk = false;
  // Failed without a value to show: the condition (InPlaceOfValue) stands in
  // place of the numbers; null where the numbers stand.
  const char* slideCell = nullptr;
  const char* reactionCell = nullptr;
  const char* bearingCell = nullptr;
  bool slideOmitted = false;
  int caseIndex = 0;
};

// Whether a check fails for want of a base its numbers need.
const char* InPlace(const CheckVerdict& v, bool shown) {
  return shown ? nullptr : v.InPlaceOfValue();
}

CaseNotes NotesOf(const CDocument& doc, int j, const CAntRes& r) {
  CaseNotes n;
  n.caseIndex = j;
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  const auto verdict = [&](ResultCheck c) { return CheckVerdictOf(doc, part, j, c); };
  const CheckVerdict o = verdict(OverturningResultCheck(doc, part));
  const CheckVerdict slide = verdict(ResultCheck::kSliding);
  const CheckVerdict reaction = verdict(ResultCheck::kReaction);
  const CheckVerdict bearing = verdict(ResultCheck::kBearing);
  n.overturningOk = o.Passes();
  n.slideOk = slide.Passes();
  n.reactionOk = reaction.Passes();
  n.bearingOk = bearing.Passes();
  n.slideOmitted = slide.verdict == CheckVerdict::kOmitted;
  n.slideCell = InPlace(slide, IsDisplayable(r.Fs));
  n.reactionCell = InPlace(reaction, Shown(r.Qmax, r.Qmin));
  n.bearingCell = InPlace(bearing, IsDisplayable(r.fB));
  // The case's own reason stands under its label instead.
  if (WallLifted(r.SgmV) || !IsComputedResult(r.SgmV)) return n;
  (o.Passes() ? n.passes : n.overturning) = o.Reason();
  if (doc.ChkSlide == 1) n.slide = verdict(ResultCheck::kSliding).Reason();
  n.reaction = verdict(ResultCheck::kReaction).Reason();
  if (JudgesBearingByFactor(doc.Guide())) {
    // The springs' reason, said once, under the bearing factor it leaves
    // without a value too.
    n.bearing = verdict(ResultCheck::kBearing).Reason();
    if (n.bearing == n.reaction) n.reaction.clear();
  }
  return n;
}

// A note in lines that fit the panel right of x, each of its reasons
// (one a line) broken as a sentence.
std::vector<std::string> NoteLines(Canvas& s, double x, const std::string& note) {
  std::vector<std::string> out;
  if (note.empty()) return out;
  for (const std::string& reason : SplitLines(note)) {
    s.SetCurrentX(x);
    int32_t lines = 0;
    for (std::string& line : SplitLines(WrapAtWords(s, reason, lines, "", true)))
      out.push_back(std::move(line));
  }
  return out;
}

// The lines the notes of case j take, two steps in from its label.
double NoteLineCount(Canvas& s, const CDocument& doc, int j, double a) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(GroundPart(doc.Wall()), j);
  if (!r) return 0;
  const CaseNotes n = NotesOf(doc, j, *r);
  const double x = a + 2 * s.TextWidth("00");
  size_t lines = 0;
  for (const std::string* note : {&n.passes, &n.overturning, &n.slide, &n.reaction, &n.bearing})
    lines += NoteLines(s, x, *note).size();
  return static_cast<double>(lines);
}

void SetPanelSpace(Canvas& s, double width, double height) {
  const double capped = std::min(height, 32767.0);
  s.SetScale(0, 0, width, capped);
  s.SetExtent(width, capped);
}

// The panel's size in lines: W and H (twips), the case labels' indent a and
// the line pitch p; W narrows by the scroll bar when the lines overflow the
// viewport, p tightens when they overflow the surface's 32767.
struct PanelLayout {
  double W = 0, H = 0, a = 10, p = 0;
};

PanelLayout FitResultPanel(Canvas& s, const CDocument& doc, const ResultPanelFrame& f, double h) {
  const bool mixed = IsMixed(doc.Wall());
  const int cases = std::max<int>(0, doc.nCase());
  PanelLayout l;
  l.W = f.viewportWidth - 2 * f.frameX;
  l.H = f.viewportHeight - 2 * f.frameY;
  l.p = s.LineSpacing() / 100 * h;
  for (int pass = 0; pass < 2; ++pass) {
    SetPanelSpace(s, l.W, l.H);
    l.a = mixed ? s.TextWidth("0") + 10 : 10;
    double N = mixed ? 2 : 0;
    for (int j = 0; j < cases; ++j) {
      s.SetCurrentX(l.a);
      int32_t L = 0;
      CaseLabelText(s, doc, j, L);
      N += L;
      if (mixed) N += L + 1;
      if (ChecksBearingCapacity(doc.Guide())) N += 2;
      N += 7;
      N += CaseReasonLineCount(s, doc, j, l.a);
      N += FixedAngleLineCount(s, doc, j, l.a);
      N += NoteLineCount(s, doc, j, l.a);
    }
    l.H = l.p * N + 10;
    if (l.H > 32767) {
      s.SetLineSpacing(100);
      l.p = s.LineSpacing() / 100 * h;
      l.H = std::min(l.p * N + 10, 32767.0);
    }
    if (pass == 0 && f.viewportHeight - 2 * f.frameY < l.H)
      l.W -= f.scrollBar;
    else
      break;
  }
  return l;
}

// Writes the panel line by line: line n at pitch p below the top margin.
struct SummaryPen {
  Canvas& s;
  const CDocument& doc;
  double a;  // indent of the case labels
  double w;  // one step further in
  double p;
  double n = 0;

  double LineY(double line) const { return p * line + 10; }
  void Plain(double x, const std::string& text) { s.DrawText(x, LineY(n), text); }
  void Bold(double x, const std::string& text) {
    s.SetFontBold(true);
    Plain(x, text);
    s.SetFontBold(false);
  }
  void Judged(double x, double line, const JudgedLine& jl) {
    s.SetTextColor(jl.color);
    s.DrawText(x, LineY(line), jl.text);
    s.SetTextColor(kJudgeBlack);
  }
  // A note under the line just drawn, two steps in, in the colour of its
  // check.
  void Note(const std::string& note, uint32_t color) {
    const std::vector<std::string> lines = NoteLines(s, a + 2 * w, note);
    s.SetTextColor(color);
    DrawLines(s, a + 2 * w, LineY(n), p, lines);
    s.SetTextColor(kJudgeBlack);
    n += static_cast<double>(lines.size());
  }
  // The case's reason (CaseReason), in red, a step in from the case label.
  void CaseReasonLines(const std::string& reason) {
    const std::vector<std::string> lines = ReasonLines(s, a + w, reason);
    s.SetTextColor(kJudgeRed);
    DrawLines(s, a + w, LineY(n), p, lines);
    s.SetTextColor(kJudgeBlack);
    n += static_cast<double>(lines.size());
  }
  // The fixed angles of wall part `part` of case j, in blue, a step in from
  // the case label.
  void FixedAngles(int part, int j) {
    const std::vector<std::string> lines = FixedAngleLines(s, doc, part, j, a + w);
    s.SetTextColor(kJudgeBlue);
    DrawLines(s, a + w, LineY(n), p, lines);
    s.SetTextColor(kJudgeBlack);
    n += static_cast<double>(lines.size());
  }
  void CaseLabel(int j) {
    s.SetCurrentX(a);
    int32_t L = 0;
    const std::string text = CaseLabelText(s, doc, j, L);
    s.SetFontBold(true);
    DrawLines(s, a, LineY(n), p, SplitLines(text));
    s.SetFontBold(false);
    n += L;
  }
};

// "転　倒" and the verdict of the document's overturning method.
void DrawOverturning(SummaryPen& pen, const CAntRes& r, double divisor, const CaseNotes& notes) {
  const CDocument& doc = pen.doc;
  const double x = pen.a + 2 * pen.w;
  pen.Plain(pen.a + pen.w, "転　倒");
  pen.n += 1;
  // The case's own reason stands under its label.
  if (WallLifted(r.SgmV)) {
    pen.Judged(x, pen.n, Verdicted(LiftedLine(), notes.overturningOk, kJudgeBlack));
    pen.n += 1;
    return;
  }
  // The words of the decision's reasons (no factor, off the base).
  const TentouJudgement t =
      DecidedTentou(doc, static_cast<int16_t>(GroundPart(doc.Wall())), notes.caseIndex, r);
  JudgedLine line;
  switch (t.check) {
    case TentouCheck::kDistance:
      line = LeaningLine(t, r.Breadth, divisor);
      break;
    case TentouCheck::kEccentricity:
      line = EccentricityLine(t, divisor);
      break;
    case TentouCheck::kFactor:
      // No moment to bound: no factor, the condition in its place. A factor
      // that passes a resultant off the base fails all the same.
      line = Verdicted(t.noResistingMoment ? JudgedLine{kNoResistingMomentCell, kJudgeRed}
                       : !t.noMoment       ? SafetyLine("Fm", t.value, t.bound)
                       : t.ok              ? JudgedLine{kNoOverturningMomentLine, kJudgeBlack}
                                           : JudgedLine{kNoOverturningMomentCell, kJudgeRed},
                       t.ok, kJudgeBlack);
      break;
    case TentouCheck::kThrustLine:
      line = Verdicted(ThrustLine(r.Xd, r.Xh), t.ok, kJudgeBlack);
      break;
    case TentouCheck::kNotMade:
      // The lower wall of a mixed wall: its line of thrust is not checked.
      line = Verdicted(ThrustLine(kNullBox, kNullBox), t.ok, kJudgeBlack);
      break;
  }
  pen.Judged(x, pen.n, line);
  pen.n += 1;
  // Why it passes, in the colour of its line.
  pen.Note(notes.passes, line.color);
  pen.Note(notes.overturning, kJudgeRed);
}

// "滑　動" and its factor, or, when no force pushes the wall, why the check
// is omitted as the report's summary table says it.
void DrawSliding(SummaryPen& pen, const CAntRes& r, const CaseNotes& notes) {
  pen.Plain(pen.a + pen.w, "滑　動");
  pen.n += 1;
  const JudgedLine line = Verdicted(notes.slideOmitted ? JudgedLine{kSlideOmittedLine}
                                    : notes.slideCell  ? JudgedLine{notes.slideCell}
                                                       : SafetyLine("Fs", r.Fs, r.Fsa),
                                    notes.slideOk, kJudgeBlack);
  pen.Judged(pen.a + 2 * pen.w, pen.n, line);
  pen.n += 1;
  pen.Note(notes.slide, line.color);
}

// "地盤反力度" with q1 and q2, then the bearing factor (large-block
// guideline) or the comparison with qa.
void DrawReaction(SummaryPen& pen, const CAntRes& r, const CKajyuCase* kc, const CaseNotes& notes) {
  const CDocument& doc = pen.doc;
  Canvas& s = pen.s;
  const double x = pen.a + 2 * pen.w;
  pen.Plain(pen.a + pen.w, "地盤反力度");
  pen.n += 1;
  // Both or neither: one value out of range makes the pair meaningless.
  const bool reaction = Shown(r.Qmax, r.Qmin);
  // q1 at the toe and q2 at the heel, as everywhere else.
  const EdgeReactions edges = EdgeReactionsOf(doc, r);
  std::string v1 = kNotComputableText, v2 = kNotComputableText;
  if (reaction) {
    v1 = DisplayNumberAligned(edges.toe, "#0.00");
    v2 = DisplayNumberAligned(edges.heel, "#0.00");
  }
  const MeanReaction mean = MeanReactionOf(doc);
  const size_t len = std::max(v1.size(), v2.size());
  std::string q1 = "q1=" + std::string(len - v1.size(), ' ') + v1;
  std::string q2 = "q2=" + std::string(len - v2.size(), ' ') + v2;
  if (mean != MeanReaction::kNone) {
    // One mean pressure, named for what it is; its second line stays empty.
    q1 = (mean == MeanReaction::kBlockRoad ? "1.2ΣV/B=" : "ΣV/B'=") + v1;
    q2.clear();
  }
  const bool lifted = WallLifted(r.SgmV);
  if (JudgesBearingByFactor(doc.Guide())) {
    pen.Judged(x, pen.n, {q1, kJudgeBlack});
    pen.Judged(x, pen.n + 1, {q2, kJudgeBlack});
    pen.n += 2;
    pen.Note(notes.reaction, kJudgeRed);
    pen.Plain(pen.a + pen.w, "支持力");
    pen.n += 1;
    const JudgedLine fb = Verdicted(lifted              ? LiftedLine()
                                    : notes.bearingCell ? JudgedLine{notes.bearingCell}
                                                        : SafetyLine("Fb", r.fB, r.Fba),
                                    notes.bearingOk, kJudgeBlack);
    pen.Judged(x, pen.n, fb);
    pen.n += 1;
    pen.Note(notes.bearing, fb.color);
    return;
  }
  if (lifted) {
    // No reaction to hold against qa: the check fails for the reason above.
    pen.Judged(x, pen.n, Verdicted(LiftedLine(), notes.reactionOk, kJudgeBlack));
    pen.n += 2;
    return;
  }
  if (notes.reactionCell) {
    // No reaction to hold against qa: the condition, why under it, then the
    // line q2 would have taken.
    pen.Judged(x, pen.n, Verdicted({notes.reactionCell}, notes.reactionOk, kJudgeBlack));
    pen.n += 1;
    pen.Note(notes.reaction, kJudgeRed);
    pen.n += 1;
    return;
  }
  const double qa = AllowableReaction(doc, kc, r.Qa);
  const bool ok = notes.reactionOk;
  const uint32_t color = ok ? kJudgeBlack : kJudgeRed;
  pen.Judged(x, pen.n, {q1, color});
  if (!q2.empty()) pen.Judged(x, pen.n + 1, {q2, color});
  pen.n += 2;
  s.SetTextColor(color);
  // The larger reaction against qa; "-----" (outside the base, 1e10) stands
  // in no relation to it.
  const ShownRelation shown = reaction && IsDisplayable(qa)
                                  ? ShowRelation(std::max(r.Qmax, r.Qmin), qa, 2)
                                  : ShownRelation{2, 2, PrintedRelation::kNone};
  const std::string mark = RelationMark(shown.relation, kAsciiMarks);
  s.DrawText(x + s.TextWidth(q1 + " "), pen.p * (pen.n - 1.5) + 10,
             (mark.empty() ? "" : mark + " ") +
                 "qa=" + DisplayNumber(qa, "##" + DecimalPattern(shown.secondDecimals)));
  s.SetTextColor(kJudgeBlack);
  pen.Note(notes.reaction, color);
  pen.Note(notes.bearing, color);
}

}  // namespace

ResultPanelSize DrawResultSummary(Canvas& s, const CDocument* doc, const ResultPanelFrame& f) {
  s.Clear();
  if (!doc) return {};
  for (int i = 0; i <= 4; ++i)
    if (doc->bInpSt(i) == 0) return {};

  const bool mixed = IsMixed(doc->Wall());
  const int cases = std::max<int>(0, doc->nCase());
  s.SetFontName("ＭＳ ゴシック");
  s.SetFontSize(180);
  s.SetFontBold(false);
  s.SetLineSpacing(120);
  const double h = s.TextHeight("0");
  const PanelLayout l = FitResultPanel(s, *doc, f, h);

  SetPanelSpace(s, l.W, l.H);
  s.SetTextColor(kJudgeBlack);
  SummaryPen pen{s, *doc, l.a, s.TextWidth("00"), l.p};

  if (mixed) {
    pen.Bold(10, "上部擁壁");
    pen.n = 1;
    for (int j = 0; j < cases; ++j) {
      pen.CaseLabel(j);
      pen.FixedAngles(0, j);
      auto r0 = doc->AntRes(0, j);
      const bool lifted = WallLifted(r0->SgmV);
      pen.Judged(
          pen.a + pen.w, pen.n,
          Verdicted(lifted ? LiftedLine() : ThrustLine(r0->Xd, r0->Xh),
                    DecideCheck(*doc, 0, j, *r0, ResultCheck::kThrustLine).Passes(), kJudgeBlack));
      pen.n += 1;
      pen.CaseReasonLines(UpperWallReason(*doc, j));
    }
    pen.Bold(10, "下部擁壁");
    pen.n += 1;
  }

  for (int j = 0; j < cases; ++j) {
    auto r = doc->AntRes(GroundPart(doc->Wall()), j);
    auto kc = doc->pCase(j);
    const CaseNotes notes = NotesOf(*doc, j, *r);
    pen.CaseLabel(j);
    pen.FixedAngles(GroundPart(doc->Wall()), j);
    pen.CaseReasonLines(CaseReason(*doc, GroundPart(doc->Wall()), j));
    DrawOverturning(pen, *r, kc ? kc->Ea : 0, notes);
    if (doc->ChkSlide == 1) DrawSliding(pen, *r, notes);
    DrawReaction(pen, *r, kc.get(), notes);
  }
  return {l.W, std::min(l.H, 32767.0)};
}

}  // namespace norva
