#pragma once
// The stability chapter of one wall part: a dispatcher over the section
// slots of the writer registry (report_writers.h lists them in order with
// the conditions under which each is written).
namespace norva {

class CDocument;
class PrnFile;
struct ChapterInput;

// in.part 0: the wall, or the upper wall of a mixed wall; 1: the lower wall
// of a mixed wall. The reported cases are in.cases (those ticked for the
// stability chapter). With no case ticked the method sections are written
// and the per-case sections are not.
void PrnAntei(PrnFile& f, const CDocument& doc, const ChapterInput& in);

}  // namespace norva
