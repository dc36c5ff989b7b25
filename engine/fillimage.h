#pragma once

#include <atomic>

struct FillParams;
struct FillProgress;

// Fills every target pixel of params->image from the picture's own donor pixels, coarse to fine
// over an image pyramid. Polls cancel before each level and each pixel; returns true in every
// case, also after a cancel (the caller tells a cancelled run by the flag itself).
bool fillImage(FillParams* params, FillProgress* progress, const std::atomic<bool>* cancel);

// Number of pyramid levels for a picture of that size (1 or more).
int levelCount(int cols, int rows);
