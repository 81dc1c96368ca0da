// The exchange page of the dimension summon: an owned 4- or 5-star hero traded for another of its race and star,
// which the server keeps until it is saved or cancelled.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "summon/rules/Dimension.h"

namespace hero {
class Hero;
}

namespace tarn {

class Node;
class StagedCells;
class UIHighCall;
class Widget;

class ExchangePage {
public:
    explicit ExchangePage(UIHighCall& host);

    /// The host shows the page: it starts with no hero chosen, and asks the server for a result that it keeps.
    void show();
    /// The player's heroes have changed.
    void followHeroes();

private:
    /// A rolled hero, shown at the star of the hero it would replace.
    struct Result {
        int configid = 0;
        int star = 0;
    };

    const hero::Hero* chosenHero() const;
    void askPending();
    void restorePending(uint32_t rolled);
    void selectType(int race);
    void updateTypeBtns();
    void drawList();
    void updateHero(Widget& cell, size_t index);
    void refreshMarks();
    void tapHero(uint64_t id);
    void chooseHero(uint64_t id);
    void drawSides();
    void myHero();
    void changeHero();
    void change();
    void showExchanged(uint64_t offered, Result result);
    void cancelsChangeHero();
    void saveChangeHero();
    void showSaved(uint64_t heroId);

    UIHighCall& m_host;
    int m_race = kAllExchangeRaces;
    std::optional<uint64_t> m_hero;
    std::optional<Result> m_result;
    bool m_saving = false;  ///< the save has been sent and its reply has not come
    std::vector<ExchangeHero> m_listed;
    Handle<StagedCells> m_cells;
};

}  // namespace tarn
