# Writes the SVG equivalent of what `katalog-tool render` draws for an object file at the default
# view (zoom position 13, so Scale 19.6; no shift; no track guides; the monochrome variant): a
# white 600 x 600 page, then layers 0 to 10, in each the segments, then the circles, then the
# polygons and polylines, in file order. Coordinates and pen widths are mapped and rounded as the
# viewer maps them; edges are crisp (no anti-aliasing), polygons fill even-odd, pens have round
# caps and joins. It reads well-formed files only: a faulty line is skipped, not reported.

function round_even(value,    whole, fraction) {
    whole = int(value)
    if (whole > value) whole -= 1
    fraction = value - whole
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) whole += 1
    return whole
}
function px(x) { return 300 + round_even(x * scale) }
function py(y) { return 300 - round_even((y - 5) * scale) }
function pen_width(w,    pixels) {
    pixels = round_even(w * scale * 0.2)
    return pixels <= 1 ? 1 : pixels
}
function real(token) {
    gsub(/,/, ".", token)
    return token + 0
}
function integer(token,    negative, value, digit) {
    if (token in colour_names) token = colour_names[token]
    negative = token ~ /^-/
    sub(/^[+-]/, "", token)
    if (token ~ /^(\$|[xX]|0[xX])/) {
        sub(/^(\$|[xX]|0[xX])/, "", token)
        value = 0
        for (digit = 1; digit <= length(token); ++digit)
            value = value * 16 + index("0123456789abcdef", tolower(substr(token, digit, 1))) - 1
        if (value >= 2147483648) value -= 4294967296
    } else {
        value = token + 0
    }
    return negative ? -value : value
}
# 0x00BBGGRR, red in the low byte; a negative colour is no paint at all.
function paint(colour) {
    if (colour < 0) return "none"
    colour %= 16777216
    return sprintf("#%02x%02x%02x", colour % 256, int(colour / 256) % 256, int(colour / 65536))
}
function pen(width, colour) {
    return " stroke=\"" paint(colour) "\" stroke-width=\"" pen_width(width) "\""
}
function add(kind, layer_number, text) {
    if (layer_number >= 0 && layer_number <= 10) drawn[kind, layer_number] = drawn[kind, layer_number] text "\n"
}
function points(count,    i, text) {
    text = ""
    for (i = 0; i < count; ++i) text = text (i ? " " : "") px(real($(3 + 2 * i))) "," py(real($(4 + 2 * i)))
    return text
}

BEGIN {
    FS = "[ ]"
    scale = 19.6
    split("white 16777215 black 0 orange 33023 red 255 green 57344 blue 16744448 gray 12632256 transparent -1", pairs, " ")
    for (i = 1; i < 16; i += 2) colour_names[pairs[i]] = pairs[i + 1]
    section = "both"
}
{ sub(/\r$/, "") }
$1 == "both" || $1 == "monochrome" || $1 == "colored" { section = $1 }
section == "colored" { next }
$1 == "line" && NF >= 8 {
    add(1, integer($8), sprintf("<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\"%s/>",
        px(real($2)), py(real($3)), px(real($4)), py(real($5)), pen(real($6), integer($7))))
}
$1 == "circle" && NF >= 8 {
    x = real($2); y = real($3); r = real($4)
    left = px(x - r); right = px(x + r); top = py(y + r); bottom = py(y - r)
    add(2, integer($8), sprintf("<ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" fill=\"%s\"%s/>",
        (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2,
        paint(integer($7)), pen(real($5), integer($6))))
}
$1 == "polygon" && NF >= 2 * $2 + 6 {
    n = $2 + 0
    add(3, integer($(6 + 2 * n)), sprintf("<polygon points=\"%s\" fill=\"%s\"%s/>", points(n),
        paint(integer($(5 + 2 * n))), pen(real($(3 + 2 * n)), integer($(4 + 2 * n)))))
}
$1 == "polyline" && NF >= 2 * $2 + 5 {
    n = $2 + 0
    add(3, integer($(5 + 2 * n)), sprintf("<polyline points=\"%s\" fill=\"none\"%s/>", points(n),
        pen(real($(3 + 2 * n)), integer($(4 + 2 * n)))))
}
END {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"600\" viewBox=\"0 0 600 600\""
    print "     shape-rendering=\"crispEdges\" fill-rule=\"evenodd\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
    print "<rect width=\"600\" height=\"600\" fill=\"#ffffff\"/>"
    for (layer_number = 0; layer_number <= 10; ++layer_number)
        for (kind = 1; kind <= 3; ++kind) printf "%s", drawn[kind, layer_number]
    print "</svg>"
}
