#pragma once

#include "levelmats.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One known neighbour of the pixel being filled: its offset and its target colour and guide.
struct NeighbourSample
{
    int dx;
    int dy;
    unsigned char color[3]; // blue, green, red
    unsigned char guide[3];
};

// Fills the target pixels of one pyramid level greedily, one pixel at a time: each pixel takes
// the colour of the candidate whose sparse patch of known neighbours matches best under a
// table-driven robust cost. Candidates are the carried previous match, matches propagated from
// neighbours, and random donors (or, with randomSamples 0, every donor).
class LevelFiller
{
public:
    // seed 0 seeds the level's generator from the tick counter.
    LevelFiller(int randomSamples, int neighbourCount, const std::atomic<bool>* cancelFlag,
                double guideWeight, std::uint64_t seed = 0);

    // Returns false, writing nothing, when the level has no target or no donor pixel.
    bool fillLevel(LevelMats* target, LevelMats* source, cv::Mat* offsetMap,
                   std::atomic<int>* percent);
    void fillPixel(cv::Point p);
    void gatherNeighbours(cv::Point p, std::vector<NeighbourSample>* out) const;
    // Replaces *best and *bestPos only when the candidate is strictly cheaper.
    void patchCost(const std::vector<NeighbourSample>& samples, cv::Point candidate, int* best,
                   cv::Point* bestPos) const;
    // The same cost for the samples of the pixel being filled, read from the packed copy of the
    // source; falls back to patchCost for a patch that leaves the packed window.
    void candidateCost(cv::Point candidate, int* best, cv::Point* bestPos) const;
    void commit(cv::Point p, cv::Point from);
    // The offset map's entry for q, or (-1, -1).
    cv::Point matchAt(cv::Point q) const;
    void buildCostTables(double a, double weight);

    int randomSamples;
    int neighbourCount;
    int colorCost[512] = {}; // indexed by byte difference + 256
    int guideCost[512] = {};
    const std::atomic<bool>* cancelFlag;
    std::vector<cv::Point> donors;
    LevelMats* target = nullptr;
    LevelMats* source = nullptr;
    cv::Mat* offsetMap = nullptr;
    double guideWeight;
    // Level position of the offset map's first element. Only targets ever hold a match, so the
    // driver keeps the map over the targets' box alone; positions outside it have no match.
    cv::Point offsetOrigin{0, 0};
    // One generator per level: it shuffles the visiting order and draws the random donors.
    cv::RNG rng;
    // The exhaustive search skips candidates whose colour cost bound already reaches the best;
    // tests switch it off to compare with the plain search.
    bool pruneWithBounds = true;

    // Gathers the samples of p and prepares them for candidateCost.
    void prepareSamples(cv::Point p);
    // Copies the source into the packed window around the given targets and the donors.
    void packSource(const std::vector<cv::Point>& order);

private:
    // A sample as candidateCost reads it: the byte offset of its pixel in the packed window and,
    // per colour and guide byte, the cost table entry of difference 0 shifted by the sample's
    // value, so that the cost of a source byte b is one load at -b.
    struct PackedSample
    {
        std::ptrdiff_t offset;
        const int* costs[6];
    };

    void prefetchPatch(cv::Point candidate) const;
    void packedCost(const unsigned char* centre, cv::Point candidate, int* best,
                    cv::Point* bestPos) const;
    // The exhaustive search of the coarsest level: every donor, in list order.
    void searchAllDonors(int* best, cv::Point* bestPos) const;

    // Bound-pruned exhaustive search over one row run of 32 donors; false when unavailable.
    bool searchDonorRun(const cv::Point* run, int* best, cv::Point* bestPos) const;
    void buildColorPlanes();

    std::vector<NeighbourSample> samples;
    std::vector<PackedSample> packedSamples;
    // Colour, guide and code of the source interleaved, eight bytes a pixel, over the window of
    // the level where targets and donors lie: a sample is one offset from a candidate.
    std::unique_ptr<unsigned char[]> packed;
    cv::Rect window;
    // Candidates with x and y in these ranges have their whole patch inside the window.
    int fastMinX = 0;
    int fastMaxX = -1;
    int fastMinY = 0;
    int fastMaxY = -1;
    int penalty = 0;
    // For the exhaustive search only: blue, green and red of the packed window in separate
    // planes, so that one load reads a sample's byte for 32 neighbouring candidates, and a
    // table of lower bounds of the colour cost, in units of 256, by absolute difference / 4.
    std::vector<unsigned char> colorPlanes;
    std::vector<std::ptrdiff_t> planeOffsets;
    unsigned char boundTable[16] = {};
    bool useRuns = false;
};

void collectDonorPoints(const cv::Mat& mask, std::vector<cv::Point>* out);
void collectTargetPoints(const cv::Mat& mask, std::vector<cv::Point>* out);
// x, y of the first target column and row; width and height one less than the span.
cv::Rect targetBoundingRect(const cv::Mat& mask);
// The targets of rect's cells, anti-diagonal by anti-diagonal from the top-left corner, each
// diagonal from its lower-left end to its upper-right end.
void diagonalOrder(const cv::Mat& mask, cv::Rect rect, std::vector<cv::Point>* out);
void appendIfTarget(int x, int y, const cv::Mat& mask, std::vector<cv::Point>* out);
bool isKnownPixel(const cv::Mat& mask, cv::Point q);
// Swaps the elements 0, 20, 40, ... each with a random partner: the order stays mostly intact.
void partialShuffle(std::vector<cv::Point>* list, cv::RNG* rng);
// Uniform shuffle: element i swaps with a partner drawn from 0 to i.
void fullShuffle(std::vector<cv::Point>* list, cv::RNG* rng);
