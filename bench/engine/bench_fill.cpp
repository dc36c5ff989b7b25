// Time and memory of fillImage on generated scenes, single-threaded, with a fixed seed so that a
// change of the engine can be checked for identical results (the result_hash counter).

#include "engine.h"
#include "scenes.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Every colour component repeats every 64 pixels; Gaussian noise of sigma 4 on top.
cv::Mat periodicScene(cv::Size size)
{
    cv::Mat picture(size, CV_8UC3);
    const double w = 2.0 * CV_PI / 64.0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            picture.at<cv::Vec3b>(y, x) =
                cv::Vec3b(cv::saturate_cast<uchar>(128 + 90 * std::sin(w * x)),
                          cv::saturate_cast<uchar>(128 + 90 * std::sin(w * y)),
                          cv::saturate_cast<uchar>(128 + 90 * std::sin(w * (x + 2 * y))));
        }
    }
    cv::Mat noise(size, CV_16SC3);
    cv::RNG rng(1);
    rng.fill(noise, cv::RNG::NORMAL, 0, 4);
    cv::Mat result;
    cv::add(picture, noise, result, cv::noArray(), CV_8UC3);
    return result;
}

// Gaussian noise blurred with sigma 3, stretched back to a usable contrast.
cv::Mat noiseScene(cv::Size size, std::uint64_t seed)
{
    cv::Mat noise(size, CV_32FC3);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::NORMAL, 0, 1);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 3);
    cv::Mat result;
    noise.convertTo(result, CV_8UC3, 40.0 / 0.094, 128); // blurred sigma is about 0.094
    return result;
}

// Sky gradient above, textured ground below, a few solid shapes: roughly a landscape photo.
cv::Mat photoScene(cv::Size size)
{
    cv::Mat picture = noiseScene(size, 2);
    const int horizon = size.height * 2 / 5;
    for (int y = 0; y < horizon; ++y) {
        const double t = double(y) / horizon;
        cv::Mat row = picture.row(y);
        cv::Mat sky(row.size(), CV_8UC3, cv::Scalar(230 - 40 * t, 180 - 30 * t, 120 + 40 * t));
        cv::addWeighted(sky, 0.9, row, 0.1, 0, row);
    }
    cv::Mat ground = picture.rowRange(horizon, size.height);
    cv::Mat tint(ground.size(), CV_8UC3, cv::Scalar(60, 120, 90));
    cv::addWeighted(ground, 0.6, tint, 0.4, 0, ground);
    cv::rectangle(
        picture,
        cv::Rect(size.width / 8, horizon - size.height / 6, size.width / 10, size.height / 6),
        cv::Scalar(70, 80, 150), cv::FILLED);
    cv::circle(picture, cv::Point(size.width * 3 / 4, size.height / 8), size.height / 14,
               cv::Scalar(200, 240, 255), cv::FILLED);
    return picture;
}

// The mask the editor builds for one stroke: the hole, donors in the hole's bounding box grown
// by its own width and height on each side.
cv::Mat holeMask(cv::Size size, double areaFraction)
{
    const int radius = int(std::sqrt(areaFraction * size.area() / CV_PI));
    return discMask(size, cv::Point(size.width / 2, size.height / 2), radius);
}

// The kernel keeps the high-water mark of resident memory; writing 5 to clear_refs resets it.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// The engine is single-threaded, so its thread's processor time is a fair measure even on a
// machine busy with other work.
double threadMilliseconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string resultHash(const cv::Mat& image)
{
    std::uint32_t hash = 2166136261u;
    for (int y = 0; y < image.rows; ++y) {
        const uchar* row = image.ptr<uchar>(y);
        for (int i = 0; i < image.cols * 3; ++i) {
            hash = (hash ^ row[i]) * 16777619u;
        }
    }
    char text[16];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

void runFill(benchmark::State& state, const cv::Mat& picture, const cv::Mat& mask)
{
    const cv::Mat guide = guideRamp(picture.size());
    const int holePixels = cv::countNonZero(mask == MaskTarget);
    double totalMs = 0;
    double peak = 0;
    cv::Mat image;
    for (auto _ : state) {
        state.PauseTiming();
        image = picture.clone();
        cv::Mat work = mask.clone();
        cv::Mat guideCopy = guide.clone();
        FillParams params;
        params.image = &image;
        params.mask = &work;
        params.guide = &guideCopy;
        params.guideWeight = 0.5;
        params.seed = 1;
        FillProgress progress;
        const std::atomic<bool> cancel{false};
        resetPeakMemory();
        state.ResumeTiming();
        const double start = threadMilliseconds();
        fillImage(&params, &progress, &cancel);
        totalMs += threadMilliseconds() - start;
        state.PauseTiming();
        peak = std::max(peak, peakMemoryMB());
        state.ResumeTiming();
    }
    state.counters["ms_per_1000px"] = totalMs / state.iterations() / (holePixels / 1000.0);
    state.counters["filled_px"] = holePixels;
    state.counters["peak_MB"] = peak;
    state.SetLabel("result " + resultHash(image));
}

void periodic1024(benchmark::State& state)
{
    static const cv::Mat picture = periodicScene({1024, 1024});
    static const cv::Mat mask = holeMask({1024, 1024}, 0.05);
    runFill(state, picture, mask);
}

void noise1024(benchmark::State& state)
{
    static const cv::Mat picture = noiseScene({1024, 1024}, 1);
    static const cv::Mat mask = holeMask({1024, 1024}, 0.05);
    runFill(state, picture, mask);
}

void photo4000x3000(benchmark::State& state)
{
    static const cv::Mat picture = photoScene({4000, 3000});
    static const cv::Mat mask = holeMask({4000, 3000}, 0.02);
    runFill(state, picture, mask);
}

} // namespace

// On a shared machine the fastest of several repetitions is the steadiest figure:
// --benchmark_repetitions=5 reports it as the _min aggregate.
double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(periodic1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("min", fastest);
BENCHMARK(noise1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("min", fastest);
BENCHMARK(photo4000x3000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("min", fastest);

BENCHMARK_MAIN();
