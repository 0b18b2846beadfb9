#pragma once
// The two JSON values whose text takes care: strings and single-precision reals.

#include <string>
#include <string_view>

namespace katalog {

// `utf8` as a quoted JSON string: quote, backslash and control characters escaped, everything
// else (UTF-8 included) as it is.
void AppendJsonString(std::string& json, std::string_view utf8);

// The shortest decimal text that reads back to the same single ("0.1", not "0.100000001").
// Non-finite values have no JSON form and become null.
void AppendJsonReal(std::string& json, float value);

}  // namespace katalog
