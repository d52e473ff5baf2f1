// Prints one line of digests for each wall it takes the whole way a user
// takes it: the file read (its messages), the input checks, the calculation
// (the water level search first where the wall asks for it, then every case
// and the member checks, with every message shown), the stored results, the
// report of every chapter and case (its markup and its pictures), the sheet
// on paper and in SXF units, and the document as saved. Two builds that
// print the same lines keep every number, message, picture and byte.
//
//   norva_wall_digest [--dump DIR] [--random N [--seed S]] FILE.nrv...
//   norva_wall_digest --compare-shortcuts [--random N [--seed S]] FILE.nrv...
//   norva_wall_digest --time R [--random N [--seed S]] [--only NAMES] FILE.nrv...
//   norva_wall_digest [--compare-shortcuts | --time R] --searching N [--seed S] FILE.nrv...
//   norva_wall_digest ... --searching N [--keyed] [--two-frictions] ...
//   norva_wall_digest ... (--random N | --searching N) --cohesive ...
//
// Random walls start from the samples in examples/ and draw their sizes,
// water, checks, guideline, back ground, earth-pressure method and seismic
// cases. --dump writes each wall's report markup (UTF-8) and messages to DIR
// for reading the changes, and each random wall's file, to open it again. --compare-shortcuts
// calculates each wall twice, with the quiet runs' shortcuts of the second slip plane and with its
// whole search at every trial level, and prints each wall whose stored numbers, water-level samples
// or messages differ (exit status 1 where any does).
// --time prints for each wall the least of R calculations (the water level
// search and the run) with the second slip plane, without it, and with the
// plane's whole search at every quiet level, then the wall's floor: the run
// without the plane and the plane's searches its stored digits need (the
// search each case prints, and the whole search at each quiet level where
// the plane governs; bench/plane_switch.h), all in seconds of processor
// time and taken in turn, R rounds of the four, and the wall's
// earth-pressure method, key and cohesion (KindOf).
// --only NAME,NAME... runs those walls alone (a random wall by its name,
// r00042). --searching N draws random walls as --random does (the same names
// for the same walls) and keeps those that search the water level, until N
// of them pass the input checks; the ones the checks refuse are kept and
// counted apart, and the draw is said at the end (on stderr beside the
// digest's lines); with --keyed it keeps keyed walls alone. --two-frictions
// draws a keyed random wall's φ of the ground before its key and φB of its
// base apart (the stream draws the same walls, under the same names);
// --cohesive draws in the same way each random wall's backfill cohesion c,
// normal and seismic, and c′ between it and a cut face, each from 0 to
// 20 kN/m², and --time marks a wall whose wedges read one "cohesive".
// Run by hand; not a test.
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/plane_switch.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/services.h"
#include "document/temp_files.h"
#include "document/wall_rules.h"
#include "drawing/base/report_picture.h"
#include "drawing/sheet/sheet_run.h"
#include "drawing/sheet/sheet_target.h"
#include "fuzz/document_pipeline.h"
#include "report/driver/prn_file.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "text/cp932.h"
#include "text/vb_text_io.h"

namespace norva::digest {
namespace {

struct Hash {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void Add(const std::string& s) {
    Add(s.data(), s.size());
    Add("\x1f", 1);
  }
  void Add(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g;", v);
    Add(buf, std::strlen(buf));
  }
  std::string Hex() const {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
  }
};

// Every message shown, in order, answered Ok (Yes where asked).
class RecordingSink final : public IMessageSink {
 public:
  RecordingSink() : before_(&MessageSink()) { SetMessageSink(this); }
  ~RecordingSink() override { SetMessageSink(before_); }
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon,
                 MsgButtons buttons) override {
    log += text + "\n--\n";
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::Ok;
  }
  std::string log;

