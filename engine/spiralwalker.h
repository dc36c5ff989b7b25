#pragma once

// Walks a square spiral outward from a pixel: right, down, left, up with legs 1, 1, 2, 2, 3, 3,
// ... so the nearest rings of neighbours come first.
class SpiralWalker
{
public:
    void next();

    int direction = 0; // 0 right (+x), 1 down (+y), 2 left (-x), 3 up (-y)
    int x = 0;
    int y = 0;
    int legLength[4] = {1, 1, 2, 2};
    int legStep[4] = {0, 0, 0, 0};
};
