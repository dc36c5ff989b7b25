#pragma once

// The fill engine's public header: the records handed to it, the mask codes, the conversions
// between layer images and matrices, and the fill itself.

#include "fillimage.h"
#include "fillparams.h"
#include "fillprogress.h"
#include "imageconversion.h"
#include "levelfiller.h"
#include "levelmats.h"
#include "maskcodes.h"
#include "spiralwalker.h"

#include <opencv2/core.hpp>
