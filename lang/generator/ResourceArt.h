#pragma once
// The images of a language library, drawn at build time and encoded as PNG. White is the
// transparent colour of every image.
#include <vector>

using PngBytes = std::vector<unsigned char>;

// Bitmap 8105: a strip of 16x16 images; image 0 is the arrow between two steps of the wizard,
// image 1 the tick of a finished step.
PngBytes DrawStepBitmap();

// Icon 8103: 16x16, the "search again" arrows of the refresh button.
PngBytes DrawRefreshIcon();

inline constexpr int kClipWidth = 120;
inline constexpr int kClipHeight = 48;
inline constexpr int kClipFrameIntervalMs = 150;

// Clip 8102: a PC and a controller with data travelling along the cable between them.
std::vector<PngBytes> DrawConnectionClipFrames();
