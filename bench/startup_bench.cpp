// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program's window against the baseline window, both under the X server in
// DISPLAY: the time from spawning the process to its first flushed paint, and the peak
// resident memory of the process. Runs alternate between the two probes, so that a busy
// moment of the machine falls on both alike; the figures are medians.
//   ohmrix_startup_bench [RUNS]                          the Linux probes built beside it
//   ohmrix_startup_bench RUNS --emulator CMD WINDOW BASELINE
// With an emulator (Wine for the Windows probes) the probes run through it, and the moment
// of the paint is when its line reaches this program: the probe's clock is not this one's.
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

// Runs command (a probe, or an emulator and a probe) once; nullopt when it fails or does not
// report its paint. With arrivalTimesPaint the paint is timed by the arrival of its line.
std::optional<Sample> RunProbe(const std::vector<std::string>& command, bool arrivalTimesPaint) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::vector<char>> words;
    std::vector<char*> argv;
    for (const std::string& word : command) {
        words.emplace_back(word.begin(), word.end());
        words.back().push_back('\0');
    }
    for (std::vector<char>& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const long long spawned = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    long long arrived = 0;
    char buffer[256];
    for (ssize_t n; spawnError == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
        if (arrived == 0 && output.find('\n') != std::string::npos) {
            arrived = MonotonicNanoseconds();
        }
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
    if (arrivalTimesPaint) {
        painted = arrived;
    }
    // ru_maxrss is in kibibytes on Linux.
    return Sample{static_cast<double>(painted - spawned) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    const bool emulated = argc == 6 && std::string(argv[2]) == "--emulator";
    if (std::getenv("DISPLAY") == nullptr || runs < 1 || (argc > 2 && !emulated)) {
        std::fputs("usage: DISPLAY=:n ohmrix_startup_bench [RUNS]  (an X server, e.g. Xvfb)\n"
                   "       DISPLAY=:n ohmrix_startup_bench RUNS --emulator CMD WINDOW BASELINE\n",
                   stderr);
        return 2;
    }
    std::vector<std::string> window = {OHMRIX_WINDOW_PROBE};
    std::vector<std::string> baseline = {OHMRIX_BASELINE_PROBE};
    if (emulated) {
        // Windows has one platform of its own.
        unsetenv("QT_QPA_PLATFORM");
        window = {argv[3], argv[4]};
        baseline = {argv[3], argv[5]};
    } else {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    std::vector<Sample> windowSamples;
    std::vector<Sample> baselineSamples;
    for (int i = 0; i < kWarmUpRuns + runs; ++i) {
        // Alternate which probe goes first, too.
        const bool windowFirst = i % 2 == 0;
        const std::optional<Sample> first = RunProbe(windowFirst ? window : baseline, emulated);
        const std::optional<Sample> second = RunProbe(windowFirst ? baseline : window, emulated);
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
    ohmrix::bench::PrintRatioHeader(std::string(emulated ? "Windows start-up under " : "Start-up under X") +
                                    (emulated ? argv[3] : "") + " (medians of " +
                                    std::to_string(runs) +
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
