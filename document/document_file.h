#pragma once
// The document file (extension "nrv"): a CP932 text of Print # / Input #
// records holding every input of a CDocument, its loads and its load cases.
// Results are never stored.
#include <cstdint>
#include <string>

namespace norva {

class CDocument;

// Program version 4.0.0, written into every file as
// Major + Minor / 100 + Revision / 10000.
inline constexpr int kProgramVersionMajor = 4;
inline constexpr int kProgramVersionMinor = 0;
inline constexpr int kProgramVersionRevision = 0;
double FileVersionNumber();

// Writes the document to wFileName, or to doc.FileName when wFileName is
// empty; with both empty returns false and shows nothing. The file is
// written beside the target under a temporary name and then renamed over it,
// so a failed save leaves an existing file exactly as it was. On failure the
// writer's error message goes to MessageSink() and the result is false.
// The document is not changed (file names are the caller's business).
bool DataFileWrite(const CDocument& doc, const std::string& wFileName);

// Reads the file named by doc.FileName. An empty name or no such file: false,
// no message, document untouched. The file is read into a fresh document,
// which replaces the inputs, loads and cases of doc only when the whole file
// was read; on any error the reader's message goes to MessageSink(), the
// result is false and doc is as it was. File names, Key and DataForm of doc
// are kept; bInpSt(4) and bInpSt(5) are false after a successful read.
// What the section derives from its dimensions (WallB, GrwN, MtwN2, WallH of
// leaning and mixed walls, and the leaning wall's MtwN1 from its front width,
// told where it shows another number) is worked out from them
// (SettleReadSection, unoffered_settings.h), not taken as stored, as the
// section screen shows it. The settings are read as saved, except where they
// cannot stand together, which is set to what the rule of the settings holds
// (SettleAndTell, unoffered_settings.h). A document the screens would not have let hold
// what it read (a value outside its box or beyond the wall, a screen stored complete that is not)
// is read as it stands, and one warning names each problem (ProblemsOfReadDocument, data_state.h)
// as one the calculation refuses; the input-state check keeps those screens not complete. A check
// section outside the wall is named in the same warning under
// kSectionsOutsideOnOpening: the calculation asks to delete it first. A
// case's divisor n of B/n, which no screen shows, is the standard one of its
// guideline, wall type and case (the rule of the settings). The same warning
// first says what was set; where the guideline refuses the wall type, it
// says the refusal first and what was set after the problems. Last, the
// input states of screens 0 to 3 (bInpSt) are worked out as a screen shown
// works them out (DataState).
bool DataFileRead(CDocument& doc);

// What the opening says before the check sections outside the wall.
inline constexpr const char* kSectionsOutsideOnOpening =
    "このファイルには壁の外の照査位置があります。計算するときに、削除して計算するかどうかを"
    "尋ねます。";

// The same reader on a path of the caller's choosing; doc's file names are
// left alone (a template read does not bind the document to the template).
// The settings are set as DataFileRead sets them, without a word.
bool DataFileReadFrom(CDocument& doc, const std::string& path);

// The same reader on the bytes of a file already in memory.
bool DataFileReadBytes(CDocument& doc, std::string cp932);

// The complete file text of the document as CP932 bytes with CR LF (what
// DataFileWrite puts on disk). Throws std::runtime_error when an embedded
// record reports a failure.
std::string DocumentFileBytes(const CDocument& doc);

// The inputs the calculation reads, in the same form: the file text without
// what no calculation reads (the title, the screens' state flags, the inputs
// of the seismic, ground and passive-pressure helper dialogs, the report
// switches and the drawing sheet's settings). Two documents giving the same
// bytes give the same results. Throws as DocumentFileBytes does.
std::string CalculationInputBytes(const CDocument& doc);

}  // namespace norva
