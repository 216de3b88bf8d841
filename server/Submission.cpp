// Every field is checked for its type, size and form before anything is replayed or stored.
#include "server/Submission.h"

#include <optional>

#include "scores/Cp1252.h"
#include "server/GameNames.h"

namespace zp::server {
namespace {

// Objects and arrays deeper than a submission ever is are refused before they are built.
constexpr int kMaxDepth = 2;
constexpr std::size_t kKeyDigits = 32;

// Both cases of hex digit pass here; Lowercase folds them later.
bool IsHexKey(std::string_view key)
{
    return key.size() == kKeyDigits &&
           key.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// Only A to F are changed, because they are the only letters a key can hold once IsHexKey has
// passed it.
std::string Lowercase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'F') {
            c = char(c - 'A' + 'a');
        }
    }
    return text;
}

// Null when the field is absent or is not a string; the pointer is valid only while object lives.
const std::string* StringField(const nlohmann::json& object, const char* name)
{
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

} // namespace

// The body is the JSON object {"error": reason}, to which callers may add more fields.
Refusal MakeRefusal(int status, std::string_view reason) { return {status, {{"error", reason}}}; }

std::variant<Submission, Refusal> ReadSubmission(std::string_view body, std::size_t maxLines)
{
    bool tooDeep = false;
    nlohmann::json json = nlohmann::json::parse(
        body,
        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Once any element is deeper than kMaxDepth, the flag stays set and every later
            // element is refused, so deep nesting is dropped while it is parsed instead of being
            // built.
            tooDeep = tooDeep || depth > kMaxDepth;
            return !tooDeep;
        },
        false);
    // Parsing was told not to throw, so malformed text comes back as a discarded value rather than
    // as an exception.
    if (json.is_discarded() || tooDeep || !json.is_object()) {
        return MakeRefusal(400, "the body is not a JSON object of a result");
    }
    Submission s;
    const std::string* date = StringField(json, "date");
    const std::string* game = StringField(json, "game");
    const std::string* code = StringField(json, "code");
    const std::string* name = StringField(json, "name");
    const std::string* key = StringField(json, "key");
    // A field of the wrong type counts as missing, since StringField gives null for both.
    if (!date || !game || !code || !name || !key) {
        return MakeRefusal(400, "date, game, code, name and key must be strings");
    }
    std::optional<CalendarDay> day = ParseDay(*date);
    if (!day) {
        return MakeRefusal(400, "date is not YYYY-MM-DD");
    }
    std::optional<std::uint8_t> mode = GameOfName(*game);
    if (!mode) {
        return MakeRefusal(400, "game is none of KAVUL, DROM, QUARN, LOPRA");
    }
    // Only the length is bounded here; VerifySubmission decides whether the code decodes.
    if (code->size() > 32) {
        return MakeRefusal(400, "code is too long");
    }
    if (!IsHexKey(*key)) {
        return MakeRefusal(400, "key is not 32 hexadecimal digits");
    }
    // The name needs at least one non-space character and must come back unchanged from
    // NameFieldText, so any text it would alter is refused.
    if (name->find_first_not_of(' ') == std::string::npos || NameFieldText(*name) != *name) {
        return MakeRefusal(400, "name must be 1 to 25 characters of the high-score table's character set");
    }
    auto score = json.find("score");
    // Floats and integers outside the 32-bit range are refused here, before the narrowing cast at
    // the end.
    if (score == json.end() || !score->is_number_integer() || score->get<std::int64_t>() < INT32_MIN ||
        score->get<std::int64_t>() > INT32_MAX) {
        return MakeRefusal(400, "score must be a 32-bit integer");
    }
    auto log = json.find("log");
    if (log == json.end() || !log->is_array()) {
        return MakeRefusal(400, "log must be an array of strings");
    }
    // The line count is checked before the lines themselves, so an oversized log gets 413 even
    // when its elements are not strings.
    if (log->size() > maxLines) {
        return MakeRefusal(413, "the log has more than " + std::to_string(maxLines) + " lines");
    }
    for (const nlohmann::json& line : *log) {
        if (!line.is_string()) {
            return MakeRefusal(400, "log must be an array of strings");
        }
        s.log.push_back(line.get<std::string>());
    }
    s.board = {FormatDay(*day), *game};
    s.day = *day;
    s.mode = *mode;
    s.code = *code;
    // Upper-case and lower-case spellings of one key become the same text, so they hash to one
    // player.
    s.key = Lowercase(*key);
    s.name = *name;
    s.score = std::int32_t(score->get<std::int64_t>());
    return s;
}

std::optional<Refusal> VerifySubmission(const Submission& s, CalendarDay today, const std::string& programDir,
                                        const ReplayLimits& limits, PictureCache& pictures)
{
    // Yesterday is compared by day number, so the last day of a month or year still counts as the
    // day before the first.
    if (s.day != today && s.day.number != today.number - 1) {
        return MakeRefusal(422, "results are taken for today and yesterday (UTC) only; today is " + FormatDay(today));
    }
    std::optional<BoardCode> code = DecodeBoardCode(s.code);
    const std::string daily = EncodeBoardCode(DailyBoard(s.mode, s.day));
    // The decoded code is encoded again before the comparison, so a code that decodes to the daily
    // board passes and anything else gets 422.
    if (!code || EncodeBoardCode(*code) != daily) {
        return MakeRefusal(422, "the code is not the daily " + s.board.game + " board of " + s.board.day);
    }
    // The log is replayed from the daily code built by the server, not from the text the client
    // sent.
    ReplayOutcome replay = ReplayLog(programDir, daily, s.log, limits, &pictures);
    switch (replay.refusal) {
    case ReplayRefusal::None:
        break;
    case ReplayRefusal::BadCode:
    case ReplayRefusal::BadLine:
        return MakeRefusal(400, "log: " + replay.reason);
    case ReplayRefusal::TooLarge:
    case ReplayRefusal::TooSlow:
        return MakeRefusal(413, "log: " + replay.reason);
    }
    std::string disagreement;
    // Hints are checked first, then the board's end, then the score, so the message names the
    // first check that fails.
    if (replay.hinted) {
        disagreement = "a hint was used";
    } else if (!replay.ended) {
        disagreement = "the log does not end the board";
    } else if (replay.score != s.score) {
        disagreement = "the log scores " + std::to_string(replay.score) + ", not " + std::to_string(s.score);
    } else {
        return std::nullopt;
    }
    Refusal refusal = MakeRefusal(422, disagreement);
    // The replay's own figures are returned with the 422, so the answer shows what the replay
    // found next to the claim.
    refusal.body["replay"] = {{"score", replay.score}, {"ended", replay.ended}, {"hinted", replay.hinted}};
    return refusal;
}

} // namespace zp::server
