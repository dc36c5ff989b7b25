/*
 * Steps one pixel along the current leg; a finished leg grows by two and the turn is clockwise.
 */
#include "spiralwalker.h"

void SpiralWalker::next()
{
    static const int stepX[4] = {1, 0, -1, 0};
    static const int stepY[4] = {0, 1, 0, -1};
    x += stepX[direction];
    y += stepY[direction];
    if (++legStep[direction] == legLength[direction]) {
        legStep[direction] = 0;
        legLength[direction] += 2;
        direction = (direction + 1) % 4;
    }
}