 private:
  IMessageSink* before_;
};

class RecordingTarget final : public ISheetTarget {
 public:
  explicit RecordingTarget(bool sxf) : sxf_(sxf) {}
  double UnitsPerMm() const override { return sxf_ ? 1.0 : 56.7; }
  bool YDown() const override { return !sxf_; }
  double ChainMergeDistance(SheetChain::Kind) const override { return 0.01; }
  bool Open(SheetRun& run, const CDocument&) override {
    run.SkzOrgX = 0;
    run.SkzOrgY = sxf_ ? 0 : run.SkzPaperH * 56.7;
    h.Add("open");
    return true;
  }
  void Finish(SheetRun&, const CDocument&) override { h.Add("finish"); }
  void SetCurrentX(double x) override { h.Add(x); }
  void SetCurrentY(double y) override { h.Add(y); }
  void Text(const std::string& t) override { h.Add(t); }
  void DrawLine(double x1, double y1, double x2, double y2) override {
    for (double v : {x1, y1, x2, y2}) h.Add(v);
  }
  void DrawPolyLine(const std::vector<double>& xs, const std::vector<double>& ys) override {
    for (double v : xs) h.Add(v);
    for (double v : ys) h.Add(v);
  }
  void SetFontSizeMm(double mm) override { h.Add(mm); }
  double TextWidth(const std::string& t) const override {
    return static_cast<double>(t.size()) * 2.0 * UnitsPerMm();
  }
  double TextHeight(const std::string&) const override { return 4.0 * UnitsPerMm(); }
  void SetTextAlign(int a) override { h.Add(a); }
  void SetTextAngle(double d) override { h.Add(d); }
  void DrawChain(const SheetChain& c) override {
    for (double v : c.xs) h.Add(v);
    for (double v : c.ys) h.Add(v);
    for (double v : {c.pos, c.refX, c.refY, c.angle}) h.Add(v);
    for (const std::string& t : c.texts) h.Add(t);
  }
  void SetPenStyle(int s) override { h.Add(s); }
  void SetFukugo(const std::string& n) override { h.Add(n); }
  void SetCurLineAttrib(int a, int b, int c, int d) override {
    for (int v : {a, b, c, d}) h.Add(v);
  }
  void SetCurFontAttrib(int a, int b, int c, double d, double e, int f) override {
    for (double v : {double(a), double(b), double(c), d, e, double(f)}) h.Add(v);
  }
  void SetFukugoLocate(int l, const std::string& n, double x, double y, double a, double rx,
                       double ry) override {
    h.Add(n);
    for (double v : {double(l), x, y, a, rx, ry}) h.Add(v);
  }
  Hash h;

 private:
  bool sxf_;
};

void AddThrust(Hash& h, const EpThrust& t) {
  for (double v : {t.Pa, t.Pah, t.Pav, t.Pax, t.Pay}) h.Add(v);
}

void AddWedge(Hash& h, const std::shared_ptr<CKusabiRes>& w) {
  if (!w) return h.Add("-");
  const auto packed = w->Pack();
  h.Add(packed.data(), packed.size());
  h.Add(w->seismicCoefficient);
}

// The numbers the run stored for every part and case, and the water level
// search's samples.
std::string ResultsDigest(const CDocument& doc) {
  Hash h;
  for (int part = 0; part < 2; ++part) {
    for (int c = 0; c < doc.nCase(); ++c) {
      const std::shared_ptr<CAntRes> r = doc.AntRes(part, c);
      if (!r) {
        h.Add("none");
        continue;
      }
      // The keyed base's three numbers: the loads on the stretches of the
      // effective width, or the reaction at the toe, the key and the heel.
      const KeyedBaseRecord& k = r->KeyedBase;
      const bool road = BearsOnEffectiveWidth(doc.Guide());
      const double kb[] = {road ? k.v1 : k.qToe, road ? k.v2 : k.qKey, road ? k.v3 : k.qHeel};
      AddThrust(h, r->FaceThrust());
      AddThrust(h, r->GoverningThrust());
      h.Add(r->Ep.reason);
      h.Add(r->springReason);
      h.Add(r->SecondPlane.why);
      h.Add(r->Governing() == CaseMechanism::kSecondPlane ? 1.0 : 0.0);
      h.Add(r->SecondPlane.FsPlane);
      h.Add(r->SecondPlane.FsFace);
      h.Add(r->SecondPlane.psiRad);
      for (double v :
           {r->Ep.Ka,    r->Ep.D1,    r->Ep.Qd, r->Ep.Qw,        r->Pwf,          r->Pwb,
            r->FuryokuV, r->YouatsuV, r->SgmV,  r->SgmH,         r->SgmMr,        r->SgmMo,
            r->Breadth,  r->Fm,       r->Fma,   r->Xh,           r->Xd,           r->Ha,
            r->D,        r->E,        r->Ea,    r->Qmax,         r->Qmin,         r->Kv,
            r->Ks,       r->Kt,       r->dx,    r->dy,           r->l1,           r->l2,
            r->thet,     r->Qt,       r->Qv,    r->Qh,           r->qtu,          r->qtl,
            r->Fs,       r->Fsa,      r->Hu,    kb[0],           kb[1],           kb[2],
            r->fB,       r->Fba,      r->Qu,    r->Qa,           r->Eta,          r->Alpha,
            r->Beta,     r->Kappa,    r->Q,     r->ThrustLine.d, r->ThrustLine.V, r->SijiOmg})
        h.Add(v);
      for (int k = 0; k < 2; ++k) AddWedge(h, r->Kusabi(k));
      AddWedge(h, r->SecondPlane.wedge);
    }
  }
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CWlvlCalc> w = doc.WlvlRes(i);
    if (!w) continue;
    for (int32_t k = 0; k < w->Count(); ++k) {
      h.Add(w->Wlvl(k));
      h.Add(w->Fs(k));
    }
  }
  for (int st = 0; st < 2; ++st) {
    h.Add(doc.WatFH(st));
    h.Add(doc.WatBH(st));
  }
  return h.Hex();
}

