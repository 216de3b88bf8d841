/*
 * Gives a test a folder of its own under the temporary directory, named prefix-testname; the
 * constructor removes any leftover of an earlier run and creates it empty, and the destructor
 * removes it again.
 */
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace zp::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& prefix)
    : path_(fs::temp_directory_path() /
            (prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
{
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::AddGamePictures() const
{
    for (const char* picture : {"b1.bmp", "b2.bmp", "b3.bmp", "b4.bmp"}) {
        fs::copy_file(fs::path(ZP_PROGRAM_DIR) / picture, path_ / picture, fs::copy_options::overwrite_existing);
    }
}

} // namespace zp::testing
