// Formulas: each <math> element becomes one picture hung from the current
// position; the text goes on one text line above the picture's bottom edge,
// from where the formula's last line ends, and wraps to where the formula's
// own lines after the first start (or would start, for a formula of one
// line), so that the words after it keep to one indent.
#include <cmath>
#include <memory>
#include <string>

#include "renderer/markup_renderer.h"
#include "renderer/math_renderer.h"

namespace norva {

std::string FormulaPastTheLine(int page) {
  return QStringLiteral(
             "数式を置く幅が行にありません（%1ページ）。読める大きさ（本文の%2%）まで縮小しても"
             "収まらないため、数式は行の右端からはみ出します。")
      .arg(page)
      .arg(std::lround(kFormulaFloor * 100))
      .toStdString();
}

void CMarkupRenderer::PlaceMath(bool writeRtf, bool topLevel) {
  if (!run_.mathMetrics || run_.mathMetrics->Styles() != run_.sheet.mathStyles)
    run_.mathMetrics = std::make_shared<QtMathMetrics>(run_.sheet.mathStyles);
  QtMathMetrics& metrics = *run_.mathMetrics;
  const int keptSpacing = static_cast<int>(std::lround(composer_->LineSpacing()));
  const auto render = [&](bool newLineHelps) {
    composer_->SetLineSpacing(110);
    CMathRenderer math(composer_, run_, text_, cursor_, metrics, writeRtf ? rtf_ : nullptr);
    const CMathRenderer::Result result = math.Render(newLineHelps);
    if (!result.wantsNewLine) cursor_ = math.Cursor();
    return result;
  };
  // A formula is set smaller to fit the room its line leaves, down to the
  // floor: where the line leaves less it starts the next line, and where
  // no line leaves enough it reaches past the line's end and is said.
  double x = composer_->CurrentX();
  double y = composer_->CurrentY();
  CMathRenderer::Result result =
      render(x > composer_->MarginLeft() + composer_->IndentLeft() + 0.5);
  if (result.wantsNewLine) {
    composer_->SetLineSpacing(keptSpacing);
    composer_->Text(QStringLiteral("\r\n"));
    x = composer_->CurrentX();
    y = composer_->CurrentY();
    result = render(false);
  }
  if (topLevel && result.pastTheLine) {
    ShowRendererMessage(result.noRoom ? kNoRoomForFormula
                                      : FormulaPastTheLine(composer_->ComposingPage()));
  }
  const double h = result.drawn ? result.height : 0;
  composer_->SetCurrentY(y + h - composer_->TextHeight(QStringLiteral("0")));
  // What follows on the line would otherwise be drawn over the formula.
  if (result.drawn) composer_->SetCurrentX(x + result.lastLineEnd);
  if (result.drawn) composer_->SetWrapStart(x + result.continuedAt);
  composer_->SetLineSpacing(keptSpacing);
}

}  // namespace norva
