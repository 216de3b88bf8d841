// The three background tunes, written as standard MIDI files beside the program: a music-box
// waltz, an easy swing stroll and a quiet evening piece, each a loop of whole bars.
#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

// The header's division field in MidiFile is written from this same value, so every tick count
// below is in these units. A straight eighth is 240 ticks.
constexpr int kDivision = 480; // ticks per quarter note

// Where each eighth of a bar falls: straight, or swung two to one.
struct Timing {
    int eighthsPerBar;
    bool swing;
    // Straight eighths are 240 ticks apart. Swung eighths go in pairs per quarter: the first sits
    // on the beat and the second sits 320 ticks in, a two-to-one split of 480. For example, eighth
    // 3 is 1*480 + 320 = 800 ticks when swung and 3*480/2 = 720 ticks when straight.
    int Tick(int eighth) const { return swing ? eighth / 2 * kDivision + eighth % 2 * 320 : eighth * kDivision / 2; }
    // For example, the 32-bar waltz ends at bar 32 * 6 = 192 eighths, which is 23040 ticks. The
    // tune builders all use an even eighthsPerBar, so bar lines fall on whole beats even when
    // swung.
    int BarTick(int bar) const { return Tick(bar * eighthsPerBar); }
};

// Writes a MIDI variable-length quantity: seven bits per byte, most significant group first, with
// 0x80 set on every byte but the last. For example, 200 splits into groups 0x48 and 0x01 and is
// written as 0x81 0x48. Zero still writes one 0x00 byte, because the loop is do-while.
void PutVarLen(QByteArray& out, std::uint32_t value)
{
    std::uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = std::uint8_t(value & 0x7f);
        value >>= 7;
    } while (value != 0);
    while (n > 1) {
        out.append(char(bytes[--n] | 0x80));
    }
    out.append(char(bytes[0]));
}

// Writes the low `bytes` bytes, most significant first; any higher bits are dropped. For example,
// the waltz tempo of 60000000/152 = 394736 fits in the three bytes MidiFile asks for.
void PutBe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.append(char((value >> (8 * i)) & 0xff));
    }
}

// Each int is cut to one char, so only values 0..255 survive as written.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(char(v));
    }
    return out;
}

// Events are collected with absolute ticks in any order: melodies, chords and drums are added
// separately. Chunk sorts them and turns them into delta times.
class Track {
public:
    // At one tick, note-offs go first, then settings, then note-ons, so that repeated notes restrike.
    enum Order { NoteOff = 0, Setting = 1, NoteOn = 2 };

    // The insertion index breaks ties at equal tick and order, so events keep the order of the
    // calls that added them. Setup relies on this to put the program change before the
    // controllers.
    void Add(int tick, Order order, QByteArray bytes) { events_.push_back({tick, order, int(events_.size()), bytes}); }

    // A meta event is FF, then the type, then the data length as a variable-length quantity, then
    // the data. It sorts with settings at its tick.
    void Meta(int tick, int type, const QByteArray& data)
    {
        QByteArray bytes;
        bytes.append(char(0xff));
        bytes.append(char(type));
        PutVarLen(bytes, std::uint32_t(data.size()));
        Add(tick, Setting, bytes + data);
    }

    void Control(int channel, int controller, int value)
    {
        // Controllers are always placed at tick 0. The channel (0..15) is ORed into the 0xB0
        // status byte.
        Add(0, Setting, Bytes({0xb0 | channel, controller, value}));
    }

    // An instrument on a channel, with its level and place in a quiet mix.
    void Setup(int channel, int program, int volume, int pan, int reverb, int chorus)
    {
        Add(0, Setting, Bytes({0xc0 | channel, program}));
        // Standard controller numbers: 7 is volume, 10 is pan, 91 is reverb send and 93 is chorus
        // send.
        Control(channel, 7, volume);
        Control(channel, 10, pan);
        Control(channel, 91, reverb);
        Control(channel, 93, chorus);
    }

