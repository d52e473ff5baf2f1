#pragma once
// The registry of the report's chapter and section writers.
//
// The report driver (PrnOutExec, prn_out_exec.h) writes the chapters and the
// stability chapter driver (PrnAntei, prn_antei.h) writes that chapter's
// sections, each in a fixed order, by calling the slots below. The writers
// themselves live in the report areas that own them; an area fills its slots
// in a Register…() function of its own, called once from
// RegisterReportWriters() (report/register_writers.cpp: add one line
// there). Nobody else assigns a slot.
//
// An empty slot writes nothing. The report selection dialog keeps a chapter
// whose writer is empty disabled, so it cannot be chosen.
//
// Conventions for every writer (see prn_file.h for the helpers):
// - f is the open report file; every line goes through f.Line (PrintUsing).
// - doc is the document being reported; a writer prints the stored results
//   and never changes the document.
// - folder is the work folder, where figure files are written (full paths in
//   the "<IMG SRC=…>" lines). A shipped figure is copied with PrnCopyFigure;
//   a drawn one is drawn by the writer on a ReportPicture of its own size
//   (drawing/base/report_picture.h; the stability chapter's usual size is
//   kAnteiFigureWidth × kAnteiFigureHeight twips) and saved with
//   PrnSaveFigure.
// - part is the wall part: 0 the wall or the upper wall of a mixed wall, 1
//   the lower wall of a mixed wall.
// - i is the load case (0-based). Per-case writers are called for the cases
//   ticked in the chapter's case flags (ChapterInput::cases, which the driver
//   takes from the selection it is given) only, in case order, unless a slot
//   says otherwise.
// - flag: the first-time flag of a per-case group. The driver sets it to 0
//   before the group; the writer writes the group's heading and method text
//   when it finds 0 and then sets it to a non-zero value.
// - Errors: throw ReportError (prn_file.h) with a message naming the file;
//   the driver stops the report and shows it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/outline.h"
#include "report/driver/case_sums.h"
#include "report/driver/prn_antei.h"

namespace norva {

class CDocument;
class PrnFile;

// Picture size of the stability chapter's figures (twips): 75 mm wide and
// 1.1 times as high (the height in single precision).
inline constexpr double kAnteiFigureWidth = 4252.5;
inline constexpr double kAnteiFigureHeight = static_cast<double>(4252.5f * 1.1f);

// What the driver hands a chapter writer besides the file and the document
// (PrnWriteChapters fills it from the report selection; the stability chapter
// hands it on to the sections that report its cases).
struct ChapterInput {
  // The work folder.
  std::string folder{};
  // The wall part.
  int16_t part = 0;
  // The load cases ticked for the chapter that the document has, in case
  // order (PrnReportedCases); empty for a chapter without cases.
  std::vector<int32_t> cases{};
  // The design conditions print the allowable stresses
  // (JyoukenAllowableFlag of the selection).
  bool allowableStresses = false;
  // The wall's outline (MakeKutaiOutline mode 0): the driver builds it once
  // for the whole report.
  KutaiOutline outline{};
  // The line of thrust's outline (mode 1), built where a chapter takes it:
  // for a mixed wall and for a block wall checked by the line of thrust.
  KutaiOutline thrustLineOutline{};
};

// The input of a chapter written on its own: the work folder, the wall part
// and the outlines of doc's wall, no cases.
ChapterInput ChapterReportInput(const CDocument& doc, const std::string& folder, int16_t part);

// (f, doc, in)
using ChapterWriter = std::function<void(PrnFile& f, const CDocument& doc, const ChapterInput& in)>;
// (f, doc, folder)
using FolderWriter =
    std::function<void(PrnFile& f, const CDocument& doc, const std::string& folder)>;
// (f, doc, folder, part)
using PartWriter =
    std::function<void(PrnFile& f, const CDocument& doc, const std::string& folder, int16_t part)>;
// (f, doc)
using DocWriter = std::function<void(PrnFile& f, const CDocument& doc)>;
// (f, doc, i)
using CaseWriter = std::function<void(PrnFile& f, const CDocument& doc, int32_t i)>;
// (f, doc, i, folder)
using CaseFolderWriter =
    std::function<void(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder)>;
// (f, doc, i, part, flag)
using CasePartGroupWriter =
    std::function<void(PrnFile& f, const CDocument& doc, int32_t i, int16_t part, int16_t& flag)>;
// (f, doc, i, in, flag): in is the chapter's input (its part and outlines)
using CaseInputGroupWriter = std::function<void(PrnFile& f, const CDocument& doc, int32_t i,
                                                const ChapterInput& in, int16_t& flag)>;
// (f, doc, i, in)
using CaseInputWriter =
    std::function<void(PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in)>;
// (f, doc, i, folder, notFirst)
using WlvlWriter = std::function<void(PrnFile& f, const CDocument& doc, int32_t i,
                                      const std::string& folder, bool notFirst)>;

struct ReportWriters {
  // ---- Chapters, in the order PrnOutExec writes them -------------------------
  // 1. Design conditions (設計条件).
  ChapterWriter PrnJyouken;
  // 2./3. Stability (安定計算結果): the driver PrnAntei itself (prn_antei.h),
  //    there from the start, for part 0 and, for a mixed wall, part 1. Its
  //    sections are the slots further down.
  ChapterWriter PrnAntei = norva::PrnAntei;
  // 4./5. Wall (stem) stresses (壁応力度計算結果), part 0, then part 1 of a
  //    mixed wall. Check sections with the cases of PrnWallCases.
  ChapterWriter PrnWall;
  // 6. Toe-slab stresses (つま先版応力度計算結果), cases of PrnFotCases;
  //    written only when the document checks its toe slab (bFotCalc).
  ChapterWriter PrnFot;
  // 7. Shear-key stresses (突起応力度計算結果), cases of PrnTokkiCases;
  //    written only when the document has a key (Tokki = 1).
  ChapterWriter PrnTokki;

