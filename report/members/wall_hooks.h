#pragma once
// The opening items of a stem check section (prn_wall_body.cpp: headings,
// body weight, front soil), its earth pressure (prn_wall_doatsu.cpp) and the
// section dispatcher that runs the per-case items (prn_wall_hooks.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/earth_pressure/wedge_case.h"

namespace norva {

class CDocument;
class CKusabiRes;
class PrnFile;
struct WallCheckSection;

// Opens the section: its heading ("たて壁(Ⅰ－Ⅰ断面)の断面計算 (照査位置:…)", or the
// part and section headings of a mixed wall) and the body weight above it.
void PrnWallKutai(PrnFile& f, const CDocument& doc, const WallCheckSection& s,
                  const std::string& folder);

// The front soil above the section.
void PrnWallFrontSoil(PrnFile& f, const CDocument& doc, const WallCheckSection& s,
                      const std::string& folder);

// The earth pressure above the section, case k.
void PrnWallDoatsu(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                   const std::string& folder, int16_t& flag);

// Why the stem check formed no forces at section s in case k, as the lines
// of its force summary and stresses begin: the earth pressure above it was
// not worked out (the upper wall's on the lower wall of a mixed wall
// "上部擁壁の土圧が求まらないため", the case's the section takes its
// coefficient from "安定計算の土圧が求まらないため", or the section's own), or
// else a load above it could not be formed. Empty for a section whose forces
// were formed, or that the check has no record of.
std::optional<std::string> WallSectionNotCalculated(const CDocument& doc, const WallCheckSection& s,
                                                    int32_t k);

// The embankment wedge text above the section, case k: its constants, the
// graph and table of its trials, the slip angle of the maximum and Pa, the
// pressure the check took. Ends with the block open.
void PrnWallKusabiMori(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                       const std::string& folder, const CKusabiRes& w, double Pa);

// The large-block blend as a section's check took it (CSecDoatsuRes): d the
// heel's distance to the cut face, d1 the distance beyond which the natural
// ground has no effect, whether it blended the two wedges (else it took one
// of them alone) and the pressure Pa it adopted.
struct SectionBlend {
  double d = 0, d1 = 0;
  bool blended = false;
  double Pa = 0;
};

// The large-block wedge text above the section, case k: K0 the wedge of the
// wall taken as an embankment wall (with its trials), K1 the single plane
// through the heel along the cut face, b the blend the check took. Ends on
// the pressure the stem check adopts with a block open.
void PrnWallKusabiOogata(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                         const std::string& folder, const CKusabiRes& K0, const CKusabiRes& K1,
                         const SectionBlend& b);

// The cut-ground wedge text above the section, case k (guidelines other
// than the large-block one): K0 the wedge reaching the cut face, K1 the wedge
// inside the backfill (null when the document takes the cut face alone, or
// when the check found none); Pa the pressure the check adopted, which the
// text ends on; backfill whether the check took the backfill's wedge, its
// force the larger (CSecDoatsuRes::backfillGoverns); heel the two wedges on
// a cut face through the section's heel (CSecDoatsuRes::heelOther), of which
// K0 is one.
// carry: a cut face apart from the section's heel whose pressure carries
// the one with the face through that heel (CSecDoatsuRes::carry), set out
// after the wedges' own; null elsewhere.
void PrnWallKusabiKiri(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                       const std::string& folder, const CKusabiRes* K0, const CKusabiRes* K1,
                       double Pa, bool backfill, const HeelWedges& heel = {},
                       const HeelCarry* carry = nullptr);

// The wedge texts of the lower wall of a mixed wall, which carries the upper
// wall's thrust: embankment (one record) and cut ground (as
// PrnWallKusabiKiri, the plane on the cut face shown by Z). Pa: the pressure
// the check adopted; backfill and heel as PrnWallKusabiKiri's.
void PrnWallKusabiKongoMori(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                            const std::string& folder, const CKusabiRes& w, double Pa);
void PrnWallKusabiKongo(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                        const std::string& folder, const CKusabiRes* K0, const CKusabiRes* K1,
                        double Pa, bool backfill, const HeelWedges& heel = {},
                        const HeelCarry* carry = nullptr);

// The per-case items of the section, each item over every ticked case
// (`cases`, in case order) before the next item starts: earth pressure, water
// pressure (documents with water), wall-face reaction (where the guideline
// takes one), horizontal loads (not the lower wall of a mixed wall), other
// loads, force summary, stresses.
void PrnWallSection(PrnFile& f, const CDocument& doc, const WallCheckSection& s,
                    const std::string& folder, const std::vector<int32_t>& cases);

}  // namespace norva
