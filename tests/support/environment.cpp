/*
 * Saves environment variables when a guard is built and puts them back through set_env when it is
 * destroyed.
 */
#include "environment.h"

#include <cstdlib>

namespace zelvar::support {

EnvironmentGuard::EnvironmentGuard(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // Copied, as a later setenv may change what getenv's pointer shows; nullopt keeps unset
        // apart from empty.
        saved_.emplace_back(name,
                            value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
}

EnvironmentGuard::~EnvironmentGuard() {
    for (const auto& [name, value] : saved_)
        set_env(name.c_str(), value ? value->c_str() : nullptr);
}

void set_env(const char* name, const char* value) {
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace zelvar::support