  // ---- Sections of the stability chapter, in the order PrnAntei writes them --
  // "upper" below is the upper wall of a mixed wall (part 0).
  // 1. Weights and centres of gravity; for a mixed wall it opens with the
  //    part's level-1 heading ("<H1>上部擁壁の計算</H1>" / "<H1>下部擁壁の計算</H1>").
  ChapterWriter PrnKutai;
  // 2. Earth pressure, with the chapter's input.
  ChapterWriter PrnDoatsu;
  // 3. Water pressure when the design takes water, with the chapter's input.
  ChapterWriter PrnSuiatsu;
  // 4. Uplift when the design takes uplift and not upper, with the chapter's input.
  ChapterWriter PrnYouatsu;
  // 5. Horizontal loads, per case (in.cases are all the reported ones); not
  //    for the lower wall of a mixed wall.
  CaseInputGroupWriter PrnHorzLoad;
  // 6. Other (user-defined) loads, per case.
  CasePartGroupWriter PrnNiniLoad;
  // 7. Force sums for the line of thrust, per case; upper, or overturning by it.
  CasePartGroupWriter PrnForceSumSiryokusen;
  // 8. Force sums at the base, per case; not upper.
  CaseInputGroupWriter PrnForceSum;
  // 9. Overturning: method text, then per case.
  PartWriter PrnTentou;
  CaseInputWriter PrnTentouCase;
  // 10. Upper: the overturning summary ends the chapter here.
  DocWriter PrnAnteiListUpper;
  // 11. Ground reaction and bearing capacity (not upper), chosen by wall
  //     type, guideline and nQa; each method text is followed by its
  //     per-case section for every reported case:
  //       leaning wall, road earthworks, Qa entered  PrnJibanHanryokuMotare + …MotareCase
  //       leaning wall, road earthworks              PrnSijiQa + PrnSijiQaCase
  //       Qa entered                                 PrnJibanHanryoku + PrnJibanHanryokuCase
  //       road earthworks                            PrnSijiQa + PrnSijiQaCase
  //       large-block guideline                      PrnJibanHanryoku + …Case, then
  //                                                  PrnSijiFs + PrnSijiFsCase
  //       any other                                  PrnJibanHanryoku + PrnJibanHanryokuCase
  FolderWriter PrnJibanHanryoku;
  CaseInputWriter PrnJibanHanryokuCase;
  FolderWriter PrnJibanHanryokuMotare;
  CaseWriter PrnJibanHanryokuMotareCase;
  DocWriter PrnSijiQa;
  CaseWriter PrnSijiQaCase;
  DocWriter PrnSijiFs;
  CaseWriter PrnSijiFsCase;
  // 12. Sliding when ChkSlide is 1: method text, then per case; then, when
  //     the document has water with the automatic water level (nWlvlAuto) and
  //     a case with water, PrnWlvlAuto for EVERY case with water, reported or
  //     not, notFirst false for the first of them.
  DocWriter PrnSlide;
  CaseFolderWriter PrnSlideCase;
  WlvlWriter PrnWlvlAuto;
  // 13. The stability summary table ends the chapter.
  DocWriter PrnAnteiList;

  // ---- Digits the sections share ----------------------------------------------
  // The decimals the eccentricity e of load case i of wall part `part` prints
  // with on every page that prints it, decided by the member area (its toe
  // slab and key pages print e last, and it sees the bearing pages); -1, or
  // an empty slot, where nothing is decided and each page prints e by its
  // own rule.
  std::function<int(const CDocument& doc, int16_t part, int32_t i)> CaseEccentricityDecimals;
  // The most decimals a page that prints the ΣV or the ΣH of load case i of
  // wall part `part` again needs each with by the page's own rule (the
  // ground reaction, the sliding check, the bearing capacity, a keyed base's
  // reactions, a key's share), ΣH's beside each ΣV the table may print,
  // which the case's force table prints its columns V and H with at least,
  // so that every page prints them as the table does; decided by the member
  // area with e. -1, or an empty slot, where no page asks for more than the
  // table's.
  std::function<SumsNeed(const CDocument& doc, int16_t part, int32_t i)> CaseSumsNeed;
};

// The program's registry (all slots but PrnAntei empty until registered).
ReportWriters& PrnWriters();

// The registry's CaseEccentricityDecimals of case i of wall part `part`; -1
// where the slot is empty.
int PrnEccentricityDecimals(const CDocument& doc, int16_t part, int32_t i);
// The registry's CaseSumsNeed; none (-1) where the slot is empty.
SumsNeed PrnSumsNeed(const CDocument& doc, int16_t part, int32_t i);

// Fills the registry with every writer the program has. Called at start-up
// (and by tests that want the real writers); calling it again is harmless.
void RegisterReportWriters();

}  // namespace norva