    void Note(int channel, int key, int velocity, int on, int off)
    {
        Add(on, NoteOn, Bytes({0x90 | channel, key, velocity}));
        // The note-off is sent as 0x80 with velocity 0. It is held at least one tick after the
        // note-on, so a gap larger than the note's length can't put the off before the on.
        Add(std::max(on + 1, off), NoteOff, Bytes({0x80 | channel, key, 0}));
    }

    QByteArray Chunk(int endTick) const
    {
        // Sorting a copy leaves events_ untouched, so Chunk is const and may be called more than
        // once.
        std::vector<Event> sorted = events_;
        std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
            return std::tie(a.tick, a.order, a.sequence) < std::tie(b.tick, b.order, b.sequence);
        });
        QByteArray body;
        int now = 0;
        for (const Event& e : sorted) {
            // Deltas are taken from the previous event. The sort makes them non-negative for every
            // event.
            PutVarLen(body, std::uint32_t(e.tick - now));
            body += e.bytes;
            now = e.tick;
        }
        // If a note-off lies past endTick, the delta is clamped to 0 and the track ends at that
        // later event. For example, the last harp note of Evening starts at eighth 127 and ends at
        // Tick(129) = 15480, past the end at 15360.
        PutVarLen(body, std::uint32_t(std::max(0, endTick - now)));
        body += QByteArray("\xff\x2f\x00", 3);
        QByteArray chunk("MTrk");
        PutBe(chunk, std::uint32_t(body.size()), 4);
        return chunk + body;
    }

private:
    struct Event {
        int tick;
        Order order;
        int sequence;
        QByteArray bytes;
    };
    std::vector<Event> events_;
};

// "C5", "F#4", "Bb3" as a MIDI key (C4 = 60).
int Key(const std::string& name)
{
    // Indexed by the letter minus 'A', so the first character must be an uppercase A to G.
    static const int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    int key = kPitchClass[name.at(0) - 'A'];
    std::size_t at = 1;
    if (name.at(at) == '#') {
        ++key;
        ++at;
    } else if (name.at(at) == 'b') {
        --key;
        ++at;
    }
    // For example, "F#4" gives 5+1 = 6, plus 12*5, which is 66. "Bb3" gives 11-1 = 10, plus 48,
    // which is 58.
    return key + 12 * (std::stoi(name.substr(at)) + 1);
}

// A melody line: "E5:2 -:1 G5:1 | ..." with lengths in eighths and bars between bars; each bar
// must fill the bar exactly. Returns the number of bars written.
int Melody(Track& track, int channel, const Timing& timing, int firstBar, const char* text, int velocity, int gap)
{
    std::string line(text);
    int bar = firstBar;
    int inBar = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        // Tokens are split on single spaces. A doubled space yields an empty token, which is
        // skipped below.
        std::string token = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? line.size() : end + 1;
        if (token.empty()) {
            continue;
        }
        if (token == "|") {
            if (inBar != timing.eighthsPerBar) {
                // The bar is reported counting from 1. qFatal stops the generator, so a miscounted
                // bar never reaches a file.
                qFatal("tune bar %d holds %d eighths", bar + 1, inBar);
            }
            ++bar;
            inBar = 0;
            continue;
        }
        std::size_t colon = token.find(':');
        // Each token other than a bar line must contain a colon. The text after it is the length
        // in eighths.
        int length = std::stoi(token.substr(colon + 1));
        std::string note = token.substr(0, colon);
        int start = bar * timing.eighthsPerBar + inBar;
        if (note != "-") {
            // The note-off is pulled back by `gap` ticks so that a repeated pitch sounds again. A
            // rest ('-') only advances the position.
            track.Note(channel, Key(note), velocity, timing.Tick(start), timing.Tick(start + length) - gap);
        }
        inBar += length;
    }
    if (inBar != timing.eighthsPerBar) {
        qFatal("tune bar %d holds %d eighths", bar + 1, inBar);
    }
    // The last bar has no closing '|'. For example, the waltz's `a` line holds seven bar lines, so
    // bar ends at firstBar + 7 and 8 is returned.
    return bar + 1 - firstBar;
}

