// Two copies of the program on one store (two pages of the site): what one stores, the other
// shows, without losing what its own player changed and the other left alone.
#include <gtest/gtest.h>

#include "shell/Settings.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

TEST(FollowStoredSettings, TheLanguageAnotherCopyStoredFollowsAndOwnChangesStay)
{
    MemorySettingsStore store;
    store.Write(kCommonSection, "tongue", "0");
    testing::ScriptRunner here(&store), there(&store);
    here.Run("start 1\ngame 2\nsound off");
    there.Run("answer language german\nstart 2\ntongue\nclose");
    ASSERT_EQ(store.Read(kCommonSection, "tongue"), "1");

    here.Form().FollowStoredSettings();
    EXPECT_EQ(here.State().Language, 1);
    EXPECT_EQ(here.Session().Frontend().texts.TimeLabel, "Punkte:");
    EXPECT_FALSE(here.State().SoundOn) << "switched off here, left alone there";
    EXPECT_EQ(here.State().GameMode, ModeQuarn) << "each copy plays its own game";
    ASSERT_TRUE(here.Form().SaveSettings());
    EXPECT_EQ(store.Read(kCommonSection, "tongue"), "1");
    EXPECT_EQ(store.Read(kCommonSection, "sound"), "0");
}

} // namespace
} // namespace zp
