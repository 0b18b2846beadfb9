# Writes an object file of `primitives` elements (awk -v primitives=N -f make_render_object.awk)
# mixed like a real catalogue scaled up: half of them segments, a fifth circles (every third one
# unfilled), the rest filled polygons and polylines of three to six corners, pen widths from the
# one-pixel line to 4 px, random colours, layers 0 to 10, all within the viewer's 600 x 600 view
# at the default zoom. Its own generator, so the same N (and -v seed=S) gives the same bytes with
# any awk.

function random(    ) {  # Park-Miller: exact in awk's doubles
    seed = (seed * 16807) % 2147483647
    return seed / 2147483647
}
function between(low, high) { return low + (high - low) * random() }
function real(value) { return sprintf("%.2f", value) }
function colour() { return int(random() * 16777216) }
function layer() { return int(random() * 11) }

BEGIN {
    if (seed == "") seed = 20240601
    if (primitives == "") primitives = 10000
    split("0 0.2 0.5 1", widths, " ")
    print "caption Obiekt testowy " primitives
    for (i = 0; i < primitives; ++i) {
        x = between(-14, 14); y = between(-9, 19); width = widths[i % 4 + 1]
        kind = int(random() * 10)
        if (kind < 5) {
            print "line", real(x), real(y), real(x + between(-2, 2)), real(y + between(-2, 2)), width, colour(), layer()
        } else if (kind < 7) {
            fill = i % 3 == 0 ? "transparent" : colour()
            print "circle", real(x), real(y), real(between(0, 1)), width, colour(), fill, layer()
        } else {
            corners = 3 + i % 4
            line = (kind < 9 ? "polygon " : "polyline ") corners
            for (c = 0; c < corners; ++c) line = line " " real(x + between(-2, 2)) " " real(y + between(-2, 2))
            line = line " " width " " colour()
            if (kind < 9) line = line " " colour()
            print line, layer()
        }
    }
}