struct Chord {
    int root;                  // pitch class
    std::vector<int> tones;    // pitch classes, root first
};

// "C", "Am", "G7", "Cmaj7", "Dm7", "C6", "Bb", "E7".
Chord ParseChord(const std::string& name)
{
    // Only the second character can be an accidental, so the quality starts at index 1 or 2.
    std::size_t at = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    // The root is placed in octave 4 and reduced to a pitch class. Adding 12 keeps it
    // non-negative: "Cb" gives 59 - 60 + 12 = 11.
    int root = (Key(name.substr(0, at) + "4") - 60 + 12) % 12;
    std::string quality = name.substr(at);
    std::vector<int> intervals;
    if (quality == "") {
        intervals = {0, 4, 7};
    } else if (quality == "m") {
        intervals = {0, 3, 7};
    } else if (quality == "7") {
        intervals = {0, 4, 7, 10};
    } else if (quality == "maj7") {
        intervals = {0, 4, 7, 11};
    } else if (quality == "m7") {
        intervals = {0, 3, 7, 10};
    } else if (quality == "6") {
        intervals = {0, 4, 7, 9};
    } else {
        qFatal("unknown chord %s", name.c_str());
    }
    Chord chord{root, {}};
    for (int i : intervals) {
        // tones[1] is always the third and tones[2] the fifth, because every interval list starts
        // 0, third, 7. The bass and harp lines read them by these positions.
        chord.tones.push_back((root + i) % 12);
    }
    return chord;
}

