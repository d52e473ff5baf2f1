#pragma once
// The toe-slab chapter (つま先版の断面計算): the slab's weight, buoyancy, front
// soil and uplift once, then four per-case items over the cases ticked for
// the chapter (ChapterInput::cases), each item over every case before the
// next starts, and the summary table.
//
// Lengths are the ones the toe-slab check used: the slab runs from the toe
// to the section under the front face (the front foot less the record's
// SecX), the base from the toe to the heel. Each case takes the state
// (normal or seismic) its check took (RunState).
#include <cstdint>
#include <optional>
#include <string>

#include "document/outline.h"

namespace norva {

class CDocument;
class PrnFile;
struct ChapterInput;

// The whole chapter. Figures go to <in.folder>/底版面積.svg,
// 底版浮力<state>.svg and 底版前面土<state 00><kind 00>.svg. Throws ReportError
// when a figure cannot be saved.
void PrnFot(PrnFile& f, const CDocument& doc, const ChapterInput& in);

// Per-case items. Each writes its heading while flag is 0 and then sets it;
// a case without a record (or, for the other loads, without loads on the
// slab) writes nothing. A case whose check had no ground reaction, or formed
// no forces, has the reaction, force and stress items say why in one line
// instead (the case's force sums not formed, the resultant outside the base,
// a load on the slab not formed).
void PrnFotHanryoku(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
void PrnFotHanryoku(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i,
                    int16_t& flag);
void PrnFotNiniLoad(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag);
void PrnFotForceSum(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag);
void PrnFotForceSum(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i,
                    int16_t& flag);
void PrnFotStress(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag);
void PrnFotStress(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i,
                  int16_t& flag);

// Why the toe-slab check of case i formed no section forces, as the
// reaction, force and stress items begin the line they print instead: the
// case's force sums not formed, the resultant outside the base, no reaction
// under the slab, a load on the slab not formed. Empty for forces it formed,
// or a case without a record.
std::optional<std::string> FotSlabNotCalculated(const CDocument& doc, const KutaiOutline& p,
                                                int32_t i);

// The decimals e of load case i prints with on the toe slab's line of the
// reaction's width 3(B/2 - e), 3(B/2 - |e|) or 3(B/2 + |e|) by that line's
// own rule; 3 where it prints none (no toe-slab check, the springs' line,
// no reaction).
int ToeSlabEccentricityDecimals(const CDocument& doc, int32_t i);

// Puts PrnFot and PrnTokki into the report's writer registry, and the case's
// decision of the decimals of e (CaseEccentricityDecimals), which knows every
// page that prints e: these two chapters print it last.
void RegisterFotTokWriters();

}  // namespace norva
