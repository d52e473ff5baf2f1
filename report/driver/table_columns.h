#pragma once
// One count of decimals for each column of a table: a checker reads a column
// as one quantity of one precision, so every number of a column prints with
// the most decimals any of its cells prints (its sum row too), the others
// padded with zeros as far as each number's value has them (a number rounded
// to fewer keeps its own: the column stays mixed rather than show a digit
// the number does not have). A padded number keeps its value, so every
// formula that reads a cell still gives what it gave.
//
// Works on a table's lines as filled (report markup, UTF-8), between its
// "<TABLE" and "</TABLE>" lines: PrnFile holds them until the table closes.
// A number cell is a "<TD …>" of one column (no ECOL other than its SCOL)
// whose text outside tags and entities holds exactly one number with a
// decimal point ("  96.60", "e= 0.407", "&lt; qa= 183.34"); a cell of a
// formula (two numbers or more), of words, "－" or "-----" is left as it is,
// and so is a whole number. A column a table names as kept (its rows each a
// quantity of its own, as a list of a wall's parameters) keeps each cell's
// own decimals. A column whose padded numbers would no longer fit its width
// (COLWIDTH, in CP932 bytes with a blank beside them) is widened, split off
// from a group of columns first.
#include <set>
#include <string>
#include <vector>

#include "document/report_format.h"

namespace norva {

// The decimals of the number a cell's text prints, or -1 where the text is
// no number cell (above).
int CellNumberDecimals(const std::string& cellText);

// The lines of one table, each a whole line as written (its last without
// the line end a template may leave open), with the columns in `kept` left
// as they stand.
// `fields`: the number fields of each line as filled (FilledLine), which
// say how many decimals each number is true to (FieldTrueDecimals, asked of
// a number its column would pad alone); a number is never padded past them.
void AlignTableColumns(std::vector<std::string>& lines,
                       const std::vector<std::vector<FilledField>>& fields,
                       const std::set<int>& kept);

// The decimals of a column as the table prints it: the most of its cells'
// own (CellNumberDecimals of each printed text), -1 for none.
int ColumnDecimals(const std::vector<std::string>& cellTexts);

}  // namespace norva
