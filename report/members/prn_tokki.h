#pragma once
// The shear-key chapter (突起の断面計算): how the force on the key is found,
// per ticked case (ChapterInput::cases) the force and the root's shear
// and moment, then per case the bars, required steel, neutral axis and
// stresses, and the summary table.
//
// The sliding values the key force is made of (the keyed base and Hu) are
// the ones the key check kept with its force (CTokRes::slide): the sliding
// check's when it is made, otherwise worked out the same way (KeySlide). A
// key without steel or without effective depth has no stresses: they print
// "-----".

#include <cstdint>

#include "report/driver/case_sums.h"

namespace norva {

class CDocument;
class PrnFile;
struct ChapterInput;

void PrnTokki(PrnFile& f, const CDocument& doc, const ChapterInput& in);

// The decimals |e| of load case i prints with on the key's page of the
// loads (the key's lines under road earthworks, the width 3(B/2 - |e|) of a
// keyed base that bears over part of its width) by that page's own rule; 3
// where it prints none.
int KeyEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV and ΣH of load case i print with on that page by its own
// rule (2ΣV/x of a keyed base that bears over part of its width; ΣV two in
// the loads under road earthworks, ΣH as the share H_T = {…}･ΣH/H_k needs
// it); -1 where it prints none.
SumsNeed KeySumsNeed(const CDocument& doc, int32_t i);

}  // namespace norva
