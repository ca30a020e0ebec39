// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program's window against the baseline window, both under the X server in
// DISPLAY: the time from spawning the process to its first flushed paint, and the peak
// resident memory of the process. Runs alternate between the two probes, so that a busy
// moment of the machine falls on both alike; the figures are medians.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "bench/ratio_table.h"

extern char** environ;

namespace {

constexpr double kTargetRatio = 1.10;
constexpr int kWarmUpRuns = 2;

struct Sample {
    double milliseconds = 0;  // from spawning to the first flushed paint
    double peakMebibytes = 0;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Runs probe once; nullopt when it fails or does not report its paint.
std::optional<Sample> RunProbe(const std::string& probe) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char> path(probe.begin(), probe.end());
    path.push_back('\0');
    char* const argv[] = {path.data(), nullptr};

    const long long spawned = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, path.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; spawnError == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    if (spawnError != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long painted = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "painted %lld", &painted) != 1) {
        return std::nullopt;
    }
    // ru_maxrss is in kibibytes on Linux.
    return Sample{static_cast<double>(painted - spawned) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (std::getenv("DISPLAY") == nullptr || runs < 1) {
        std::fputs("usage: DISPLAY=:n ohmrix_startup_bench [RUNS]  (an X server, e.g. Xvfb)\n",
                   stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::string window = OHMRIX_WINDOW_PROBE;
    const std::string baseline = OHMRIX_BASELINE_PROBE;

    std::vector<Sample> windowSamples;
    std::vector<Sample> baselineSamples;
    for (int i = 0; i < kWarmUpRuns + runs; ++i) {
        // Alternate which probe goes first, too.
        const bool windowFirst = i % 2 == 0;
        const std::optional<Sample> first = RunProbe(windowFirst ? window : baseline);
        const std::optional<Sample> second = RunProbe(windowFirst ? baseline : window);
        if (!first || !second) {
            std::fprintf(stderr, "a probe failed or did not paint (run %d)\n", i);
            return 2;
        }
        if (i >= kWarmUpRuns) {
            windowSamples.push_back(windowFirst ? *first : *second);
            baselineSamples.push_back(windowFirst ? *second : *first);
        }
    }

    const auto median = [](const std::vector<Sample>& samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples) {
            values.push_back(sample.*field);
        }
        return ohmrix::bench::Median(values);
    };
    ohmrix::bench::PrintRatioHeader("Start-up under X (medians of " + std::to_string(runs) +
                                    " alternating runs), against an empty 649 x 449 window "
                                    "with a three-page tab widget");
    const bool timeKept = ohmrix::bench::PrintRatioLine(
        "process start to first paint", median(windowSamples, &Sample::milliseconds),
        median(baselineSamples, &Sample::milliseconds), kTargetRatio, "ms");
    const bool memoryKept = ohmrix::bench::PrintRatioLine(
        "peak resident memory", median(windowSamples, &Sample::peakMebibytes),
        median(baselineSamples, &Sample::peakMebibytes), kTargetRatio, "MB");
    return timeKept && memoryKept ? 0 : 1;
}
