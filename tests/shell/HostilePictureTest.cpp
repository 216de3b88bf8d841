// A game picture that is not a plain picture file: whatever stands at its name, the program
// neither stops, waits nor fills its memory, but says so as it would for a missing picture.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "headless/HeadlessSession.h"
#include "texts/Messages.h"
#include "tests/support/ScratchFolder.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

TEST(HostilePicture, AnythingButAPlainPictureOfItsSizeIsAClearNo)
{
    testing::ScratchFolder folder("hostile-picture");
    const fs::path picture = folder.Path() / "b2.bmp";
    const struct {
        const char* what;
        std::function<void()> put;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(picture); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", picture); }},
        {"a link to nowhere", [&] { fs::create_symlink(folder.Path() / "gone" / "b2.bmp", picture); }},
        {"a file far too large",
         [&] {
             // A picture header in front of 9 MB, so that only its size gives it away.
             std::ofstream(picture, std::ios::binary) << "BM";
             fs::resize_file(picture, 9u << 20);
         }},
    };
    for (const auto& c : cases) {
        folder.AddGamePictures();
        fs::remove(picture);
        c.put();

        // Switching to DROM: an error box, and KAVUL stays.
        HeadlessSession switching(folder.ProgramDir(), nullptr);
        std::string out;
        ASSERT_EQ(switching.Run("answer language german", out), std::nullopt);
        ASSERT_EQ(switching.Run("start 1", out), std::nullopt);
        ASSERT_EQ(switching.Run("game 1", out), std::nullopt);
        EXPECT_EQ(switching.Form().State().GameMode, 0) << c.what;
        ASSERT_EQ(switching.Frontend().errors.size(), 1u) << c.what;
        EXPECT_EQ(switching.Frontend().errors[0], PictureMissingText(1, "b2.bmp")) << c.what;

        // Starting in DROM: the start-up failure.
        MemorySettingsStore store;
        store.Write("common", "mode", "1");
        HeadlessSession starting(folder.ProgramDir(), &store);
        ASSERT_EQ(starting.Run("start 1", out), std::nullopt);
        EXPECT_TRUE(starting.StartupFailed()) << c.what;
        fs::remove_all(picture);
    }
}

} // namespace
} // namespace zp
