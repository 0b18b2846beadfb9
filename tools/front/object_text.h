#pragma once
// Elements written back as lines of an object file, in one spelling: reals as the shortest text
// that reads back to the same single, colours by their names or else in hexadecimal, layers as
// decimal numbers, one space between tokens. A line reads back to the element it was written from.

#include <string>

#include "ordered_scene.h"
#include "scene.h"

namespace katalog {

// A polygon cut short by a faulty line before it was closed draws as the polyline it is, and is
// written as one.
void AppendElementText(std::string& text, const TSegment& segment);
void AppendElementText(std::string& text, const TCircle& circle);
void AppendElementText(std::string& text, const TPoly& poly);
void AppendElementText(std::string& text, const Scene& scene, ElementRef element);

// "caption " and the caption's bytes as they were read.
void AppendCaptionText(std::string& text, const std::string& caption);

}  // namespace katalog
