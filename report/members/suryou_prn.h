#pragma once
// The quantity table as markup: the file "suryou.prn" the quantity screen
// previews.
#include <vector>

#include "calc/member/suryou.h"

namespace norva {

class VbTextWriter;

// The quantity-table markup (PrintUsing lines, CP932, CR LF): a centred
// table of rows.size() + 2 rows, the title "数 量 表" and the column captions
// as its header, then one row per quantity row. "<", ">" and "&" in a field
// are written as entities, so the renderer prints them instead of reading
// them as tags.
void WriteSuryouPrn(VbTextWriter& out, const std::vector<SuryouRec>& rows);

}  // namespace norva
