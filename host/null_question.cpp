// The question service of the null backend: there is nothing to show a
// question on, so every question goes unanswered (counted as Yes).
#include "host.h"

namespace zelvar::host {

Answer ask_yes_no(const char*, const char*) { return Answer::NotShown; }

}  // namespace zelvar::host
