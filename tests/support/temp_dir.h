// Temporary folders and working-directory guards for tests.
#pragma once

#include <filesystem>
#include <string>

namespace zelvar::support {

// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes. path() is empty if it could not be
// made; tests assert on that.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Makes DIR the working directory for the lifetime of the object and goes
// back afterwards. ok() tells whether the change worked.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const std::string& dir);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    bool ok() const { return ok_; }

  private:
    std::filesystem::path saved_;
    bool ok_ = false;
};

}  // namespace zelvar::support
