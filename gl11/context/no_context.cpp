// OpenGL called with no context bound: the call goes nowhere, as a driver's
// does without a current context, and says so once instead of crashing.
#include "context/no_context.h"

#include <cstdio>

#include "context/context.h"

namespace zelvar::gl11 {

namespace {

void report_no_context() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fputs("zelvar: OpenGL called with no OpenGL context current: the call is ignored\n",
               stderr);
}

template <typename R, typename... Args>
R GLAPIENTRY ignored_call(Args...) {
    report_no_context();
    return R();
}

// The do-nothing entry typed like MEMBER.
template <typename R, typename... Args>
constexpr auto ignored(R (*Es2::*)(Args...)) {
    return &ignored_call<R, Args...>;
}

}  // namespace

bool ignored_without_context() {
    if (es_direct.GetError != ignored(&Es2::GetError)) return false;
    report_no_context();
    return true;
}

Es2 no_context_entry_points() {
    Es2 entries;
#define ZELVAR_ES2_IGNORED(ret, name, params) entries.name = ignored(&Es2::name);
    ZELVAR_ES2_FUNCTIONS(ZELVAR_ES2_IGNORED)
#undef ZELVAR_ES2_IGNORED
    return entries;
}

}  // namespace zelvar::gl11
