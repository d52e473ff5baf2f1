#pragma once
// The earth-pressure section of the stability chapter, written once per wall
// part: the surcharge tables of the reported load cases, one method section
// and one section per reported case. Which method and case writers are used
// follows what the run did for the part (EpRecord::chosen): its mechanism,
// the lower wall of a mixed wall having writers of its own, and the road
// guideline its own form of the cut-ground method.
#include <cstdint>
#include <functional>
#include <string>

#include "document/ant_res.h"
#include "document/outline.h"

namespace norva {

class CDocument;
class PrnFile;
struct ChapterInput;

// What the run chose for the earth pressure of a wall part (0; 1 the lower
// wall of a mixed wall), as the records of its cases keep it: the first case
// it reached; where it reached none, what the calculation chooses for the
// part (EpChoiceOf).
EpChoice PartEpChoice(const CDocument& doc, int16_t part);
// The same for case i: its record's; the part's where the run did not reach
// the case.
EpChoice CaseEpChoice(const CDocument& doc, int16_t part, int32_t i);
// Where the back ground meets a wall part, as the records of its cases keep
// it (the first case reached); where the run reached none, the calculation's
// GroundReachOf on the outline `wall` (the report's, the run's own).
GroundReach PartGroundReach(const CDocument& doc, const KutaiOutline& wall, int16_t part);

// The kinds of earth-pressure section.
enum class DoatsuSection {
  kMixedLowerEmbankment,  // lower wall of a mixed wall, embankment back ground
  kMixedLowerCut,         // lower wall of a mixed wall, cut back ground
  kCoulomb,               // Coulomb formula (every other wall part)
  kWedgeEmbankment,       // trial wedge, embankment back ground
  kWedgeCutRoad,          // trial wedge, cut, road-earthworks guideline
  kWedgeLargeBlock,       // trial wedge, cut, the large-block blend
  kWedgeCut,              // trial wedge, cut, any other guideline
};
inline constexpr int kDoatsuSectionCount = 7;

DoatsuSection DoatsuSectionOf(const CDocument& doc, int16_t part);

// The method and per-case writers of one kind of section. An empty writer
// writes nothing: the cut-ground and lower-wall kinds are filled by their
// own chapters when they register.
struct DoatsuSectionWriters {
  std::function<void(PrnFile& f, const CDocument& doc, const std::string& folder)> method;
  std::function<void(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder)>
      perCase;
};
DoatsuSectionWriters& DoatsuWriters(DoatsuSection kind);

// The whole earth-pressure section of wall part in.part for the reported
// cases in.cases (the PrnDoatsu slot).
void PrnDoatsu(PrnFile& f, const CDocument& doc, const ChapterInput& in);

// The table of the surcharges acting in load case i (the document considers
// the load and the case applies it, Considered and Acts, as the calculation
// tests). Nothing when none acts. headingWritten: the "上載荷重" heading is
// written before the first table of a PrnDoatsu call only.
void PrnJyousai(PrnFile& f, const CDocument& doc, int32_t i, bool& headingWritten);

}  // namespace norva
