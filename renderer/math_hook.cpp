// Formulas: each <math> element becomes one picture hung from the current
// position; the text goes on one text line above the picture's bottom edge,
// from where the formula's last line ends, and wraps to where the formula's
// own lines after the first start.
#include <cmath>
#include <memory>

#include "renderer/markup_renderer.h"
#include "renderer/math_renderer.h"

namespace norva {

void CMarkupRenderer::PlaceMath(bool writeRtf, bool topLevel) {
  if (!run_.mathMetrics || run_.mathMetrics->Styles() != run_.sheet.mathStyles)
    run_.mathMetrics = std::make_shared<QtMathMetrics>(run_.sheet.mathStyles);
  QtMathMetrics& metrics = *run_.mathMetrics;
  // A formula is set smaller to fit the room its line leaves: where the line
  // leaves not a pixel it starts the next line, and where no line has one
  // it cannot be shown.
  const double edge = composer_->PageWidth() - composer_->MarginRight();
  const auto noRoom = [&] { return edge - composer_->CurrentX() < kMathTwipsPerPixel; };
  if (noRoom() && CMathRenderer(nullptr, run_, text_, cursor_, metrics, nullptr).Layout()) {
    if (composer_->CurrentX() > composer_->MarginLeft() + composer_->IndentLeft() + 0.5)
      composer_->Text(QStringLiteral("\r\n"));
    if (topLevel && noRoom()) ShowRendererMessage(kNoRoomForFormula);
  }
  const int keptSpacing = static_cast<int>(std::lround(composer_->LineSpacing()));
  composer_->SetLineSpacing(110);
  const double x = composer_->CurrentX();
  const double y = composer_->CurrentY();
  CMathRenderer math(composer_, run_, text_, cursor_, metrics, writeRtf ? rtf_ : nullptr);
  const CMathRenderer::Result result = math.Render();
  const double h = result.drawn ? result.height : 0;
  composer_->SetCurrentY(y + h - composer_->TextHeight(QStringLiteral("0")));
  // What follows on the line would otherwise be drawn over the formula.
  if (result.drawn) composer_->SetCurrentX(x + result.lastLineEnd);
  if (result.drawn && result.continuedAt > 0) composer_->SetWrapStart(x + result.continuedAt);
  composer_->SetLineSpacing(keptSpacing);
  cursor_ = math.Cursor();
}

}  // namespace norva
