#pragma once
// The quantity table's rows (CalcSuryou's rows of calc/member/suryou.h, held
// by the screen that shows them) as the table edits them, and the two files
// made from them: the CSV export and the markup "suryou.prn"
// (report/members/suryou_prn.h) that the renderer previews.
#include <string>
#include <vector>

#include "calc/member/suryou.h"
#include "report/driver/renderer_interface.h"
#include "report/members/suryou_prn.h"

namespace norva {

// Appends a row of four empty fields. False when the table is full.
bool AddQuantityRow(std::vector<SuryouRec>& rows);
// Removes row `index` (0-based); the rows below move up. False when there is
// no such row.
bool DeleteQuantityRow(std::vector<SuryouRec>& rows, int index);
// Field 0 item, 1 unit, 2 quantity, 3 remark of row `index`; other fields
// and rows are ignored.
void SetQuantityField(std::vector<SuryouRec>& rows, int index, int field, const std::string& text);

// The CSV file: one line per row, the four fields each in double quotes
// (an inner quote doubled, so the file reads back as written), separated by
// commas, CR LF; CP932 bytes; no caption line. No rows: no bytes.
std::string QuantityCsvBytes(const std::vector<SuryouRec>& rows);

// The preview: writes the markup to env.workDir + "/suryou.prn" and hands it
// to env.renderer in mode 1 with env.styleDir + "/style.dat" and the work
// folder; returns when the preview closes. True when the renderer ran; a
// file that cannot be written or a renderer that cannot be used gives one
// message (through MessageSink()) naming it, and false.
bool PreviewQuantityTable(const ReportEnv& env, const std::vector<SuryouRec>& rows);

}  // namespace norva
