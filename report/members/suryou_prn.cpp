/*
 * Writes the quantity table as PrintUsing markup lines. The table has four columns and rows.size()
 * + 2 rows. A header holds the title and the column captions, and a loop region holds one row per
 * SuryouRec. Each call's value list fills the "##" and "@" fields of its pattern in order.
 */
#include "report/members/suryou_prn.h"

#include "document/report_format.h"
#include "text/markup_text.h"
#include "text/vb_text_io.h"

namespace norva {

void WriteSuryouPrn(VbTextWriter& out, const std::vector<SuryouRec>& rows) {
  const int count = static_cast<int>(rows.size());
  // Rows 0 and 1 are the title and the captions, and data starts at row 2. For example, 3 records
  // give ROW=5.
  PrintUsing(out, "<TABLE ROW=##, COL=4, HALIGN=CENTER>", {count + 2});
  PrintUsing(out, "<COLWIDTH=20, SCOL=0, ECOL=0>", {});
  PrintUsing(out, "<COLWIDTH= 6, SCOL=1, ECOL=1>", {});
  PrintUsing(out, "<COLWIDTH=12, SCOL=2, ECOL=2>", {});
  PrintUsing(out, "<COLWIDTH=20, SCOL=3, ECOL=3>", {});
  PrintUsing(out, "<HEADER>", {});
  PrintUsing(out, "<TL= 0, SROW=0, SCOL=0, EROW=0, ECOL=3>", {});
  PrintUsing(out, "<TL=11, SROW=1, SCOL=0, EROW=1, ECOL=3>", {});
  PrintUsing(out, "<TD SROW=0, SCOL=0, EROW=0, ECOL=3, HALIGN=CENTER>数 量 表</TD>", {});
  PrintUsing(out, "<TD SROW=1, SCOL=0>項　目</TD>", {});
  PrintUsing(out, "<TD SROW=1, SCOL=1>単位</TD>", {});
  PrintUsing(out, "<TD SROW=1, SCOL=2>数　量</TD>", {});
  PrintUsing(out, "<TD SROW=1, SCOL=3>備　考</TD>", {});
  PrintUsing(out, "</HEADER>", {});
  PrintUsing(out, "<LOOP>", {});
  // The border covers data rows 2 through count + 1, the last row index. With 3 records it runs
  // from 2 to 4.
  PrintUsing(out, "<TL=11, SROW=2, SCOL=0, EROW=##, ECOL=3>", {count + 1});
  for (size_t i = 0; i < rows.size(); ++i) {
    const SuryouRec& r = rows[i];
    // The data row index is the record index offset past the two header rows.
    const int row = static_cast<int>(i) + 2;
    PrintUsing(out, "<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {row, MarkupText(r.Koumoku)});
    PrintUsing(out, "<TD SROW=##, SCOL=1>@</TD>", {row, MarkupText(r.Tani)});
    PrintUsing(out, "<TD SROW=##, SCOL=2, HALIGN=RIGHT>@ </TD>", {row, MarkupText(r.Suryou)});
    PrintUsing(out, "<TD SROW=##, SCOL=3, HALIGN=LEFT> @</TD>", {row, MarkupText(r.Bikou)});
  }
  PrintUsing(out, "</LOOP>", {});
  PrintUsing(out, "</TABLE>", {});
}

}  // namespace norva
