/*
 * Writes the stability chapter for one wall part by calling the registry's section writers,
 * skipping any slot left empty. Method sections are written once, and per-case sections once per
 * reported case. An upper wall ends with its own list after overturning; any other part goes on to
 * the bearing group, sliding with its water-level pages, and the main list.
 */
#include "report/driver/prn_antei.h"

#include <memory>
#include <vector>

#include "document/document.h"
#include "document/load_case.h"
#include "document/wall_rules.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"

namespace norva {

namespace {

// True when some case exists and its water is not off; a null case pointer counts as without
// water.
bool AnyCaseWithWater(const CDocument& doc) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (k && k->Water() != OnOff::kOff) return true;
  }
  return false;
}

// Ground reaction and bearing capacity: the method text(s) by wall type,
// guideline and nQa, each followed by its per-case sections.
void PrnBearing(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  const std::vector<int32_t>& cases = in.cases;
  const ReportWriters& w = PrnWriters();
  // Writes the method text, then runs the per-case writer for each reported case in order, but
  // only if one is set.
  auto group = [&](auto&& method, const CaseWriter& perCase) {
    method();
    if (!perCase) return;
    for (int32_t i : cases) perCase(f, doc, i);
  };
  auto reaction = [&] {
    group(
        [&] {
          if (w.PrnJibanHanryoku) w.PrnJibanHanryoku(f, doc, folder);
        },
        w.PrnJibanHanryokuCase ? CaseWriter([&](PrnFile& pf, const CDocument& d, int32_t i) {
          w.PrnJibanHanryokuCase(pf, d, i, in);
        })
                               : CaseWriter{});
  };
  auto allowable = [&] {
    group(
        [&] {
          if (w.PrnSijiQa) w.PrnSijiQa(f, doc);
        },
        w.PrnSijiQaCase);
  };
  // A leaning wall under a road gets the leaning reaction group when the allowable value is
  // entered, else the allowable-bearing group; other walls are handled by the branches below.
  if (LeaningUnderRoad(doc.Wall(), doc.Guide())) {
    if (doc.Bearing() == BearingInput::kAllowableEntered) {
      group(
          [&] {
            if (w.PrnJibanHanryokuMotare) w.PrnJibanHanryokuMotare(f, doc, folder);
          },
          w.PrnJibanHanryokuMotareCase);
    } else {
      allowable();
    }
  } else if (doc.Bearing() == BearingInput::kAllowableEntered) {
    reaction();
  } else if (BearsOnEffectiveWidth(doc.Guide())) {
    allowable();
  } else if (JudgesBearingByFactor(doc.Guide())) {
    reaction();
    group(
        [&] {
          if (w.PrnSijiFs) w.PrnSijiFs(f, doc);
        },
        w.PrnSijiFsCase);
  } else {
    reaction();
  }
}

// Sliding and, after it, the water level of least sliding safety of every
// case with water (reported or not).
void PrnSliding(PrnFile& f, const CDocument& doc, const std::string& folder,
                const std::vector<int32_t>& cases) {
  const ReportWriters& w = PrnWriters();
  if (w.PrnSlide) w.PrnSlide(f, doc);
  if (w.PrnSlideCase) {
    for (int32_t i : cases) w.PrnSlideCase(f, doc, i, folder);
  }
  // Water-level pages are skipped if water is ignored, nWlvlAuto is 0, no case has water, or no
  // writer is set. They cover every case with water, reported or not.
  if (doc.Water() == WaterEffect::kIgnored || doc.nWlvlAuto == 0 || !AnyCaseWithWater(doc) ||
      !w.PrnWlvlAuto)
    return;
  bool notFirst = false;
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (!k || k->Water() == OnOff::kOff) continue;
    // notFirst is false only for the first case written.
    w.PrnWlvlAuto(f, doc, i, folder, notFirst);
    notFirst = true;
  }
}

}  // namespace

void PrnAntei(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const ReportWriters& w = PrnWriters();
  const std::string& folder = in.folder;
  const int16_t part = in.part;
  const std::vector<int32_t>& cases = in.cases;
  const bool upper = IsUpperWall(doc.Wall(), part);
  // Reset to 0 before each per-case loop, so each loop's writer starts from the same state.
  int16_t flag = 0;

  if (w.PrnKutai) w.PrnKutai(f, doc, in);
  if (w.PrnDoatsu) w.PrnDoatsu(f, doc, in);
  if (doc.Water() != WaterEffect::kIgnored && w.PrnSuiatsu) w.PrnSuiatsu(f, doc, in);
  if (doc.Water() == WaterEffect::kUplift && !upper && w.PrnYouatsu) w.PrnYouatsu(f, doc, in);

  if (!IsLowerWall(doc.Wall(), part) && w.PrnHorzLoad) {
    flag = 0;
    for (int32_t i : cases) w.PrnHorzLoad(f, doc, i, in, flag);
  }
  if (w.PrnNiniLoad) {
    flag = 0;
    for (int32_t i : cases) w.PrnNiniLoad(f, doc, i, part, flag);
  }
  if (ChecksLineOfThrust(doc, part) && w.PrnForceSumSiryokusen) {
    flag = 0;
    for (int32_t i : cases) w.PrnForceSumSiryokusen(f, doc, i, part, flag);
  }
  if (!upper && w.PrnForceSum) {
    flag = 0;
    for (int32_t i : cases) w.PrnForceSum(f, doc, i, in, flag);
  }
  if (w.PrnTentou) w.PrnTentou(f, doc, folder, part);
  if (w.PrnTentouCase) {
    for (int32_t i : cases) w.PrnTentouCase(f, doc, i, in);
  }
  // Only an upper wall stops here; bearing, sliding and the main list belong to the wall that
  // stands on the ground.
  if (upper) {
    if (w.PrnAnteiListUpper) w.PrnAnteiListUpper(f, doc);
    return;
  }
  PrnBearing(f, doc, in);
  if (doc.ChkSlide == 1) PrnSliding(f, doc, folder, cases);
  if (w.PrnAnteiList) w.PrnAnteiList(f, doc);
}

}  // namespace norva