struct Digest {
  std::string read, input, messages, results, markup, pictures, paper, sxf, saved;
  std::string markupText, messageText;
};

void RunReport(const CDocument& doc, const std::string& programDir, Digest& d) {
  const std::string folder = PrivateWorkFolder();
  const pipeline::PrintedReport printed = pipeline::PrintReport(doc, programDir, folder);
  if (!printed.stopped.empty()) d.messageText += "report stopped: " + printed.stopped + "\n";
  std::string markup = Cp932ToUtf8(printed.markup);
  // The folders differ between checkouts and runs; what they hold does not.
  for (const auto& [path, name] : {std::pair{folder, "WORK"}, std::pair{programDir, "PROGRAM"}})
    for (size_t at; (at = markup.find(path)) != std::string::npos;)
      markup.replace(at, path.size(), name);
  Hash m;
  m.Add(markup);
  d.markup = m.Hex();
  d.markupText = markup;
  Hash p;
  for (const RecordingPictureSaver::Saved& s : printed.pictures) {
    std::string path = s.path;
    if (path.rfind(folder, 0) == 0) path = path.substr(folder.size());
    p.Add(path);
    for (double v : {s.widthTwips, s.heightTwips, s.scaleWidth, s.scaleHeight}) p.Add(v);
    for (const CanvasOp& op : s.ops) {
      p.Add(static_cast<double>(op.kind));
      for (const CanvasPoint& q : op.points) {
        p.Add(q.x);
        p.Add(q.y);
      }
      for (double v : {op.rx, op.ry, op.a1, op.a2}) p.Add(v);
      p.Add(op.text);
    }
  }
  d.pictures = p.Hex();
}

void RunSheet(const CDocument& doc, Digest& d) {
  for (int16_t mode : {0, 1}) {
    RecordingTarget target(mode == 1);
    try {
      SkzOutput(mode, doc, target);
    } catch (const std::exception& e) {
      target.h.Add(std::string("refused ") + e.what());
    }
    (mode == 0 ? d.paper : d.sxf) = target.h.Hex();
  }
}

// The whole calculation, its messages into sink.
void Calculate(CDocument& doc, RecordingSink& sink) {
  try {
    RunCalculation(doc);
    RunMemberChecks(doc);
  } catch (const std::exception& e) {
    sink.log += std::string("calculation failed: ") + e.what() + "\n";
  }
}

