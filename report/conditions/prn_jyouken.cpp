/*
 * Writes the design-conditions chapter: it draws and saves the dimensioned section figure, then
 * calls the section writers in printed order. The saved figure's path goes to the title section,
 * and one JyoukenState carries the allowable-stress choice and the loads-heading flag through the
 * load sections.
 */
#include "report/conditions/prn_jyouken.h"

#include "document/document.h"
#include "drawing/base/report_picture.h"
#include "drawing/section/section_drawing.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"

namespace norva {

void PrnJyouken(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  // The figure first: a figure that cannot be saved stops the report before
  // any of the chapter is written.
  ReportPicture picture(kJyoukenFigureWidth, kJyoukenFigureHeight);
  DrawKutaiSunp(doc, in.outline, picture.Draw(), 0, false);
  const std::string figure = PrnSaveFigure(picture, in.folder, "KutaiSunp");

  // st is shared by the load sections from PrnJyoukenPassive on, so the loads heading is written
  // only once.
  JyoukenState st;
  st.allowable = in.allowableStresses;
  PrnJyoukenTitle(f, doc, figure);
  PrnJyoukenUraNini(f, doc);
  PrnJyoukenWater(f, doc);
  PrnJyoukenUnitWeights(f, doc);
  PrnJyoukenGround(f, doc);
  PrnJyoukenAllowable(f, doc, st);
  PrnJyoukenSeismic(f, doc);
  PrnJyoukenStability(f, doc);
  PrnJyoukenPassive(f, doc, st);
  PrnJyoukenSurcharge(f, doc, st);
  PrnJyoukenHorizontal(f, doc, st);
  PrnJyoukenNini(f, doc, st);
  PrnJyoukenCombination(f, doc, st);
  PrnJyoukenReferences(f, doc);
}

void RegisterConditionsWriters() { PrnWriters().PrnJyouken = PrnJyouken; }

}  // namespace norva
