// A unit of the prologue: the shared battle unit, but the words that float over it when a beat has hit it are the
// script's own for that beat, not those of its buffs' rows.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/stage/Hero.h"

namespace tarn {

/// What the current beat floats over each unit it hits, by position; the screen fills it at each beat.
using BeatWords = std::map<int, std::vector<std::string_view>>;

class PrologueHero final : public Hero {
public:
    PrologueHero(UnitHost& host, const Warrior& warrior, std::shared_ptr<const BeatWords> words);

protected:
    void announceBuffs(const std::vector<BattleBuff>& buffs) override;

private:
    std::shared_ptr<const BeatWords> m_words;
};

}  // namespace tarn
