// The par line played out on an ended board's twin, and the ended board put back.
#include "shell/ParLineWatch.h"

#include <utility>

#include "games/drom/Drom.h"
#include "games/lopra/Lopra.h"
#include "games/quarn/Quarn.h"

namespace zp {

ParLineWatch::ParLineWatch(ShellState& state, Shell& shell, std::uint8_t mode, std::vector<HintMove> line)
    : state_(state), mode_(mode), score_(state.Score[mode]), gameState_(state.GameState[mode]),
      boardSeed_(state.BoardSeed[mode]), timeCount_(state.TimeCount), timeFactor_(state.TimeFactor),
      tickCounter_(state.TickCounter), generator_(state.generator.Seed()), line_(std::move(line))
{
    switch (mode) {
    case ModeKavul: {
        auto kavul = std::make_unique<Kavul>(state, shell);
        kavul_ = kavul.get();
        game_ = std::move(kavul);
        break;
    }
    case ModeDrom:
        game_ = std::make_unique<Drom>(state, shell);
        break;
    case ModeQuarn:
        game_ = std::make_unique<Quarn>(state, shell);
        break;
    default:
        game_ = std::make_unique<Lopra>(state, shell);
        break;
    }
    // Set up as a first showing would, then dealt as a replay of the board's seed.
    game_->Setup();
    state_.generator.SetSeed(boardSeed_);
    game_->Mix();
    state_.Score[mode] = 0;
    state_.GameState[mode] = Ready;
}

ParLineWatch::~ParLineWatch()
{
    state_.Score[mode_] = score_;
    state_.GameState[mode_] = gameState_;
    state_.BoardSeed[mode_] = boardSeed_;
    state_.TimeCount = timeCount_;
    state_.TimeFactor = timeFactor_;
    state_.TickCounter = tickCounter_;
    state_.generator.SetSeed(generator_);
}

void ParLineWatch::Tick()
{
    if (kavul_ != nullptr) {
        kavul_->KavulTick();
        if (kavul_->Moving()) {
            return;
        }
    }
    if (pause_ > 0) {
        --pause_;
        return;
    }
    if (Done()) {
        return;
    }
    const HintMove& move = line_[next_++];
    // The par is the line's score with every move at full quickness.
    state_.TimeFactor = 1.0f;
    if (move.key && kavul_ != nullptr) {
        kavul_->KavulKeyDown(*move.key);
    }
    for (const std::optional<PlayAreaPoint>& press : {move.press, move.then}) {
        if (press) {
            game_->MouseDown(press->x, press->y);
        }
    }
    pause_ = kPauseTicks;
}

bool ParLineWatch::Done() const { return next_ >= line_.size() && (kavul_ == nullptr || !kavul_->Moving()); }

} // namespace zp
