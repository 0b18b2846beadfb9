#pragma once
// How much of a long line the reader uses, so that the rest of it streams past without being
// held. The parser reads fields in order and never looks past the last one a line needs, so a
// line cut after that field reads exactly as the whole line: the same elements, the same fault.

#include <cstddef>
#include <string_view>

namespace katalog::parsing {

// For LineSource::Next, from the beginning of a line's text: a line whose first token is no
// element keyword up to that token or its first 32 bytes, whichever is longer (a token without a
// space in sight: its first 32 bytes, far longer than any keyword, so a watcher can tell a
// misspelt keyword or a stray tab); a `line` or `circle` line up to its seventh field, and a
// `polygon` or `polyline` line up to the last field its point count asks for, each with the space
// after that field and the byte after the space (so that a field more is seen), or up to the
// count when that is faulty; a `caption` line whole, or up to its keyword for a reader that drops
// the caption. LineSource::kWholeLine while the beginning does not reach that far.
template <bool KeepCaption>
size_t UsedLength(std::string_view text);

}  // namespace katalog::parsing
