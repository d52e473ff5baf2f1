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

// The CSV file: a caption line "項目","単位","数量","備考" (the table's own
// captions), then one line per row, the four fields each in double quotes
// (an inner quote doubled, so the file reads back as written), separated by
// commas, CR LF; CP932 bytes. No rows: the caption line alone. An item name
// goes without the blanks that space it out in the table (CsvItemName).
std::string QuantityCsvBytes(const std::vector<SuryouRec>& rows);

// An item name as a spreadsheet holds it: the blanks (" ", "　") that space
// its characters out on the table and the drawing ("型　枠", "基 礎 材") go,
// and so do blanks at either end; a blank beside a letter, digit or sign of
// ASCII stays ("PC 板", "L 型"). UTF-8 in and out.
std::string CsvItemName(const std::string& name);

// The preview: writes the markup to env.workDir + "/suryou.prn" and hands it
// to env.renderer in mode 1 with env.styleDir + "/style.dat" and the work
// folder; returns when the preview closes. True when the renderer ran; a
// file that cannot be written or a renderer that cannot be used gives one
// message (through MessageSink()) naming it, and false.
bool PreviewQuantityTable(const ReportEnv& env, const std::vector<SuryouRec>& rows);

}  // namespace norva
