#include "document/names.h"

#include "document/coded_fields.h"

namespace norva {

std::string WallTypeName(WallKind code) {
  switch (code) {
    case WallKind::kBlockMasonry:
      return "ブロック積み擁壁";
    case WallKind::kGravity:
      return "重力式擁壁";
    case WallKind::kLeaning:
      return "もたれ式擁壁";
    case WallKind::kMixed:
      return "混合擁壁";
  }
  return "";
}

std::vector<std::string> SnowKindNames(Guideline guide) {
  switch (guide) {
    case Guideline::kRoadEarthworks:
      return {"雪だけが荷重としてかかる場合", "自動車荷重と組み合わせる場合", "任意荷重"};
    case Guideline::kCanals:
      return {"一般の場合", "自動車荷重と組み合わせる場合", "任意荷重"};
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
      break;
  }
  return {"降りたての雪", "やや落ち着いた雪", "圧縮された雪", "自動車荷重と組み合わせる場合",
          "任意荷重"};
}

std::string BackTypeName(BackGround code) {
  switch (code) {
    case BackGround::kEmbankment:
      return "盛土部擁壁";
    case BackGround::kCut:
      return "切土部擁壁";
  }
  return "";
}

std::string DoatsuName(EarthPressureMethod code) {
  switch (code) {
    case EarthPressureMethod::kCoulomb:
      return "クーロン公式";
    case EarthPressureMethod::kTrialWedge:
      return "試行くさび法";
  }
  return "";
}

std::string TentouMethodName(TentouCheck check) {
  switch (check) {
    case TentouCheck::kEccentricity:
      return "偏心量で検討";
    case TentouCheck::kFactor:
      return "安全率で検討";
    case TentouCheck::kDistance:
      return "合力の作用位置で検討";
    case TentouCheck::kThrustLine:
    case TentouCheck::kNotMade:
      return "示力線法により検討";
  }
  return "";
}

// The blanks are exact: ASCII spaces, and in the large-block manual's title
// the half-width middle dot U+FF65 (not the full-width one used elsewhere for
// the same title).
std::string SisinName(Guideline code) {
  switch (code) {
    case Guideline::kFarmRoads:
      return "土地改良事業計画設計基準・設計「農道」";
    case Guideline::kRoadEarthworks:
      return "道路土工 擁壁工指針(平成24年度版)";
    case Guideline::kLargeBlock:
      return "大型ブロック積み擁壁設計\uFF65施工マニュアル";
    case Guideline::kResidentialLand:
      return "宅地防災マニュアル";
    case Guideline::kCanals:
      return "土地改良事業計画設計基準・設計基準及び運用・解説 設計「水路工」";
  }
  return "";
}

// After the month, and between the two halves of the canal guideline's
// publisher, the blank is the ideographic space U+3000; after "社団法人" it is
// an ASCII space.
std::string SisinSource(Guideline code) {
  switch (code) {
    case Guideline::kFarmRoads:
      return "平成17年3月\u3000社団法人 農業土木学会";
    case Guideline::kRoadEarthworks:
      return "平成24年7月\u3000社団法人 日本道路協会";
    case Guideline::kLargeBlock:
      return "平成16年6月\u3000社団法人 土木学会四国支部";
    case Guideline::kResidentialLand:
      return "平成19年12月\u3000宅地防災研究会";
    case Guideline::kCanals:
      return "平成26年3月\u3000公益社団法人\u3000農業農村工学会";
  }
  return "";
}

}  // namespace norva
