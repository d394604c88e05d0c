#pragma once

// Window layouts are given in twips; the screen has 15 twips per pixel.
constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}

constexpr int pixelsToTwips(int pixels) {
    return pixels * 15;
}
