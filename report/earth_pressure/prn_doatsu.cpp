/*
 * Writes the earth-pressure section of one wall part, choosing its form from what the run recorded
 * for that part and falling back to the calculation's own choice where no case was reached.
 * PrnDoatsu first asks PartGroundReach whether the back ground loads the part; if it does not,
 * NoEarthPressure writes a short section and nothing else follows. Otherwise the surcharge table
 * of each reported case comes first, then the method writer, then each case's writer followed by
 * its second-plane section. Writers come from a static table indexed by DoatsuSection, which other
 * chapters fill when they register.
 */
#include "report/earth_pressure/prn_doatsu.h"

#include <array>
#include <memory>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/surcharges.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/earth_pressure/prn_second_plane.h"

namespace norva {

namespace {

// The record of the first case of the part the run reached.
const EpRecord* ReachedRecord(const CDocument& doc, int16_t part) {
  // Scans cases in index order and stops at the first whose record holds a chosen method. The
  // result is nullptr when no case was reached, including when the document has zero cases.
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
    if (r && r->Ep.chosen) return &r->Ep;
  }
  return nullptr;
}

}  // namespace

EpChoice PartEpChoice(const CDocument& doc, int16_t part) {
  const EpRecord* e = ReachedRecord(doc, part);
  // With no reached case, the choice the calculation would make for the part stands in.
  return e ? *e->chosen : EpChoiceOf(doc, part);
}

EpChoice CaseEpChoice(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  // A case without a record, or one the run did not reach, takes the part's choice.
  return r && r->Ep.chosen ? *r->Ep.chosen : PartEpChoice(doc, part);
}

GroundReach PartGroundReach(const CDocument& doc, const KutaiOutline& wall, int16_t part) {
  const EpRecord* e = ReachedRecord(doc, part);
  // A reached record with no reach recorded falls back to GroundReachOf for case 0; later cases
  // are not searched for a reach.
  return e && e->reach ? *e->reach : GroundReachOf(doc, wall, part, 0);
}

DoatsuSection DoatsuSectionOf(const CDocument& doc, int16_t part) {
  const EpMechanism m = PartEpChoice(doc, part).mechanism;
  // On a mixed wall's lower wall, every mechanism other than kWedgeEmbankment maps to
  // kMixedLowerCut.
  if (IsLowerWall(doc.Wall(), part)) {
    return m == EpMechanism::kWedgeEmbankment ? DoatsuSection::kMixedLowerEmbankment
                                              : DoatsuSection::kMixedLowerCut;
  }
  switch (m) {
    case EpMechanism::kCoulomb:
      return DoatsuSection::kCoulomb;
    case EpMechanism::kWedgeEmbankment:
      return DoatsuSection::kWedgeEmbankment;
    case EpMechanism::kWedgeLargeBlock:
      return DoatsuSection::kWedgeLargeBlock;
    case EpMechanism::kWedgeCut:
      // The road guideline sets the same wedges out in its own form.
      return RoadCutWedge(doc.Guide()) ? DoatsuSection::kWedgeCutRoad : DoatsuSection::kWedgeCut;
  }
  // Reached only by a mechanism value outside the listed enumerators.
  return DoatsuSection::kWedgeCut;
}

DoatsuSectionWriters& DoatsuWriters(DoatsuSection kind) {
  // There is one default-constructed, empty writer pair per kind, indexed by the enum's value. The
  // returned reference lets a registering chapter fill its slot in place.
  static std::array<DoatsuSectionWriters, kDoatsuSectionCount> writers;
  return writers[static_cast<size_t>(kind)];
}

namespace {

// width is 0 where the surcharge defines no width member. snow switches the position format and
// the width cell.
struct ActingLoad {
  const char* name;
  double pos;
  double width;
  double load;
  bool snow;
};

// The surcharges acting in case i, in the order vehicle, residential land,
// crowd, snow.
std::vector<ActingLoad> ActingLoads(const CDocument& doc, int32_t i) {
  std::vector<ActingLoad> loads;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  // A missing case yields no loads, so PrnJyousai writes nothing for it.
  if (!k) return loads;
  for (const int16_t kind :
       {kSurchargeVehicle, kSurchargeResidential, kSurchargeCrowd, kSurchargeSnow}) {
    const Surcharge& s = SurchargeOf(kind);
    // A load is listed only when the document considers it and this case applies it.
    if (!Considered(doc.*s.docSwitch) || !Acts((*k).*s.caseSwitch)) continue;
    loads.push_back(
        {s.name, doc.*s.pos, s.width ? doc.*s.width : 0.0, doc.*s.load, kind == kSurchargeSnow});
  }
  return loads;
}

}  // namespace

