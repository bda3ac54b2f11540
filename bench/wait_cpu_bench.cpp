// Processor time taken by one WaitSeconds(pump, 2.0) on the Qt pump: a wait
// must sleep in the event queue, not spin. Run with QT_QPA_PLATFORM=offscreen
// where there is no display.
#include <time.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtPump.h"

namespace {

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

double WallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void Measure(vek::QtPump& pump, const char* label) {
    const double cpu0 = ProcessCpuSeconds();
    const double wall0 = WallSeconds();
    vek::WaitSeconds(pump, 2.0f);
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double wall = WallSeconds() - wall0;
    std::printf("%-34s wall %.3f s  cpu %.4f s\n", label, wall, cpu);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    vek::QtPump pump;

    Measure(pump, "WaitSeconds(2.0), idle:");

    int ticks = 0;
    const auto id = pump.StartTimer(100, [&] { ++ticks; });
    Measure(pump, "WaitSeconds(2.0), 100 ms timer:");
    pump.StopTimer(id);
    std::printf("%-34s %d\n", "ticks during the second wait:", ticks);
    return 0;
}
