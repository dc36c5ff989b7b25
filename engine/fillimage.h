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

// The random donor candidates and the neighbours per pixel with which fillImage fills level n
// (0 = finest) of a pyramid of that many levels: the coarsest level searches every donor
// (randomSamples 0).
void levelParameters(int n, int levels, int* randomSamples, int* neighbourCount);
