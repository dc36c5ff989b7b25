#pragma once

// Codes of the engine mask, one byte per pixel. Only makeMaskMat writes the first three; only the
// engine writes MaskFilled.
constexpr unsigned char MaskKnown = 0;    // known pixel that is not copied from
constexpr unsigned char MaskDonor = 128;  // known pixel that may be copied from
constexpr unsigned char MaskFilled = 200; // target pixel that received a value during the run
constexpr unsigned char MaskTarget = 255; // pixel to fill

// A target is visited and filled; a pixel filled earlier is visited again at the next finer level.
inline bool isTargetCode(unsigned char code)
{
    return code == MaskTarget || code == MaskFilled;
}

// Known pixels serve as neighbour samples and readable patch positions.
inline bool isKnownCode(unsigned char code)
{
    return code != MaskTarget;
}
