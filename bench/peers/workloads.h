// The OpenGL 1.1 workloads every peer draws: each sets up its own state
// once on a fresh context, then draws frame after frame.
#pragma once

namespace peers {

constexpr int kWidth = 800, kHeight = 600;

struct Workload {
    const char* name;
    const char* description;
    void (*setup)();
    void (*frame)(int frame);  // FRAME counts from 0
};

// Every workload, in the order the tables show them.
extern const Workload kWorkloads[];
extern const int kWorkloadCount;
// The workload called NAME, or null.
const Workload* find_workload(const char* name);
// Sets WORKLOAD up. The scene's setup is called directly: in the browser it
// waits for the image decoder, and ASYNCIFY (with ASYNCIFY_IGNORE_INDIRECT)
// can wait only through direct calls.
void set_up(const Workload& workload);

}  // namespace peers
