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

namespace norva {

class CDocument;
class PrnFile;
struct ChapterInput;

void PrnTokki(PrnFile& f, const CDocument& doc, const ChapterInput& in);

}  // namespace norva
