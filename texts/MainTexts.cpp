// The main window's text tables, German and English, exactly as the program shows them.
#include "texts/MainTexts.h"

namespace zp {
namespace {

// Splits one language's texts into a part that never changes and parts chosen by state:
// ChangeMessagesTexts copies fixed, then fills its empty sound hint, music hint and rules from the
// other fields.
struct Column {
    MainTexts fixed;
    // For each toggle, the *Down text is used while the button is down (on) and the *Up text
    // otherwise.
    std::string_view soundDown, soundUp, musicDown, musicUp;
    // Indexed by game mode: 0 KAVUL, 1 DROM, 2 QUARN, 3 LOPRA, as the texts read. Inside each
    // rule, '\r' separates the lines.
    std::string_view rules[4];
};

// The views point at string literals, which have static storage, so the MainTexts copies handed
// out stay valid for the whole run. Here soundbtn and MidiBtn stay empty and RulesShape stays
// unset until ChangeMessagesTexts fills them. TongueBtn is written in the other language, as the
// offer to switch.
const Column kGerman{
    {.MixBtn = "Ich fang neu an.",
     .SizeBtn = "Größer oder kleiner?",
     .OopsBtn = "Hoppala",
     .soundbtn = {},
     .MidiBtn = {},
     .HighScoreBtn = "Wer sind die Besten?",
     .ExitBtn = "Ich hab genug!",
     .KavulBtn = "Zum Glück gibts KAVUL.",
     .DrommBtn = "Jetzt schnell ein DROM.",
     .QuarnBtn = "QUARN gibt mir zu denken.",
     .LopraBtn = "LOPRA fordert mich heraus.",
     .TimeLabel = "Punkte:",
     .dromshape = "Ich ändere die Anzahl der Farben.",
     .TongueBtn = "I don't speak german.",
     .HelpBtn = "Ich laß mir unter die Arme greifen.",
     .InfoBtn = "Wer hat diese Spiele nur verbrochen?",
     .ZinkyBtn = "Hurra, es gibt noch mehr Zinky Games.",
     .RulesShape = std::nullopt},
    "Ich schalte die Geräusche lieber aus.",
    "Ohne Geräusche ist es doch etwas fad.",
    "Ohne Musik ist es mir lieber.",
    "Ich mag die Musik.",
    {"Bewege den KAVUL. Sammle soviele Pillen du\rerreichen kannst. Doch merke: Ohne Pillen\rauf deinem Weg kannst du nicht ziehen.",
     "Je mehr DROM-Ziegel du auf einmal wegklickst, desto besser.\rDoch paß auf, dass keine einzelnen übrigbleiben.",
     "Versuche die QUARN-Objekte durch ihr Gegenstück aufzulösen.\rPaß auf, daß kein gleiches in der Nähe liegt.",
     "Schiebe eine Platte auf die andere. Gleiche verschwinden,\runterschiedliche verfärben sich oder lassen sich nicht schieben."},
};

// Designated initializers must follow MainTexts' declaration order, so both tables list the fields
// in the same order.
const Column kEnglish{
    {.MixBtn = "I start again.",
     .SizeBtn = "Bigger or smaller?",
     .OopsBtn = "Oops",
     .soundbtn = {},
     .MidiBtn = {},
     .HighScoreBtn = "Who are the best?",
     .ExitBtn = "I have enough!",
     .KavulBtn = "KAVUL teases my brain",
     .DrommBtn = "I quickly solve the DROM.",
     .QuarnBtn = "QUARN makes my brain work.",
     .LopraBtn = "LOPRA challenges me.",
     .TimeLabel = "Score:",
     .dromshape = "I change the number of colors.",
     .TongueBtn = "Ich spreche nicht englisch.",
     .HelpBtn = "I need help.",
     .InfoBtn = "Who's the ZINKY GAMES inventor?",
     .ZinkyBtn = "Hurrah, there are more ZINKY GAMES.",
     .RulesShape = std::nullopt},
    "I like it without sound-effects.",
    "Without sound ist is boring.",
    "I don't like the music now.",
    "Ich like the music.",
    {"Move the KAVUL. Collect as many pills as you can grab.\rBut mind: Without pills on your route you cannot move.",
     "As more DROM-bricks you are clicking at once, the better it is.\rBut take care, that no single ones are kept left.",
     "Try to disintegrate the QUARNs with their counterparts.\rBut mind: There mustn't be identical ones near.",
     "Move one plate above another one. Same colors will disappear.\rDifferent ones will change their color or it won't work."},
};

} // namespace

// Only the value 1 selects German. Every other value, 0 included, falls through to English
// wherever IsGerman is used.
bool IsGerman(std::int32_t language) { return language == 1; }

MainTexts ChangeMessagesTexts(std::int32_t language, bool soundDown, bool musicDown, std::uint8_t mode)
{
    const Column& column = IsGerman(language) ? kGerman : kEnglish;
    MainTexts texts = column.fixed;
    texts.soundbtn = soundDown ? column.soundDown : column.soundUp;
    texts.MidiBtn = musicDown ? column.musicDown : column.musicUp;
    // mode is unsigned, so only 4..255 fail this test. For those, RulesShape stays nullopt as
    // copied from the table.
    if (mode < 4) {
        texts.RulesShape = column.rules[mode];
    }
    return texts;
}

} // namespace zp
