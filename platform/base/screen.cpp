#include "platform/base/screen.h"

namespace kvr {
namespace {
std::function<ScreenSize()> provider;
}

ScreenSize Screen()
{
    // Without a window layer there is no screen to measure; 800 x 600 pixels
    // stands in for it in tools that never show a window.
    return provider ? provider() : ScreenSize{800.0 * TwipsPerPixel, 600.0 * TwipsPerPixel};
}

void SetScreenProvider(std::function<ScreenSize()> p)
{
    provider = std::move(p);
}

}  // namespace kvr