// Whether every input screen of the wall is complete (the calculation runs).
bool InputComplete(CDocument& doc) {
  bool complete = true;
  for (int i = 0; i < 4; ++i) {
    DataState(doc, i);
    complete = complete && doc.bInpSt(i) != 0;
  }
  return complete;
}

Digest Run(CDocument& doc, const std::string& readLog, const std::string& programDir) {
  Digest d;
  Hash r;
  r.Add(readLog);
  d.read = r.Hex();
  d.messageText = readLog;
  RecordingSink sink;
  Hash in;
  bool complete = true;
  for (int i = 0; i < 4; ++i) {
    DataState(doc, i);
    const bool ok = doc.bInpSt(i) != 0;
    complete = complete && ok;
    in.Add(ok ? "ok" : "no");
    for (const InputProblem& p : InputProblems(doc, i)) in.Add(p.text);
  }
  d.input = in.Hex();
  if (complete) Calculate(doc, sink);
  Hash msg;
  msg.Add(sink.log);
  d.messages = msg.Hex();
  d.messageText += sink.log;
  d.results = ResultsDigest(doc);
  {
    RecordingSink quiet;
    RunReport(doc, programDir, d);
    RunSheet(doc, d);
  }
  Hash s;
  try {
    s.Add(DocumentFileBytes(doc));
  } catch (const std::exception& e) {
    s.Add(std::string("unsaved ") + e.what());
  }
  d.saved = s.Hex();
  return d;
}

const auto& kSamples = pipeline::kSampleDesigns;

void Print(const std::string& name, const Digest& d, const std::string& dump) {
  std::cout << name << " read=" << d.read << " input=" << d.input << " messages=" << d.messages
            << " results=" << d.results << " markup=" << d.markup << " pictures=" << d.pictures
            << " paper=" << d.paper << " sxf=" << d.sxf << " saved=" << d.saved << "\n";
  if (dump.empty()) return;
  std::string file = name;
  for (char& c : file)
    if (c == '/') c = '_';
  std::ofstream(dump + "/" + file + ".markup.txt", std::ios::binary) << d.markupText;
  std::ofstream(dump + "/" + file + ".messages.txt", std::ios::binary) << d.messageText;
}

}  // namespace
}  // namespace norva::digest

namespace norva::digest {
namespace {

// A wall to run: a file, or a random wall as the bytes of its file, read
// back as the program opens it (readLog: the reader's messages), or where it
// cannot be saved the randomized document itself (readLog says why).
struct Wall {
  std::string name, path, bytes, readLog;
  std::shared_ptr<CDocument> unsaved;
};

// A fresh document of the wall; readLog gets the reader's messages (of a
// random wall, those it had when it was made).
std::unique_ptr<CDocument> Open(const Wall& w, std::string& readLog) {
  auto doc = std::make_unique<CDocument>();
  RecordingSink sink;
  if (!w.path.empty()) {
    doc->FileName = w.path;
    if (!DataFileRead(*doc)) sink.log += "unread\n";
    readLog = sink.log;
  } else {
    DataFileReadBytes(*doc, w.bytes);
    readLog = w.readLog;
  }
  return doc;
}

// How the random walls are drawn beyond the stream's own draw: keyed walls
// alone (of those that search), a keyed wall's φ of the ground before the
// key and φB of its base behind it drawn apart, and the backfill's
// cohesions drawn.
struct DrawKind {
  bool keyedOnly = false;
  bool twoFrictions = false;
  bool cohesive = false;
};

// Values drawn for wall k from a generator of the wall's own (one for each
// `what`), so that the stream draws the same walls: each between lo and hi,
// to a tenth.
class OwnDraw {
 public:
  OwnDraw(int k, unsigned what) : own_(static_cast<unsigned>(k) * 2654435761u + what) {}
  double operator()(double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(own_) * 10) / 10;
  }

