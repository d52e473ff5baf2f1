#pragma once
// Why a table's cell reads "-----", or why a check fails that its numbers
// pass: each cause numbered once in the order met ("※1"), its mark beside the
// cell, the causes under the table, a line each.
#include <string>
#include <vector>

#include "report/driver/prn_file.h"
#include "text/markup_text.h"

namespace norva {

class TableNotes {
 public:
  // markup: the causes are the report's markup already, else plain text.
  explicit TableNotes(bool markup = false) : markup_(markup) {}

  // " ※n" for each of the causes, in order.
  std::string Marks(const std::vector<std::string>& causes) {
    std::string marks;
    for (const std::string& c : causes) marks += Mark(c);
    return marks;
  }
  // " ※n" for the cause, "" for none.
  std::string Mark(const std::string& cause) {
    if (cause.empty()) return "";
    size_t n = 0;
    while (n < causes_.size() && causes_[n] != cause) ++n;
    if (n == causes_.size()) causes_.push_back(cause);
    return " ※" + std::to_string(n + 1);
  }
  // Under the table, outside preformatted text: a line break between notes
  // keeps one from running on into the next.
  void Print(PrnFile& f) const {
    if (causes_.empty()) return;
    f.Line("<BR>");
    for (size_t n = 0; n < causes_.size(); ++n) {
      f.Line("※" + std::to_string(n + 1) + "：" + (markup_ ? causes_[n] : MarkupText(causes_[n])) +
             (n + 1 < causes_.size() ? "<BR>" : ""));
    }
  }

 private:
  bool markup_;
  std::vector<std::string> causes_;
};

}  // namespace norva
