// The main window's texts as ChangeMessages assigns them, control by control, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "texts/MainTexts.h"

namespace zp {
namespace {

// One fixed text of MainTexts: its control, the member that holds it, and the text expected in
// each language.
struct Row {
    const char* control;
    // A pointer to member, applied as texts.*field, lets one table check the same field of any
    // MainTexts value.
    std::string_view MainTexts::*field;
    const char* german;
    const char* english;
};

// The fixed hints and the score label; the two toggles and the rules hint have their own tests.
const Row kFixedTexts[] = {
    {"MixBtn", &MainTexts::MixBtn, "Ich fang neu an.", "I start again."},
    {"SizeBtn", &MainTexts::SizeBtn, "Größer oder kleiner?", "Bigger or smaller?"},
    {"OopsBtn", &MainTexts::OopsBtn, "Hoppala", "Oops"},
    {"HighScoreBtn", &MainTexts::HighScoreBtn, "Wer sind die Besten?", "Who are the best?"},
    {"ExitBtn", &MainTexts::ExitBtn, "Ich hab genug!", "I have enough!"},
    {"KavulBtn", &MainTexts::KavulBtn, "Zum Glück gibts KAVUL.", "KAVUL teases my brain"},
    {"DrommBtn", &MainTexts::DrommBtn, "Jetzt schnell ein DROM.", "I quickly solve the DROM."},
    {"QuarnBtn", &MainTexts::QuarnBtn, "QUARN gibt mir zu denken.", "QUARN makes my brain work."},
    {"LopraBtn", &MainTexts::LopraBtn, "LOPRA fordert mich heraus.", "LOPRA challenges me."},
    {"TimeLabel", &MainTexts::TimeLabel, "Punkte:", "Score:"},
    {"dromshape", &MainTexts::dromshape, "Ich ändere die Anzahl der Farben.", "I change the number of colors."},
    {"TongueBtn", &MainTexts::TongueBtn, "I don't speak german.", "Ich spreche nicht englisch."},
    {"HelpBtn", &MainTexts::HelpBtn, "Ich laß mir unter die Arme greifen.", "I need help."},
    {"InfoBtn", &MainTexts::InfoBtn, "Wer hat diese Spiele nur verbrochen?", "Who's the ZINKY GAMES inventor?"},
    {"ZinkyBtn", &MainTexts::ZinkyBtn, "Hurra, es gibt noch mehr Zinky Games.", "Hurrah, there are more ZINKY GAMES."},
};

TEST(MainTexts, EveryFixedTextMatchesItsControlInBothLanguages)
{
    // The fixed texts must not depend on the toggles or the mode, so both toggles down and mode 0
    // suffice here; TongueBtn names the other language, so German shows an English sentence and
    // English a German one.
    for (const Row& row : kFixedTexts) {
        EXPECT_EQ(ChangeMessagesTexts(1, true, true, 0).*row.field, row.german) << row.control;
        EXPECT_EQ(ChangeMessagesTexts(0, true, true, 0).*row.field, row.english) << row.control;
    }
}

TEST(MainTexts, EveryLanguageValueButOneIsEnglish)
{
    // Covers zero, one above German, negatives and the smallest int32, written as -2147483647 - 1
    // because the literal 2147483648 is not an int32.
    for (std::int32_t language : {0, 2, -1, 7, -2147483647 - 1}) {
        // Sound down, music up and mode 2 differ from the first test's arguments, so a fixed text
        // that followed them would fail here.
        MainTexts texts = ChangeMessagesTexts(language, true, false, 2);
        for (const Row& row : kFixedTexts) {
            EXPECT_EQ(texts.*row.field, row.english) << row.control << " with language " << language;
        }
        // With sound down the hint offers to switch the effects off, whatever the language value.
        EXPECT_EQ(texts.soundbtn, "I like it without sound-effects.");
    }
}

TEST(MainTexts, SoundAndMusicHintsOfferToSwitchTheirState)
{
    // `down` is the button's pressed state: pressed offers to switch off, released to switch on.
    struct {
        std::int32_t language;
        bool down;
        const char* sound;
        const char* music;
    } cases[] = {
        {1, true, "Ich schalte die Geräusche lieber aus.", "Ohne Musik ist es mir lieber."},
        {1, false, "Ohne Geräusche ist es doch etwas fad.", "Ich mag die Musik."},
        {0, true, "I like it without sound-effects.", "I don't like the music now."},
        {0, false, "Without sound ist is boring.", "Ich like the music."},
    };
    for (const auto& c : cases) {
        // The two toggles are independent: each hint follows its own button only.
        EXPECT_EQ(ChangeMessagesTexts(c.language, c.down, !c.down, 0).soundbtn, c.sound);
        // Music is checked with the two states swapped, so each hint is tested with its own button
        // pressed while the other is released, and the other way round.
        EXPECT_EQ(ChangeMessagesTexts(c.language, !c.down, c.down, 0).MidiBtn, c.music);
    }
}

TEST(MainTexts, RulesHintFollowsTheGameWithCarriageReturnLineBreaks)
{
    struct {
        std::uint8_t mode;
        const char* german;
        const char* english;
    } rules[] = {
        {0,
         "Bewege den KAVUL. Sammle soviele Pillen du\rerreichen kannst. Doch merke: Ohne Pillen\rauf deinem Weg kannst "
         "du nicht ziehen.",
         "Move the KAVUL. Collect as many pills as you can grab.\rBut mind: Without pills on your route you cannot "
         "move."},
        {1,
         "Je mehr DROM-Ziegel du auf einmal wegklickst, desto besser.\rDoch paß auf, dass keine einzelnen "
         "übrigbleiben.",
         "As more DROM-bricks you are clicking at once, the better it is.\rBut take care, that no single ones are kept "
         "left."},
        {2,
         "Versuche die QUARN-Objekte durch ihr Gegenstück aufzulösen.\rPaß auf, daß kein gleiches in der Nähe liegt.",
         "Try to disintegrate the QUARNs with their counterparts.\rBut mind: There mustn't be identical ones near."},
        {3,
         "Schiebe eine Platte auf die andere. Gleiche verschwinden,\runterschiedliche verfärben sich oder lassen sich "
         "nicht schieben.",
         "Move one plate above another one. Same colors will disappear.\rDifferent ones will change their color or it "
         "won't work."},
    };
    // Each language is checked for every mode in the table, 0 to 3.
    for (const auto& r : rules) {
        EXPECT_EQ(ChangeMessagesTexts(1, true, true, r.mode).RulesShape, r.german) << int(r.mode);
        EXPECT_EQ(ChangeMessagesTexts(0, true, true, r.mode).RulesShape, r.english) << int(r.mode);
    }
    // Mode 4 must give a RulesShape that tests false, not one of the four known rules.
    EXPECT_FALSE(ChangeMessagesTexts(0, true, true, 4).RulesShape) << "an unknown mode has no rules of its own";
}

} // namespace
} // namespace zp
