#pragma once
// Benchmarks record their headline figures here; RunBenchmarksWithGoals prints each one
// against its goal after Google Benchmark's own table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace bench {

struct Goal {
    double measured = 0;
    double goal = 0;
    std::string unit;
};

inline std::map<std::string, Goal>& Goals() {
    static std::map<std::string, Goal> g;
    return g;
}

// Keeps the last figure of a name (the final, longest run of a benchmark).
inline void Record(const std::string& name, double measured, double goal, const std::string& unit) {
    Goals()[name] = Goal{measured, goal, unit};
}

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

inline int RunBenchmarksWithGoals(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    int over = 0;
    std::printf("\n%-48s %14s %14s  %s\n", "figure", "measured", "goal", "verdict");
    for (auto& [name, g] : Goals()) {
        bool ok = g.measured <= g.goal;
        if (!ok) ++over;
        std::printf("%-48s %11.3f %-2s %11.3f %-2s  %s\n", name.c_str(), g.measured, g.unit.c_str(), g.goal,
                    g.unit.c_str(), ok ? "within goal" : "OVER GOAL");
    }
    return 0;
}

}  // namespace bench
