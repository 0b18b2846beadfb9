/*
 * Recovers each element's index in its kind's list by counting through the recorded order, and
 * compares elements of two scenes by kind, then by value.
 */
#include "ordered_scene.h"

namespace katalog {

std::vector<ElementRef> ElementsInFileOrder(const OrderedScene& ordered) {
    std::vector<ElementRef> elements;
    elements.reserve(ordered.order.size());
    size_t next[3] = {0, 0, 0};
    for (const ElementKind kind : ordered.order) {
        // Each kind has its own counter: Segment, Circle, Segment get the indices 0, 0, 1.
        elements.push_back({kind, next[static_cast<size_t>(kind)]++});
    }
    return elements;
}

bool SameElement(const Scene& a, ElementRef x, const Scene& b, ElementRef y) {
    if (x.kind != y.kind) return false;
    switch (x.kind) {
        case ElementKind::Segment:
            return a.Segments[x.index] == b.Segments[y.index];
        case ElementKind::Circle:
            return a.Circles[x.index] == b.Circles[y.index];
        case ElementKind::Poly:
            return a.Polys[x.index] == b.Polys[y.index];
    }
    return false;
}

}  // namespace katalog
