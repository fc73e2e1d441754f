#pragma once

#include <QRect>

// Positions and sizes of every window are laid out in twips, 1440 to the inch.
// At 96 logical dots per inch that is 15 twips to a logical pixel; Qt scales
// logical pixels on high-density screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A control's place in its window's client area: left, top, width, height in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

inline QRect ToPixels(const Place& p) {
    return {Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height)};
}
