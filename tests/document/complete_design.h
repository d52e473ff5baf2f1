#pragma once
// A design whose four input screens are complete, for each wall type, and
// the cut face with everything it needs: the starting point of the tests of
// the input-state check.
#include "document/document.h"
#include "document/load_case.h"

namespace norva::test {

// A design whose four input screens are complete, for wall type t.
inline void Complete(CDocument& d, int t) {
  d.Sisin = 0;
  d.Doatsu = 1;
  d.SetWallType(t);
  d.bQuake = -1;
  d.SetKh(0, 0.15);
  d.SetKh(1, 0.15);
  d.Gamb = 19;
  d.Gambd = 10;
  d.Gamf = 18;
  d.Gamfd = 9;
  d.Gamcw = 23;
  d.Gamcf = 23;
  d.Gamw = 9.8;
  d.Fai = 30;
  d.Setdelt(0, 20);
  d.Setdelt(1, 15);

  d.WallH = 3;
  switch (t) {
    case 0:
      d.BlkT = 0.35;
      d.BlkN = 0.3;
      d.BlkDeltT1 = 0.1;
      d.BlkDeltT2 = 0.2;
      d.BlkB = 1.2;
      d.BlkB1 = 0.2;
      d.BlkH1 = 0.5;
      d.BlkH2 = 0.3;
      break;
    case 1:
      d.GrwB = 2;
      d.GrwB1 = 0.6;
      d.GrwB2 = 0.5;
      d.GrwB4 = 0.3;  // with a toe slab
      d.GrwH1 = 0.4;
      break;
    case 2:
      d.MtwH1 = 2.5;
      d.MtwH2 = 0.4;
      d.MtwH3 = 0.2;
      d.MtwB1 = 0.3;
      d.MtwB2 = 0.5;
      d.MtwB3 = 0.4;
      d.MtwB4 = 0.25;
      d.MtwN1 = 0.2;
      break;
    case 3:
      d.MxwH1 = 1.5;
      d.BlkT = 0.35;
      d.BlkDeltT1 = 0.1;
      d.BlkDeltT2 = 0.2;
      d.BlkN = 0.3;
      d.MxwH2 = 1.6;
      d.MxwH3 = 0.1;
      d.GrwB = 1.8;
      d.GrwB1 = 0.4;
      d.GrwB2 = 0.9;
      d.GrwB3 = 0.2;
      break;
  }
  d.SetSoilFH(0, 0.5);
  d.SetSoilFH(1, 0.5);

  d.Faib = 30;
  d.Myu = 0.6;
  d.cb = 0;
  d.SijiFai = 30;
  d.SijiC = 0;
  d.SijiGam1 = 18;
  d.Df = 0.5;
  d.Dfd = 0.5;
  d.SijiGam2 = 18;

  d.nAutoMobile = 1;
  d.SetnCase(1);
  CKajyuCase& k = *d.pCase(0);
  k.CaseName = "常時";
  k.Ea = 6;
  k.FsTentou = 1.5;
  k.FsKatsudou = 1.5;
  k.QaPremium = 1;
  k.AllowPremium = 1;
}

// Cut face as the back ground, with everything it needs; the wall friction
// on the virtual back δ1 where road earthworks take it, else the 0 the other
// guidelines hold.
inline void CutFace(CDocument& d) {
  d.BackType = 1;
  d.KiriDoatsu = 0;
  d.Deltd = 20;
  d.Cd = 0;
  d.KiriD = 1;
  d.KiriN = 0.5;
  d.KiriDlt = RoadCutWedge(d.Guide()) ? 10 : 0;
}

// The large-block guideline on a complete block wall: the joint thickness
// and the deformation moduli it asks for, no backfill concrete and the
// courses laid horizontally, as the guideline holds them.
inline void LargeBlocks(CDocument& d) {
  d.Sisin = 3;
  d.BlkT2 = 0.1;
  d.BlkDeltT1 = 0;
  d.BlkDeltT2 = 0;
  d.nBlkSetup = 1;
  d.SetAE0(0, 1000);
  d.SetAE0(1, 1000);
}

// Every load of the loads screen considered, with what each needs.
inline void EveryLoad(CDocument& d) {
  d.nAutoMobile = 0;
  d.nAutoTload = 0;
  d.AutoPos = 0.5;
  d.AutoWidth = 3;
  d.AutoLoad = 10;
  d.nGunsyu = 0;
  d.GunsyuPos = 0;
  d.GunsyuWidth = 5;
  d.GunsyuLoad = 5;
  d.nSnow = 0;
  d.nSnowType = 1;
  d.SnowPos = 0;
  d.SetSnowLoad();  // the kind's intensity, as the list sets it
  d.nTakuchi = 0;
  d.TakuchiPos = 0;
  d.TakuchiWidth = 5;
  d.TakuchiLoad = 10;
  d.SetnAutoCrash(0, 0);
  d.nAutoCrashBougo = 1;
  d.AutoCrashWidth = 1;
  d.AutoCrashHigh = 0.6;
  d.AutoCrashLoad = 25;
  d.AutoCrashV = 10;
  d.nStone = 0;
  d.StoneHight = 1;
  d.StonePich = 2;
  d.StoneLoad = 100;
  d.nWind = 0;
  d.WindPos = 1;
  d.WindHight = 1;
  d.WindLoad = 3;
}

}  // namespace norva::test