void PrnJyousai(PrnFile& f, const CDocument& doc, int32_t i, bool& headingWritten) {
  const std::vector<ActingLoad> loads = ActingLoads(doc, i);
  // Returning here leaves headingWritten unchanged, so the next case that has loads still writes
  // the heading.
  if (loads.empty()) return;
  const int16_t n = static_cast<int16_t>(loads.size());
  const std::string& unit = kForceUnit;
  PrnBlockOpen(f);
  if (!headingWritten) {
    f.Empty();
    PrnHeading(f, doc, 2, "上載荷重");
    headingWritten = true;
  }
  PrnCaseHeading(f, doc, i, 3);
  PrnQuakeNote(f, doc, i);
  f.Empty();
  // The layout of the Coulomb formula's loads where the wall's (a mixed
  // wall's upper wall's) earth pressure took it, in every part's section.
  const bool coulomb = PartEpChoice(doc, 0).mechanism == EpMechanism::kCoulomb;
  if (coulomb) {
    // One header row plus one row per load; two loads give ROW=3 and data rows 1 to 2.
    f.Line("<TABLE ROW=##, COL=3>", {static_cast<int16_t>(n + 1)});
    f.Line("<COLWIDTH=14, SCOL=0, ECOL=0>");
    f.Line("<COLWIDTH=18, SCOL=1, ECOL=2>");
    f.Line("<HEADER>");
    f.Line("<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=2>");
    f.Line("<TD SROW=0, SCOL=0>名　　称</TD>");
    f.Line("<TD SROW=0, SCOL=1>載荷位置 (m)</TD>");
    f.Line("<TD SROW=0, SCOL=2>荷重強度 (@/m<sup>2</sup>)</TD>", {unit});
    f.Line("</HEADER>");
    f.Line("<LOOP>");
    f.Line("<TL=11, SROW=1, SCOL=0, EROW=##, ECOL=2>", {n});
  } else {
    f.Line("<TABLE ROW=##, COL=4>", {static_cast<int16_t>(n + 1)});
    f.Line("<COLWIDTH=14, SCOL=0, ECOL=2>");
    f.Line("<COLWIDTH=17, SCOL=3, ECOL=3>");
    f.Line("<HEADER>");
    f.Line("<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=3>");
    f.Line("<TD SROW=0, SCOL=0>名　　称</TD>");
    f.Line("<TD SROW=0, SCOL=1>載荷位置 (m)</TD>");
    f.Line("<TD SROW=0, SCOL=2>載 荷 幅 (m)</TD>");
    f.Line("<TD SROW=0, SCOL=3>荷重強度 (@/m<sup>2</sup>)</TD>", {unit});
    f.Line("</HEADER>");
    f.Line("<LOOP>");
    f.Line("<TL=11, SROW=1, SCOL=0, EROW=##, ECOL=3>", {n});
  }
  for (int16_t r = 1; r <= n; ++r) {
    const ActingLoad& l = loads[static_cast<size_t>(r - 1)];
    f.Line(std::string("<TD SROW=##, SCOL=0, HALIGN=LEFT> ") + l.name + "</TD>", {r});
    if (coulomb) {
      f.Line(l.snow ? "<TD SROW=##, SCOL=1>###.##</TD>" : "<TD SROW=##, SCOL=1>##.###</TD>",
             {r, l.pos});
      f.Line("<TD SROW=##, SCOL=2>###.##</TD>", {r, l.load});
    } else {
      f.Line("<TD SROW=##, SCOL=1>##.###</TD>", {r, l.pos});
      if (l.snow) {
        // Snow has no load width, so its cell shows a dash.
        f.Line("<TD SROW=##, SCOL=2>－</TD>", {r});
      } else {
        f.Line("<TD SROW=##, SCOL=2>##.###</TD>", {r, l.width});
      }
      f.Line("<TD SROW=##, SCOL=3>###.##</TD>", {r, l.load});
    }
  }
  f.Line("</LOOP>");
  f.Line("</TABLE>");
  PrnBlockClose(f);
}

namespace {

// A part the back ground does not load (the same for every case): the
// section says so, or gives the refusal of a ground below the base, instead
// of setting out a formula over a face the part does not have.
void NoEarthPressure(PrnFile& f, const CDocument& doc, int16_t part, GroundReach g,
                     const KutaiOutline& wall) {
  const std::string& unit = kForceUnit;
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "土　圧");
  // For a ground below the base, only the reason is written, with no P_A = 0 line.
  if (g == GroundReach::kBelowBase) {
    f.Line("@", {GroundBelowBaseReason(doc, wall)});
  } else {
    if (IsUpperWall(doc.Wall(), part)) {
      f.Line(
          "背面の地表面（擁壁底面から##.### m）が上部擁壁の背面下端（同##.### m）より高くないた"
          "め、上部擁壁に土圧は作用しない。",
          {BackGroundLevel(doc, wall), wall.At(OutlineRole::kBackFoot).Y});
    } else {
      f.Line("背面の地表面が擁壁の底面の高さにあるため、土圧は作用しない。");
    }
    f.Empty();
    f.Line("　　P<sub>A</sub> = 0.00 (@/m)", {unit});
  }
  PrnBlockClose(f);
}

}  // namespace

void PrnDoatsu(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  const int16_t part = in.part;
  // Where the back ground meets the part, as the run found it.
  const KutaiOutline& wall = in.outline;
  // Any reach other than kLoaded ends the section here, before any surcharge table is written.
  if (const GroundReach g = PartGroundReach(doc, wall, part); g != GroundReach::kLoaded) {
    return NoEarthPressure(f, doc, part, g, wall);
  }
  const std::vector<int32_t>& cases = in.cases;
  bool headingWritten = false;
  // The flag is shared across cases, so the heading precedes only the first table written.
  for (int32_t i : cases) PrnJyousai(f, doc, i, headingWritten);
  const DoatsuSectionWriters& w = DoatsuWriters(DoatsuSectionOf(doc, part));
  // An unregistered method writer is skipped silently.
  if (w.method) w.method(f, doc, folder);
  // Without a per-case writer, no second-plane sections are written either.
  if (!w.perCase) return;
  for (int32_t i : cases) {
    w.perCase(f, doc, i, folder);
    // Each case's second-plane section follows directly after that case's own section.
    PrnSecondPlane(f, doc, wall, part, i, folder);
  }
}

}  // namespace norva
