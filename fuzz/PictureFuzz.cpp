// Fuzz target: the games drawing from a damaged or wrong-sized picture. The input picks a game,
// its difficulty and a picture (a damaged file that start-up reads, or a picture of any size down
// to nothing), then plays presses, keys, ticks and buttons on it. Start-up either gives its clear
// error or the game draws what it can; no drawing reads outside a bitmap (the sanitizers and the
// bounds-checked containers of this build stop at the first such read).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/BmpFile.h"
#include "fuzz/FuzzCheck.h"
#include "headless/HeadlessSession.h"
#include "texts/Messages.h"

using zp::fuzz::Require;

namespace {

const char* const kPictureFiles[4] = {"b1.bmp", "b2.bmp", "b3.bmp", "b4.bmp"};

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Require(bool(out), "the scratch picture can be written");
}

std::vector<unsigned char> SmallPicture() { return zp::EncodeBmp(zp::Bitmap(3, 2, zp::Rgb(10, 20, 30))); }

// The program directory: every game's picture a few pixels small, and no music.
const std::string& ProgramDir()
{
    static const std::string dir = [] {
        std::string d = zp::fuzz::ScratchDir();
        for (const char* name : kPictureFiles) {
            WriteFile(d + name, SmallPicture());
        }
        return d;
    }();
    return dir;
}

// Pixels that differ from their neighbours, so that a misplaced copy changes the frame.
zp::Bitmap Pattern(int width, int height)
{
    zp::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        zp::Pixel* row = picture.Row(y);
        for (int x = 0; x < width; ++x) {
            row[x] = zp::Pixel((x * 7919 + y * 104729) & 0xFFFFFF);
        }
    }
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string& dir = ProgramDir();
    const int mode = in.ConsumeIntegralInRange(0, 3);
    const bool fromFile = in.ConsumeBool();

    zp::MemorySettingsStore store;
    store.Write("common", "tongue", "0");
    store.Write("common", "mode", std::to_string(mode));
    // Stored difficulties of any value: reading clamps them.
    for (const char* name : {"tmode", "gmode", "gcmode", "imode", "smode"}) {
        store.Write("common", name, std::to_string(in.ConsumeIntegralInRange(-1, 9)));
    }

    std::optional<zp::Bitmap> picture;
    std::vector<unsigned char> file;
    if (fromFile) {
        file = in.ConsumeBytes<unsigned char>(in.ConsumeIntegralInRange<std::size_t>(0, 4096));
        picture = zp::DecodeBmp(file);
    } else {
        // Anything from nothing at all to a little more than the largest layout.
        int width = in.ConsumeIntegralInRange(0, 1100);
        int height = in.ConsumeIntegralInRange(0, 440);
        picture = Pattern(width, height);
        file = SmallPicture();
    }
    WriteFile(dir + kPictureFiles[mode], file);
    // Every input starts from the same directory: the small picture goes back whatever happens.
    struct Restore {
        std::string path;
        ~Restore() { WriteFile(path, SmallPicture()); }
    } restore{dir + kPictureFiles[mode]};

    zp::HeadlessSession session(dir, &store);
    std::string out;
    Require(!session.Run("start 4242", out), "start is a good command");
    if (fromFile) {
        Require(session.StartupFailed() == !picture, "start-up fails exactly when the picture cannot be read");
        if (!picture) {
            const std::vector<std::string>& errors = session.Frontend().errors;
            Require(!errors.empty() && errors.back() == zp::StartupFailureText(0), "start-up says why it ends");
            // The same file met at a game switch: the player is told, and the game shown stays.
            const int other = (mode + 1) % 4;
            zp::MemorySettingsStore otherStore;
            otherStore.Write("common", "tongue", "0");
            otherStore.Write("common", "mode", std::to_string(other));
            zp::HeadlessSession switching(dir, &otherStore);
            Require(!switching.Run("start 4242", out) && !switching.Ended(), "another game starts");
            Require(!switching.Run("game " + std::to_string(mode), out), "game is a good command");
            const std::vector<std::string>& told = switching.Frontend().errors;
            Require(!told.empty() && told.back() == zp::PictureMissingText(0, kPictureFiles[mode]),
                    "a switch to a game whose picture cannot be read says so");
            Require(switching.Form().State().GameMode == other, "the game shown stays");
            return 0;
        }
        Require(session.Form().State().GamePicture == *picture, "the game holds the picture it read");
    } else {
        Require(!session.StartupFailed(), "a readable picture starts the program");
        session.Form().State().GamePicture = *picture;
        session.Form().boxPaint();
    }

    zp::MainForm& form = session.Form();
    while (in.remaining_bytes() > 0 && !session.Ended()) {
        std::string line;
        switch (in.ConsumeIntegralInRange(0, 11)) {
        case 0:
        case 1:
        case 2:
            line = "press " + std::to_string(in.ConsumeIntegralInRange(0, 499)) + " " +
                   std::to_string(in.ConsumeIntegralInRange(0, 332)) + " " +
                   (in.ConsumeBool() ? "left" : "right");
            break;
        case 3:
            line = "key " + std::to_string(in.ConsumeIntegralInRange(37, 40));
            break;
        case 4:
            line = "tick " + std::to_string(in.ConsumeIntegralInRange(1, 48));
            break;
        case 5:
            line = std::string("mix ") + (in.ConsumeBool() ? "right" : "left");
            break;
        case 6:
            line = std::string("size ") + (in.ConsumeBool() ? "right" : "middle");
            break;
        case 7:
            line = std::string("colours ") + (in.ConsumeBool() ? "left" : "right");
            break;
        case 8:
            line = "oops";
            break;
        case 9:
            line = "highscores";
            break;
        case 10: {
            // Away and back: the other game draws from its own small picture, and coming back
            // reads this game's picture again.
            int other = in.ConsumeIntegralInRange(0, 3);
            Require(!session.Run("game " + std::to_string(other), out), "game is a good command");
            Require(!session.Run("game " + std::to_string(mode), out), "game is a good command");
            if (!fromFile && other != mode) {
                // Coming back read the small file; put the fuzzed picture in again.
                form.State().GamePicture = *picture;
                form.boxPaint();
            }
            continue;
        }
        default:
            form.boxPaint();
            continue;
        }
        Require(!session.Run(line, out), "the generated line is a good command");
    }
    Require(form.State().box.Width() == zp::kPlayWidth && form.State().box.Height() == zp::kPlayHeight,
            "the play area keeps its size");
    Require(form.State().ScratchBitmap.Width() == zp::kPlayWidth &&
                form.State().ScratchBitmap.Height() == zp::kPlayHeight,
            "the scratch bitmap keeps its size");
    return 0;
}
