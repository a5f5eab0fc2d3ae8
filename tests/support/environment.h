// Environment variables changed for one test and given back afterwards.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelvar::support {

// Remembers the variables NAMES as they are (set or not), and puts each back
// so when the object goes, whatever the test did to them meanwhile.
class EnvironmentGuard {
  public:
    EnvironmentGuard(std::initializer_list<const char*> names);
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Sets NAME to VALUE, or unsets it when VALUE is null.
void set_env(const char* name, const char* value);

}  // namespace zelvar::support