std::vector<std::string> Words(const char* text)
{
    std::vector<std::string> words;
    std::string line(text);
    std::size_t at = 0;
    while (at < line.size()) {
        // find returns npos past the last word; clamping it to the size ends the loop. Runs of
        // spaces, such as the waltz's phrase breaks, produce no empty names.
        std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            words.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// The lowest key of pitch class pc at or above `low`.
int KeyFrom(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// The chord's tones placed inside one octave from `low`, lowest first.
std::vector<int> Voicing(const Chord& chord, int low)
{
    std::vector<int> keys;
    for (int pc : chord.tones) {
        keys.push_back(KeyFrom(pc, low));
    }
    // Sorting can put the root above the other tones. For example, Voicing(C7, 58) gives Bb 58, C
    // 60, E 64, G 67.
    std::sort(keys.begin(), keys.end());
    return keys;
}

QByteArray MidiFile(const char* title, int bpm, int beats, int beatUnitPower, const Timing& timing, int bars,
                    std::vector<Track>& tracks)
{
    Track conductor;
    // The conductor track holds only the title, tempo and time signature. It is written as the
    // first track.
    conductor.Meta(0, 0x03, QByteArray(title));
    QByteArray tempo;
    // The tempo meta event is in microseconds per quarter note, so bpm must be nonzero.
    PutBe(tempo, std::uint32_t(60000000 / bpm), 3);
    conductor.Meta(0, 0x51, tempo);
    // The denominator is stored as a power of two (2 means a quarter note), followed by 24 MIDI
    // clocks per click and 8 thirty-seconds per quarter.
    conductor.Meta(0, 0x58, Bytes({beats, beatUnitPower, 24, 8}));
    // Every track's end-of-track is placed at the same bar end, so all tracks loop together.
    int end = timing.BarTick(bars);
    QByteArray file("MThd");
    PutBe(file, 6, 4);
    PutBe(file, 1, 2); // several tracks played together
    // The count includes the conductor track as well as the given tracks.
    PutBe(file, std::uint32_t(tracks.size() + 1), 2);
    PutBe(file, kDivision, 2);
    file += conductor.Chunk(end);
    for (const Track& t : tracks) {
        file += t.Chunk(end);
    }
    return file;
}

// A cheerful waltz in F: a music box over pizzicato oom-pah-pah, a flute joining in for the
// second half. Form A A' B A', 32 bars.
QByteArray Waltz()
{
    const Timing timing{6, false};
    const char* a = "C6:4 A5:2 | D6:4 A5:2 | Bb5:2 A5:2 G5:2 | E5:4 C5:2 | F5:2 A5:2 C6:2 | F6:4 D6:2 | "
                    "D6:2 B5:2 G5:2 | C6:2 Bb5:2 G5:2";
    const char* a2 = "C6:4 A5:2 | D6:4 A5:2 | Bb5:2 A5:2 G5:2 | E5:4 C5:2 | F5:2 A5:2 C6:2 | D6:4 Bb5:2 | "
                     "G5:2 Bb5:2 E5:2 | F5:4 -:2";
    const char* b = "D6:3 C6:1 Bb5:2 | F5:4 Bb5:2 | C6:3 Bb5:1 A5:2 | F5:4 A5:2 | B5:2 D6:2 F6:2 | "
                    "F6:2 E6:2 D6:2 | E6:4 C6:2 | Bb5:2 G5:2 E5:2";
    // There is one chord per bar, 32 in all, matching the 32 melody bars.
    const char* chords = "F Dm Gm C7 F Dm G7 C7  F Dm Gm C7 F Bb C7 F  Bb Bb F F G7 G7 C C7  F Dm Gm C7 F Bb C7 F";
    const char* flute = "D5:3 C5:1 Bb4:2 | F4:4 Bb4:2 | C5:3 Bb4:1 A4:2 | F4:4 A4:2 | B4:2 D5:2 F5:2 | "
                        "F5:2 E5:2 D5:2 | E5:4 C5:2 | Bb4:2 G4:2 E4:2 | "
                        "C5:4 A4:2 | D5:4 A4:2 | Bb4:2 A4:2 G4:2 | E4:4 C4:2 | F4:2 A4:2 C5:2 | D5:4 Bb4:2 | "
                        "G4:2 Bb4:2 E4:2 | F4:4 -:2";

    std::vector<Track> tracks(3);
    tracks[0].Setup(0, 10, 96, 58, 45, 10);  // music box
    tracks[1].Setup(1, 45, 88, 70, 40, 0);   // pizzicato strings
    tracks[2].Setup(2, 73, 62, 48, 55, 10);  // flute
    int bar = 0;
    // Each call returns 8 bars, so bar reaches 32 after the four sections.
    bar += Melody(tracks[0], 0, timing, bar, a, 74, 30);
    bar += Melody(tracks[0], 0, timing, bar, a2, 74, 30);
    bar += Melody(tracks[0], 0, timing, bar, b, 74, 30);
    bar += Melody(tracks[0], 0, timing, bar, a2, 74, 30);
    // The flute enters at bar 16 and plays 16 bars, so it ends with the music box.
    Melody(tracks[2], 2, timing, 16, flute, 52, 12);

    std::vector<std::string> names = Words(chords);
    for (int i = 0; i < int(names.size()); ++i) {
        Chord chord = ParseChord(names[std::size_t(i)]);
        int start = i * timing.eighthsPerBar;
        // The bass root falls at or above key 41, which is F2 by Key's formula, and plays on the
        // first beat. The chord fills the second and third beats (eighths 2 and 4), softer on the
        // third.
        tracks[1].Note(1, KeyFrom(chord.root, 41), 72, timing.Tick(start), timing.Tick(start + 2) - 40);
        for (int beat : {2, 4}) {
            for (int key : Voicing(chord, 58)) {
                tracks[1].Note(1, key, beat == 2 ? 54 : 48, timing.Tick(start + beat), timing.Tick(start + beat + 1));
            }
        }
    }
    return MidiFile("Zinky Waltz", 152, 3, 2, timing, bar, tracks);
}

// An easy swing stroll in C: marimba tune, walking bass, electric piano on the Charleston
// rhythm and soft hi-hats. 16 bars.
QByteArray Stroll()
{
    // Eight swung eighths make a bar of 4/4.
    const Timing timing{8, true};
    const char* tune = "E5:1 G5:1 B5:2 A5:1 G5:1 E5:2 | C5:1 E5:1 G5:2 A5:3 -:1 | F5:1 A5:1 C6:2 B5:1 A5:1 F5:2 | "
                       "G5:3 F5:1 D5:2 B4:2 | E5:1 G5:1 B5:2 D6:2 B5:2 | C#6:3 A5:1 E5:2 G5:2 | "
                       "F5:2 E5:1 F5:1 A5:2 C6:2 | B5:3 A5:1 G5:2 -:2 | E5:1 G5:1 B5:2 A5:1 G5:1 E5:2 | "
                       "Bb5:2 G5:1 E5:1 C5:2 -:2 | A5:1 C6:1 E6:2 C6:1 A5:1 F5:2 | Ab5:3 G5:1 F5:2 Eb5:2 | "
                       "E5:1 G5:1 B5:2 G5:1 E5:1 D5:2 | C#5:2 E5:1 G5:1 A5:2 G5:2 | F5:2 A5:2 G5:2 B4:2 | "
                       "C5:2 E5:1 G5:2 A5:1 -:2";
    // One chord per bar, or two joined by '/'.
    const char* chords = "Cmaj7 Am7 Dm7 G7 Em7 A7 Dm7 G7 Cmaj7 C7 Fmaj7 Fm7 Em7 A7 Dm7/G7 C6";

    std::vector<Track> tracks(4);
    tracks[0].Setup(0, 12, 100, 72, 40, 0);  // marimba
    tracks[1].Setup(1, 32, 100, 60, 20, 0);  // acoustic bass
    tracks[2].Setup(2, 4, 70, 46, 45, 25);   // electric piano
    tracks[3].Setup(9, 0, 60, 64, 30, 0);    // drums
    int bars = Melody(tracks[0], 0, timing, 0, tune, 82, 20);

    // Each half of a bar in chords: a split bar walks root-fifth per chord, a whole bar
    // root-third-fifth and then a half step into the next root.
    std::vector<std::vector<Chord>> harmony;
    for (const std::string& word : Words(chords)) {
        std::vector<Chord> inBar;
        std::size_t slash = word.find('/');
        inBar.push_back(ParseChord(word.substr(0, slash)));
        if (slash != std::string::npos) {
            inBar.push_back(ParseChord(word.substr(slash + 1)));
        }
        harmony.push_back(inBar);
    }
    for (int i = 0; i < bars; ++i) {
        const std::vector<Chord>& here = harmony[std::size_t(i)];
        // The last bar looks ahead to bar 0, so the walk leads back into the loop's start.
        int nextRoot = KeyFrom(harmony[std::size_t((i + 1) % bars)][0].root, 40);
        std::vector<int> walk;
        if (here.size() == 1) {
            int root = KeyFrom(here[0].root, 40);
            // For example, bar 0 (Cmaj7 before Am7) walks C 48, E 52, G 55, then 44, a half step
            // below the next root A 45.
            walk = {root, KeyFrom(here[0].tones[1], root), KeyFrom(here[0].tones[2], root), nextRoot - 1};
        } else {
            int first = KeyFrom(here[0].root, 40);
            int second = KeyFrom(here[1].root, 40);
            // In the split bar Dm7/G7, the walk is D 50, A 57, G 43, then 49, a half step above
            // the next root C 48.
            walk = {first, KeyFrom(here[0].tones[2], first), second, nextRoot + 1};
        }
        for (int beat = 0; beat < 4; ++beat) {
            int start = i * 8 + 2 * beat;
            tracks[1].Note(1, walk[std::size_t(beat)], beat == 0 ? 84 : 74, timing.Tick(start), timing.Tick(start + 2) - 30);
        }
        // The Charleston: on one, and on the and of two.
        for (std::size_t half = 0; half < here.size(); ++half) {
            // Each chord gets half a bar. A whole bar gets a 3-eighth chord on one and a shorter
            // second hit on eighth 3, the and of two. A split bar gets a single 3-eighth hit for
            // each of its two chords.
            int start = i * 8 + int(half) * 4;
            for (int key : Voicing(here[half], 52)) {
                tracks[2].Note(2, key, 46, timing.Tick(start), timing.Tick(start + 3) - 20);
                if (here.size() == 1) {
                    tracks[2].Note(2, key, 40, timing.Tick(start + 3), timing.Tick(start + 4) - 20);
                }
            }
        }
        for (int eighth : {0, 2, 3, 4, 6, 7}) {
            int start = i * 8 + eighth;
            // Channel 9 is the standard percussion channel, and 42 is the closed hi-hat. The odd
            // (off-beat) eighths are softer, and swing places them 320 ticks into the beat.
            tracks[3].Note(9, 42, eighth % 2 == 1 ? 30 : 42, timing.Tick(start), timing.Tick(start) + 60);
        }
        for (int beat : {1, 3}) {
            tracks[3].Note(9, 44, 40, timing.Tick(i * 8 + 2 * beat), timing.Tick(i * 8 + 2 * beat) + 60);
        }
        // The bass drum (key 36) plays on beat one; the pedal hi-hat (key 44) plays on beats two
        // and four.
        tracks[3].Note(9, 36, 36, timing.Tick(i * 8), timing.Tick(i * 8) + 120);
    }
    return MidiFile("Plok Stroll", 108, 4, 2, timing, bars, tracks);
}

// A calm evening piece in A minor: a flute over harp arpeggios and a warm pad. 16 bars.
QByteArray Evening()
{
    const Timing timing{8, false};
    const char* tune = "E5:6 D5:1 C5:1 | A4:6 C5:2 | G5:4 E5:4 | D5:6 -:2 | E5:4 A5:4 | C6:3 B5:1 A5:4 | "
                       "F5:4 A5:2 F5:2 | B4:2 E5:2 G#5:4 | A5:6 G5:1 F5:1 | E5:4 C5:4 | D5:2 E5:2 G5:4 | "
                       "B4:6 -:2 | A4:4 C5:4 | D5:4 B4:4 | B4:4 D5:2 G#4:2 | A4:8";
    const char* chords = "Am F C G Am F Dm E Am F C G F G E7 Am";

    std::vector<Track> tracks(3);
    tracks[0].Setup(0, 73, 92, 60, 60, 10);  // flute
    tracks[1].Setup(1, 46, 96, 70, 55, 0);   // harp
    tracks[2].Setup(2, 89, 64, 56, 60, 30);  // warm pad
    int bars = Melody(tracks[0], 0, timing, 0, tune, 70, 10);

    std::vector<std::string> names = Words(chords);
    for (int i = 0; i < bars; ++i) {
        // The chord line must hold at least `bars` names. There are 16 here, one per melody bar.
        Chord chord = ParseChord(names[std::size_t(i)]);
        int root = KeyFrom(chord.root, 45);
        // The third is placed in the octave above the root, so the arpeggio climbs before it
        // falls.
        int third = KeyFrom(chord.tones[1], root + 12);
        int fifth = KeyFrom(chord.tones[2], root);
        const int pattern[8] = {root, fifth, root + 12, third, fifth + 12, third, root + 12, fifth};
        for (int e = 0; e < 8; ++e) {
            int start = i * 8 + e;
            // Each harp note lasts two eighths, so it overlaps the next one and keeps ringing.
            tracks[1].Note(1, pattern[e], e == 0 ? 62 : 50, timing.Tick(start), timing.Tick(start + 2));
        }
        for (int key : Voicing(chord, 55)) {
            // The pad holds each chord for the whole bar, minus 10 ticks before the next chord.
            tracks[2].Note(2, key, 44, timing.BarTick(i), timing.BarTick(i + 1) - 10);
        }
    }
    return MidiFile("Evening Drift", 76, 4, 2, timing, bars, tracks);
}

void Generate(AssetWriter& out)
{
    // The three files are built and passed on in this order.
    out.ProgramFile("zinky-waltz.mid", Waltz());
    out.ProgramFile("plok-stroll.mid", Stroll());
    out.ProgramFile("evening-drift.mid", Evening());
}

// A namespace-scope constant, so it is constructed before main runs. It receives the "tunes" name
// and Generate.
const Registration kRegistration("tunes", Generate);

} // namespace
} // namespace zp::assets
