// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program's window, under the X server in DISPLAY: the time from spawning the
// process to its first flushed paint, and the peak resident memory of the process. Three
// probes run in turn: the program's window, the bare designed form (the design's controls as
// uic builds them, nothing of the program's own) and an empty window. The target holds the
// window against the bare form, whose controls the window cannot do without; the figures
// against the empty window show what those controls cost by themselves. The order of the
// probes rotates, so that a busy moment of the machine falls on all alike; the figures are
// medians.
//   ohmrix_startup_bench [RUNS]                               the Linux probes built beside it
//   ohmrix_startup_bench RUNS --emulator CMD WINDOW FORM BASELINE
// With an emulator (Wine for the Windows probes) the probes run through it, and the moment
// of the paint is when its line reaches this program: the probe's clock is not this one's.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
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

constexpr int kPhases = 5;

struct Sample {
    double milliseconds = 0;  // from spawning to the first flushed paint
    double peakMebibytes = 0;
    // How long each phase took, by the probe's own clock: the application object, the
    // program's set-up of it, building the window, show(), and the first paint.
    std::array<double, kPhases> phaseMilliseconds{};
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
    long long mainBegan = 0;
    std::array<long long, kPhases> phases{};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "painted %lld main %lld phases %lld %lld %lld %lld %lld",
                    &painted, &mainBegan, &phases[0], &phases[1], &phases[2], &phases[3],
                    &phases[4]) != 2 + kPhases) {
        return std::nullopt;
    }
    if (arrivalTimesPaint) {
        painted = arrived;
    }
    // ru_maxrss is in kibibytes on Linux.
    Sample sample{static_cast<double>(painted - spawned) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024,
                  {}};
    for (int phase = 0; phase < kPhases; ++phase) {
        sample.phaseMilliseconds[phase] = static_cast<double>(phases[phase]) / 1e6;
    }
    return sample;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    const bool emulated = argc == 7 && std::string(argv[2]) == "--emulator";
    if (std::getenv("DISPLAY") == nullptr || runs < 1 || (argc > 2 && !emulated)) {
        std::fputs("usage: DISPLAY=:n ohmrix_startup_bench [RUNS]  (an X server, e.g. Xvfb)\n"
                   "       DISPLAY=:n ohmrix_startup_bench RUNS --emulator CMD WINDOW FORM "
                   "BASELINE\n",
                   stderr);
        return 2;
    }
    // The probes: the window, the bare designed form, the empty window.
    std::array<std::vector<std::string>, 3> probes = {
        std::vector<std::string>{OHMRIX_WINDOW_PROBE}, std::vector<std::string>{OHMRIX_FORM_PROBE},
        std::vector<std::string>{OHMRIX_BASELINE_PROBE}};
    if (emulated) {
        // Windows has one platform of its own.
        unsetenv("QT_QPA_PLATFORM");
        for (std::size_t probe = 0; probe < probes.size(); ++probe) {
            probes[probe] = {argv[3], argv[4 + probe]};
        }
    } else {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    // Qt warns on every start when the session has no runtime folder; a private one keeps
    // the table readable and costs every probe alike.
    char runtimeFolder[] = "/tmp/ohmrix-bench-XXXXXX";
    const bool ownRuntimeFolder =
        std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtimeFolder) != nullptr;
    if (ownRuntimeFolder) {
        setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
    }
    const auto removeRuntimeFolder = [&] {
        if (ownRuntimeFolder) {
            rmdir(runtimeFolder);
        }
    };

    std::array<std::vector<Sample>, 3> samples;
    for (int i = 0; i < kWarmUpRuns + runs; ++i) {
        // Rotate which probe goes first, too.
        for (std::size_t turn = 0; turn < probes.size(); ++turn) {
            const std::size_t probe = (static_cast<std::size_t>(i) + turn) % probes.size();
            const std::optional<Sample> sample = RunProbe(probes[probe], emulated);
            if (!sample) {
                std::fprintf(stderr, "a probe failed or did not paint (run %d)\n", i);
                removeRuntimeFolder();
                return 2;
            }
            if (i >= kWarmUpRuns) {
                samples[probe].push_back(*sample);
            }
        }
    }
    removeRuntimeFolder();

    const auto medianOf = [&](std::size_t probe, const auto& value) {
        std::vector<double> values;
        for (const Sample& sample : samples[probe]) {
            values.push_back(value(sample));
        }
        return ohmrix::bench::Median(values);
    };
    const auto median = [&](std::size_t probe, double Sample::*field) {
        return medianOf(probe, [field](const Sample& sample) { return sample.*field; });
    };
    constexpr std::size_t kWindow = 0;
    constexpr std::size_t kForm = 1;
    constexpr std::size_t kEmpty = 2;
    ohmrix::bench::PrintRatioHeader(
        std::string(emulated ? "Windows start-up under " : "Start-up under X") +
        (emulated ? argv[3] : "") + " (medians of " + std::to_string(runs) +
        " runs of each in turn): the window against the bare designed form (uic's controls in "
        "the design's font, nothing of the program's own) and against an empty 649 x 449 "
        "window with a three-page tab widget");
    bool kept = true;
    const auto figures = [&](const char* what, double Sample::*field, const char* unit) {
        const std::string name(what);
        kept &= ohmrix::bench::PrintRatioLine(name + ", window vs bare form",
                                              median(kWindow, field), median(kForm, field),
                                              kTargetRatio, unit);
        ohmrix::bench::PrintRatioInformation(name + ", window vs empty window",
                                             median(kWindow, field), median(kEmpty, field), unit);
        ohmrix::bench::PrintRatioInformation(name + ", bare form vs empty window",
                                             median(kForm, field), median(kEmpty, field), unit);
    };
    figures("first paint", &Sample::milliseconds, "ms");
    figures("peak memory", &Sample::peakMebibytes, "MB");

    // Where the time goes, phase by phase (medians of each phase, so they need not add up to
    // the median of the whole). Before main() is the loading of the program and its libraries.
    std::printf("\n%-52s %12s %12s %12s\n", "Phases of the start, medians in ms", "window", "bare form",
                "empty window");
    const std::array<const char*, kPhases + 1> phaseNames = {
        "process start to main()",     "QApplication",          "set-up of the application",
        "building the window",         "show()",                "to the first flushed paint"};
    for (int phase = -1; phase < kPhases; ++phase) {
        std::printf("%-52s", phaseNames[phase + 1]);
        for (const std::size_t probe : {kWindow, kForm, kEmpty}) {
            std::printf(" %12.2f", medianOf(probe, [phase](const Sample& sample) {
                            if (phase >= 0) {
                                return sample.phaseMilliseconds[phase];
                            }
                            double inMain = 0;
                            for (const double milliseconds : sample.phaseMilliseconds) {
                                inMain += milliseconds;
                            }
                            return sample.milliseconds - inMain;
                        }));
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return kept ? 0 : 1;
}
