/*
 * Checks the text lookups for coded document fields: each named enum value maps to one exact
 * Japanese string. These strings cover wall type, back ground, earth-pressure method, overturning
 * check, and the guideline's name and source. A second pass walks the kAll* lists so that every
 * listed value must have non-empty text. Further checks pin down look-alike characters such as
 * ideographic versus ASCII spaces and the kind of middle dot. Values cast into an enum without a
 * row in the lookup must come back as an empty string.
 */
#include "document/names.h"

#include <gtest/gtest.h>

#include <string>

#include "document/coded_fields.h"

namespace norva {
namespace {

TEST(Names, EveryCodeWithAText) {
  // The expected strings must match byte for byte, since any difference in a character fails the
  // comparison.
  EXPECT_EQ(WallTypeName(WallKind::kBlockMasonry), "ブロック積み擁壁");
  EXPECT_EQ(WallTypeName(WallKind::kGravity), "重力式擁壁");
  EXPECT_EQ(WallTypeName(WallKind::kLeaning), "もたれ式擁壁");
  EXPECT_EQ(WallTypeName(WallKind::kMixed), "混合擁壁");
  EXPECT_EQ(BackTypeName(BackGround::kEmbankment), "盛土部擁壁");
  EXPECT_EQ(BackTypeName(BackGround::kCut), "切土部擁壁");
  EXPECT_EQ(DoatsuName(EarthPressureMethod::kCoulomb), "クーロン公式");
  EXPECT_EQ(DoatsuName(EarthPressureMethod::kTrialWedge), "試行くさび法");
  EXPECT_EQ(TentouMethodName(TentouCheck::kEccentricity), "偏心量で検討");
  EXPECT_EQ(TentouMethodName(TentouCheck::kFactor), "安全率で検討");
  EXPECT_EQ(TentouMethodName(TentouCheck::kDistance), "合力の作用位置で検討");
  EXPECT_EQ(TentouMethodName(TentouCheck::kThrustLine), "示力線法により検討");
  // The lower wall leaves the line of thrust to the upper wall.
  EXPECT_EQ(TentouMethodName(TentouCheck::kNotMade), "示力線法により検討");
  // SisinName and SisinSource are checked for each of the five named guidelines.
  EXPECT_EQ(SisinName(Guideline::kFarmRoads), "土地改良事業計画設計基準・設計「農道」");
  EXPECT_EQ(SisinName(Guideline::kRoadEarthworks), "道路土工 擁壁工指針(平成24年度版)");
  EXPECT_EQ(SisinName(Guideline::kLargeBlock), "大型ブロック積み擁壁設計･施工マニュアル");
  EXPECT_EQ(SisinName(Guideline::kResidentialLand), "宅地防災マニュアル");
  EXPECT_EQ(SisinName(Guideline::kCanals),
            "土地改良事業計画設計基準・設計基準及び運用・解説 設計「水路工」");
  EXPECT_EQ(SisinSource(Guideline::kFarmRoads), "平成17年3月　社団法人 農業土木学会");
  EXPECT_EQ(SisinSource(Guideline::kRoadEarthworks), "平成24年7月　社団法人 日本道路協会");
  EXPECT_EQ(SisinSource(Guideline::kLargeBlock), "平成16年6月　社団法人 土木学会四国支部");
  EXPECT_EQ(SisinSource(Guideline::kResidentialLand), "平成19年12月　宅地防災研究会");
  EXPECT_EQ(SisinSource(Guideline::kCanals), "平成26年3月　公益社団法人　農業農村工学会");
}

// Every name of a code has its text: a name added to an enum without a row
// in the lookup fails here.
TEST(Names, EveryNameOfEachCodeHasAText) {
  // On failure, Code(w) prints the numeric code of the value that has no text.
  for (const WallKind w : kAllWallKinds) EXPECT_NE(WallTypeName(w), "") << Code(w);
  for (const Guideline g : kAllGuidelines) {
    EXPECT_NE(SisinName(g), "") << Code(g);
    EXPECT_NE(SisinSource(g), "") << Code(g);
  }
  for (const BackGround b : kAllBackGrounds) EXPECT_NE(BackTypeName(b), "") << Code(b);
  for (const EarthPressureMethod m : kAllEarthPressureMethods)
    EXPECT_NE(DoatsuName(m), "") << Code(m);
}

// The look-alike characters are the ones a report or a file compares on.
TEST(Names, ExactBlanksAndDots) {
  const std::string ideographicSpace = "\xE3\x80\x80";  // U+3000
  const std::string halfWidthDot = "\xEF\xBD\xA5";      // U+FF65
  const std::string fullWidthDot = "\xE3\x83\xBB";      // U+30FB
  // The large-block name uses the half-width dot, not the full-width one.
  EXPECT_NE(SisinName(Guideline::kLargeBlock).find(halfWidthDot), std::string::npos);
  EXPECT_EQ(SisinName(Guideline::kLargeBlock).find(fullWidthDot), std::string::npos);
  // The road-earthworks name separates its parts with an ASCII space.
  EXPECT_EQ(SisinName(Guideline::kRoadEarthworks).find(ideographicSpace), std::string::npos);
  EXPECT_NE(SisinName(Guideline::kRoadEarthworks).find(" "), std::string::npos);
  EXPECT_NE(SisinName(Guideline::kRoadEarthworks).find("(平成24年度版)"),
            std::string::npos);  // ASCII brackets
  // Here, by contrast, the separator after the date is the ideographic space.
  EXPECT_EQ(SisinSource(Guideline::kFarmRoads),
            "平成17年3月" + ideographicSpace + "社団法人 農業土木学会");
  EXPECT_EQ(SisinSource(Guideline::kCanals), "平成26年3月" + ideographicSpace + "公益社団法人" +
                                                 ideographicSpace + "農業農村工学会");
}

TEST(Names, CodesWithoutATextGiveEmpty) {
  // These values are cast into Guideline outside its named members, and both lookups return an
  // empty string for them.
  for (int32_t code : {1, 6, -1}) {
    EXPECT_EQ(SisinName(static_cast<Guideline>(code)), "") << code;
    EXPECT_EQ(SisinSource(static_cast<Guideline>(code)), "") << code;
  }
  // The same fallback holds for the other lookups, for codes on either side of their named range.
  EXPECT_EQ(WallTypeName(static_cast<WallKind>(4)), "");
  EXPECT_EQ(WallTypeName(static_cast<WallKind>(-1)), "");
  EXPECT_EQ(BackTypeName(static_cast<BackGround>(2)), "");
  EXPECT_EQ(DoatsuName(static_cast<EarthPressureMethod>(2)), "");
  EXPECT_EQ(TentouMethodName(static_cast<TentouCheck>(5)), "");
}

}  // namespace
}  // namespace norva
