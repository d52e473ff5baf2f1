#pragma once
// A text the user typed (a title, a load case's or a load's name, a row of the
// quantity list) as it goes into the report markup.
#include <string>
#include <string_view>

namespace norva {

// The text with "&", "<" and ">" written as the markup's entities "&amp;",
// "&lt;" and "&gt;", which the renderer reads back as those characters: the
// text prints as typed and never opens a tag. Apply it once, where the text
// enters a template value, after any cut to a width (a cut must not split an
// entity); the program's own markup is never passed through it.
std::string MarkupText(std::string_view text);

}  // namespace norva