 private:
  std::mt19937 own_;
};

// The ground's φ and the base's φB of keyed wall k drawn apart (degrees).
void DrawFrictions(int k, CDocument& doc) {
  if (!HasKey(doc)) return;
  OwnDraw degrees(k, 1);
  doc.SijiFai = degrees(20, 45);
  doc.Faib = degrees(15, 40);
}

// The backfill's cohesion c, normal and seismic, and c′ between it and a
// cut face, of wall k (kN/m², as a backfill of clayey soil may hold; the
// samples' are 0): the trial wedge reads them.
void DrawCohesion(int k, CDocument& doc) {
  OwnDraw kn(k, 2);
  doc.SetC(0, kn(0, 20));
  doc.SetC(1, kn(0, 20));
  doc.Cd = kn(0, 20);
}

// Whether the wedges of the wall part on the ground read a cohesion above 0
// (c′ where its back ground is a cut).
bool ReadsCohesion(const CDocument& doc, EpMechanism m) {
  if (m == EpMechanism::kCoulomb) return false;
  return doc.C(0) > 0 || (doc.bQuake != 0 && doc.C(1) > 0) ||
         (doc.Back() == BackGround::kCut && doc.Cd > 0);
}

// Random wall k of a stream of them.
Wall RandomWall(int k, std::mt19937& rng, const std::string& source, const DrawKind& kind) {
  Wall w;
  char name[32];
  std::snprintf(name, sizeof name, "r%05d", k);
  w.name = name;
  auto doc = std::make_shared<CDocument>();
  RecordingSink sink;
  doc->FileName = source + "/examples/" + kSamples[k % 8] + ".nrv";
  DataFileRead(*doc);
  pipeline::RandomizeDesign(*doc, rng, source);
  pipeline::PlainTexts(*doc);
  if (kind.twoFrictions) DrawFrictions(k, *doc);
  if (kind.cohesive) DrawCohesion(k, *doc);
  // The wall as a file holds it, read back as the program opens it.
  try {
    std::string bytes = DocumentFileBytes(*doc);
    sink.log.clear();
    CDocument reread;
    DataFileReadBytes(reread, bytes);
    w.bytes = std::move(bytes);
    w.readLog = sink.log;
  } catch (const std::exception& e) {
    w.bytes.clear();
    w.readLog = sink.log + "unsaved " + e.what();
    w.unsaved = doc;
  }
  return w;
}

// The stored numbers, water-level samples and messages of a wall's
// calculation, with the plane's shortcuts on or off.
std::string CalculationDigest(const Wall& w, bool shortcuts) {
  std::string readLog;
  const std::unique_ptr<CDocument> doc = Open(w, readLog);
  RecordingSink sink;
  if (!InputComplete(*doc)) return "incomplete";
  bench::SetPlaneShortcuts(shortcuts);
  Calculate(*doc, sink);
  bench::SetPlaneShortcuts(true);
  return ResultsDigest(*doc) + " " + sink.log;
}

// Whether the input checks let the wall calculate; searches: whether it
// searches its water level, and wallType its wall type.
bool Calculates(const Wall& w, bool& searches, std::string& wallType) {
  std::string readLog;
  const std::unique_ptr<CDocument> doc = Open(w, readLog);
  RecordingSink sink;
  searches = SearchesWaterLevel(*doc);
  wallType = WallTypeName(doc->Wall());
  return InputComplete(*doc);
}

// The random walls of the stream from wall `first` on that search their water level, drawn until
// `want` of them pass the input checks (those refused kept among them); what
// the draw took.
struct SearchDraw {
  int drawn = 0, refused = 0, unsaved = 0;
};
SearchDraw DrawSearching(int first, int want, std::mt19937& rng, const std::string& source,
                         const DrawKind& kind, std::vector<Wall>& walls) {
  SearchDraw s;
  for (int passed = 0; passed < want; ++s.drawn) {
    Wall w = RandomWall(first + s.drawn, rng, source, kind);
    std::string readLog;
    const std::shared_ptr<CDocument> doc =
        w.unsaved ? w.unsaved : std::shared_ptr<CDocument>(Open(w, readLog));
    if (!SearchesWaterLevel(*doc) || (kind.keyedOnly && !HasKey(*doc))) continue;
    if (w.unsaved) {
      ++s.unsaved;
      continue;
    }
    bool searches = false;
    std::string wallType;
    if (Calculates(w, searches, wallType)) {
      ++passed;
    } else {
      ++s.refused;
    }
    walls.push_back(std::move(w));
  }
  return s;
}

void SayDraw(std::ostream& out, int want, const SearchDraw& s) {
  out << want << " random walls that search the water level and pass the input checks, drawn from "
      << s.drawn << " (" << s.refused << " more that search refused by the input checks, "
      << s.unsaved << " that search and cannot be saved left out)\n";
}

// The processor time of this thread (seconds): on a machine shared with
// other work, what the calculation itself took.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One calculation of the wall (the water level search and the run), in
// seconds of processor time; with the plane's floor timed
// (bench::SetPlaneFloorTiming), the time of the plane's searches the digits
// need instead. 0 where the input checks refuse the wall.
double TimeOnce(const Wall& w, bool needed = false) {
  std::string readLog;
  const std::unique_ptr<CDocument> doc = Open(w, readLog);
  if (!InputComplete(*doc)) return 0;
  RecordingSink sink;
  bench::SetPlaneFloorTiming(needed);
  const double t0 = CpuSeconds();
  try {
    RunCalculation(*doc);
  } catch (const std::exception&) {
  }
  const double t = needed ? bench::NeededPlaneSeconds() : CpuSeconds() - t0;
  bench::SetPlaneFloorTiming(false);
  return t;
}

// The times --time prints of a wall (seconds), each the least of `repeats`:
// as shipped, without the second slip plane, with the plane's whole search
// at every quiet level, and the floor: the run without the plane and the
// plane's searches its stored digits need (TimeOnce's needed). The four are
// taken in turn, once each in every round, so that other work on the
// machine slows them alike.
struct WallTimes {
  double shipped = HUGE_VAL, without = HUGE_VAL, whole = HUGE_VAL, floor = HUGE_VAL;
};
WallTimes TimeWall(const Wall& w, int repeats) {
  WallTimes t;
  double needed = HUGE_VAL;
  for (int i = 0; i < repeats; ++i) {
    t.shipped = std::min(t.shipped, TimeOnce(w));
    bench::SetPlaneShortcuts(false);
    t.whole = std::min(t.whole, TimeOnce(w));
    bench::SetPlaneShortcuts(true);
    bench::SetSecondPlane(false);
    t.without = std::min(t.without, TimeOnce(w));
    bench::SetSecondPlane(true);
    needed = std::min(needed, TimeOnce(w, true));
  }
  t.floor = t.without + needed;
  return t;
}

// What the timings are read by: the earth pressure of the wall part that
// stands on the ground (a mixed wall's lower wall takes wedges), whether its
// base is keyed, and on two friction angles (φ of the ground before the key
// and φB of the base behind it), whether no case takes water, so that
// the water-level search works no level of its own, and whether its wedges
// read a cohesion (ReadsCohesion).
std::string KindOf(const Wall& w) {
  std::string readLog;
  const std::unique_ptr<CDocument> doc = Open(w, readLog);
  const EpMechanism m = EpChoiceOf(*doc, GroundPart(doc->Wall())).mechanism;
  std::string kind = m == EpMechanism::kCoulomb ? "coulomb" : "wedges";
  if (HasKey(*doc)) kind += doc->SijiFai != doc->Faib ? " keyed-two-frictions" : " keyed";
  bool dry = true;
  for (int32_t i = 0; i < doc->nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = doc->pCase(i);
    if (k && CaseTakesWater(*doc, *k)) dry = false;
  }
  if (dry) kind += " dry";
  if (ReadsCohesion(*doc, m)) kind += " cohesive";
  return kind;
}

}  // namespace
}  // namespace norva::digest

