// The one main of every benchmark: canvases and fonts want a GUI application.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
