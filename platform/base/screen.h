#pragma once
// Screen metrics in twips (15 a pixel at 96 dots per inch). The window layer
// installs the provider that measures the primary screen.
#include <functional>

namespace kvr {

constexpr int TwipsPerPixel = 15;
constexpr double TwipsPerPixelF = 15.0;

struct ScreenSize {
    double Width = 0;   // twips
    double Height = 0;  // twips
};

ScreenSize Screen();
void SetScreenProvider(std::function<ScreenSize()> provider);

}  // namespace kvr
