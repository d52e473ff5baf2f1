#pragma once
// Results on show must belong to the inputs on show. MarkResultsCurrent marks
// the stability results present (bInpSt(4)) and remembers the inputs they
// were computed from (CalculationInputBytes: a title, a load case's name, a
// state flag or a drawing setting is no such input). DropStaleResults, when the
// inputs differ from those, marks the stability and member results absent;
// true when it dropped them (the caller then clears what shows them). A
// document never marked current has nothing to drop.

namespace norva {

class CDocument;

void MarkResultsCurrent(CDocument& doc);
bool DropStaleResults(CDocument& doc);

}  // namespace norva