int main(int argc, char** argv) {
  using namespace norva;
  using namespace norva::digest;
  std::string dump;
  int random = 0, repeats = 0, searchers = 0;
  unsigned seed = 11;
  bool compare = false;
  DrawKind kind;
  std::string only;  // ",name,name," of the walls to run; empty: all
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--dump" && i + 1 < argc) {
      dump = argv[++i];
    } else if (a == "--random" && i + 1 < argc) {
      random = std::stoi(argv[++i]);
    } else if (a == "--searching" && i + 1 < argc) {
      searchers = std::stoi(argv[++i]);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::stoul(argv[++i]));
    } else if (a == "--keyed") {
      kind.keyedOnly = true;
    } else if (a == "--two-frictions") {
      kind.twoFrictions = true;
    } else if (a == "--cohesive") {
      kind.cohesive = true;
    } else if (a == "--compare-shortcuts") {
      compare = true;
    } else if (a == "--time" && i + 1 < argc) {
      repeats = std::stoi(argv[++i]);
    } else if (a == "--only" && i + 1 < argc) {
      only = "," + std::string(argv[++i]) + ",";
    } else {
      files.push_back(a);
    }
  }
  if (!dump.empty()) std::filesystem::create_directories(dump);
  const std::string source = NORVA_SOURCE_DIR;
  const std::string programDir = NORVA_BIN_DIR;
  std::vector<Wall> walls;
  for (const std::string& path : files) {
    const std::filesystem::path p(path);
    walls.push_back({.name = (p.parent_path().filename() / p.filename()).string(),
                     .path = path,
                     .bytes = {},
                     .readLog = {},
                     .unsaved = nullptr});
  }
  std::mt19937 rng(seed);
  for (int k = 0; k < random; ++k) walls.push_back(RandomWall(k, rng, source, kind));
  SearchDraw draw;
  if (searchers > 0) draw = DrawSearching(random, searchers, rng, source, kind, walls);
  int differ = 0, skipped = 0, refused = 0;
  size_t run = 0;                        // the walls --only leaves in
  std::map<std::string, int> searching;  // walls run that search the water level, by wall type
  for (const Wall& w : walls) {
    if (!only.empty() && only.find("," + w.name + ",") == std::string::npos) continue;
    ++run;
    if (!dump.empty() && !w.bytes.empty())
      std::ofstream(dump + "/" + w.name + ".nrv", std::ios::binary) << w.bytes;
    bool searches = false;
    std::string wallType;
    if (!w.unsaved && (compare || repeats > 0) && !Calculates(w, searches, wallType)) {
      // Refused by the input checks: nothing of the calculation to compare or time.
      ++refused;
      std::cout << w.name << " refused\n" << std::flush;
      continue;
    }
    if (searches && !w.unsaved) ++searching[wallType];
    if (w.unsaved) {
      // Run once as it stands: neither compared nor timed.
      if (compare || repeats > 0) {
        ++skipped;
      } else {
        Print(w.name, Run(*w.unsaved, w.readLog, programDir), dump);
      }
    } else if (compare) {
      const bool same = CalculationDigest(w, true) == CalculationDigest(w, false);
      if (!same) ++differ;
      std::cout << w.name << (same ? " same" : " DIFFERS") << "\n" << std::flush;
    } else if (repeats > 0) {
      const WallTimes t = TimeWall(w, repeats);
      std::printf("%s %.6f %.6f %.6f %.6f %s\n", w.name.c_str(), t.shipped, t.without, t.whole,
                  t.floor, KindOf(w).c_str());
      std::fflush(stdout);
    } else {
      std::string readLog;
      const std::unique_ptr<CDocument> doc = Open(w, readLog);
      Print(w.name, Run(*doc, readLog, programDir), dump);
    }
  }
  if (compare) {
    std::cout << differ << " of " << run - skipped - refused << " walls differ (" << refused
              << " refused by the input checks and " << skipped
              << " random walls that cannot be saved not compared)\n";
  }
  if (compare || repeats > 0) {
    std::cout << "walls run that search the water level:";
    for (const auto& [type, count] : searching) std::cout << " " << type << " " << count;
    std::cout << "\n";
  }
  if (repeats > 0) {
    std::cout << refused << " walls refused by the input checks and " << skipped
              << " random walls that cannot be saved not timed\n";
  }
  if (searchers > 0) SayDraw(compare || repeats > 0 ? std::cout : std::cerr, searchers, draw);
  return differ == 0 ? 0 : 1;
}
