#pragma once
// Text as search compares it: letter case ignored and Polish letters taken as their base letters
// ("Łódź" and "LODZ" both become "lodz"), so a user who types without diacritics still finds.

#include <string>
#include <string_view>

namespace katalog {

// `utf8` (valid UTF-8, as DisplayText gives) folded: ASCII, Latin-1 and Latin Extended-A letters
// in lower case, ą ć ę ł ń ó ś ź ż in either case as a c e l n o s z. Everything else is kept
// as it is, so the result is UTF-8 too.
std::string FoldForSearch(std::string_view utf8);

}  // namespace katalog
