// Our code's CPU cost for one scene frame, with OpenGL replaced by a null
// implementation (the recording fake with recording off), and the heap
// allocations a frame makes once the first frame is done.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <zelvar/zelvar.h>

#include "fake_gl.h"
#include "scene.h"

namespace {
std::atomic<long> allocations{0};
}

// Every C++ allocation in this program passes here and is counted.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that the replaced operator new above allocates with malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_SceneFrame(benchmark::State& state) {
    fake_gl::reset();
    fake_gl::recording = false;
    zelvar::WIDTH = 800;
    zelvar::HEIGHT = 600;
    zelvar::demo::OPENGL_DRAW();  // the first frame may set things up
    const long before = allocations.load();
    for (auto _ : state) {
        zelvar::demo::OPENGL_DRAW();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneFrame);

}  // namespace

BENCHMARK_MAIN();
