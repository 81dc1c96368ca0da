// The growth categories, resources, recommended lineups and the questions of the power guide.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A way for a hero to grow. `Type` is its place in the server's score lists, from 1.
struct TAB_Stronger {
    int id;
    int Type;
    int Icon;
    std::string_view s_Name;
    std::string_view s_Des;
    int OpenLv;
    int SourceId;  ///< the jump of its go button
};

/// A resource, and the jumps to where it is gained.
struct TAB_StrongerItem {
    int id;
    int Icon;
    std::string_view s_Name;
    std::string_view s_Des;
    List<int> u_Sourceid;
};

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
