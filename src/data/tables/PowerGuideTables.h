// The recommended lineups and the questions of the power guide.
#pragma once

#include "data/Table.h"

namespace tarn {

struct HeroAtStar {
    static constexpr std::string_view kRefersTo = "TAB_Hero";

    int id;
    int star;
};

struct TAB_StrongerHero {
    int id;
    List<HeroAtStar> u_TeamHero;
    std::string_view s_Name;
    std::string_view s_Des1;  ///< the core heroes, with colour markup
    std::string_view s_Des2;  ///< the formation and why it works, with colour markup
};

/// A starter lineup.
struct TAB_Recommend {
    int id;
    std::string_view s_Describe;
    List<int> u_Hero;
};

struct AnswerParagraph {
    std::string_view text;  ///< with colour markup
};

struct TAB_StrongerIntroduction {
    int id;
    std::string_view s_Name;  ///< the question
    List<AnswerParagraph> u_Des;
};

}  // namespace tarn
