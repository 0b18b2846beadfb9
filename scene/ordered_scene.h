#pragma once
// A scene that also keeps the order of its elements across the three kinds. The Scene keeps one
// list per kind, which is all the drawing needs; a text written back line by line must keep the
// file's order too. Filled by the same reader as a Scene (it is a sink of its own).

#include <cstdint>
#include <string_view>
#include <vector>

#include "scene.h"

namespace katalog {

enum class ElementKind : uint8_t { Segment, Circle, Poly };

struct OrderedScene {
    Scene scene;
    std::vector<ElementKind> order;  // the kind of each element, in file order

    void Clear() {
        scene.Clear();
        std::vector<ElementKind>().swap(order);
    }
    TSegment& AppendSegment() {
        order.push_back(ElementKind::Segment);
        return scene.AppendSegment();
    }
    TCircle& AppendCircle() {
        order.push_back(ElementKind::Circle);
        return scene.AppendCircle();
    }
    TPoly& AppendPoly() {
        order.push_back(ElementKind::Poly);
        return scene.AppendPoly();
    }
    void SetCaption(std::string_view text) { scene.SetCaption(text); }
};

// An element of an OrderedScene: its kind and its place in that kind's list.
struct ElementRef {
    ElementKind kind;
    size_t index;
};

// Every element in file order.
std::vector<ElementRef> ElementsInFileOrder(const OrderedScene& ordered);

// Whether two elements, each of its own scene, have the same kind and the same fields as read.
bool SameElement(const Scene& a, ElementRef x, const Scene& b, ElementRef y);

}  // namespace katalog
