#pragma once
// The values a wall section derives from its dimensions: the base width
// WallB of every wall type, the gravity wall's front slope GrwN, the leaning
// wall's height, back gradient MtwN2 and front gradient MtwN1, the mixed
// wall's height. The section
// screen works them out on every showing and when a box is left; the file
// reader works them out too, so a document just read is the one its screens
// show, and looking at a screen changes none of its inputs.
//
// Null inputs (the document null and the blank-box null) are negative, so
// every "> 0" or ">= 0" condition below treats a missing value as not given.
// No rule divides by zero: a step whose divisor is 0 is skipped and leaves
// the members as they were. Every value a rule stores is in the form the
// file holds it (VbFileNumber, 15 significant digits), so a design
// calculated before a save and after its file is opened is the same to the
// bit, whichever wall type a value was derived under. Its operands are in
// that form too (the reader takes each number as the file will hold it), so
// a file whose dimensions carry more digits (edited by hand, or another
// program's) saves once what it saves again.

namespace norva {

class CDocument;

// Base width of a block wall without footing (nBlkFound 1), when BlkT >= 0,
// BlkDeltT2 >= 0 and BlkN is no blank box: WallB = (BlkT + BlkDeltT2) / cos t
// for horizontal blocks, (BlkT + BlkDeltT2) cos t square to the face,
// t = atan BlkN. True when WallB was set.
bool BlockBaseWidthRule(CDocument& doc);

// WallB of a block wall after a change of its footing or laying option:
// without a footing the rule above, with one the footing width BlkB. Other
// wall types are left alone.
void DeriveBlockWallB(CDocument& doc);

// The gravity front slope GrwN = GrwB1 / (WallH - KeisyaH - GrwH1) with an
// inclined base (KeisyaH > 0), else GrwB1 / (WallH - GrwH1); only
// when WallH > 0 and GrwB1 >= 0 (strict: GrwB1 > 0). True when GrwN was set;
// a zero divisor sets nothing.
bool FrontSlopeRule(CDocument& doc, bool strict);

// The leaning wall's WallH (H1 + H2), back gradient MtwN2 (the back face's
// LeaningBackGradient, MtwB4 / (MtwH1 + MtwH3), also 0 for a vertical back;
// unchanged while MtwB4 is missing or MtwH1 is not positive) and WallB
// (B1 + B2 + B3 - B4, when all four are entered). True when MtwN2 was set.
bool DeriveLeaningValues(CDocument& doc);

// The leaning wall's front pair: B2 = H1 N1. Where it holds to the rounding
// of the product (relative 1e-12) neither rule changes anything, so leaving a
// box without typing changes no input.
// The front gradient MtwN1 = B2 / H1, when B2 > 0 and H1 > 0, as leaving
// 壁前面高さ Ｈ1 or 壁前面幅 Ｂ2 sets it: the calculation and the drawing take
// the wall's face from B2. True when MtwN1 was set.
bool LeaningFrontGradientRule(CDocument& doc);
// The front width B2 = H1 N1 after 壁前面勾配 Ｎ1 was left, when N1 > 0 and
// H1 > 0. True when B2 was set.
bool LeaningFrontWidthRule(CDocument& doc);

// What the section derives whatever box was last left, by wall type: block
// walls WallB (DeriveBlockWallB); gravity walls GrwN (strict front-slope rule)
// and WallB = GrwB; leaning walls DeriveLeaningValues and, once entered, the
// front gradient (LeaningFrontGradientRule); mixed walls WallB = GrwB and WallH = MxwH1 +
// MxwH2. None of them is read by the stability calculation other than
// through the dimensions they come from.
void DeriveSectionValues(CDocument& doc);

}  // namespace norva
