// A folder of the test's own under the system's temporary directory, named after the running
// test, empty at the start and removed at the end.
#pragma once

#include <filesystem>
#include <string>

namespace zp::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The four game pictures of the built program, so that the folder can serve as a program
    // folder.
    void AddGamePictures() const;

    const std::filesystem::path& Path() const { return path_; }
    // As the program sees its folder: with a trailing separator.
    std::string ProgramDir() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

} // namespace zp::testing
