// The words and colours that the client shows. Read them through data/Texts.h.
#pragma once

#include "data/Table.h"
#include "data/TextId.h"

namespace tarn {

/// Each feature keeps its texts in a part of its own: TAB_Describe_1 holds the shared ones, and each part of ours
/// names its folders on its first line ("-- ours: home/chat/"). The parts after the last of ours come from a studio and
/// may replace any text.
struct TAB_Describe {
    int id;
    std::optional<std::string_view> s_Describe_cn;
};

/// The texts of the screens that come before the game is entered.
struct TAB_local {
    int id;
    std::string_view s_Describe_cn;
};

/// The toast for each result code of the server.
struct TAB_Error {
    int id;
    std::string_view s_ErrorInformation;
    bool WhetherShow;
};

struct TAB_Color {
    int id;
    std::string_view s_Color;  ///< RRGGBB
};

/// The help page of a feature.
struct TAB_Rule {
    int id;
    List<List<TextId>> u_describeid;  ///< its paragraphs, each {title, body} or {body}
};

/// A hint in a bubble over the idle heroes.
struct TAB_PaoPao {
    int id;
    std::string_view s_Descrip;
};

enum class LegalLine { Heading = 1, Paragraph = 2 };

struct TAB_UserAgree {
    int id;
    LegalLine Type;
    std::string_view s_UserAgree;
};

struct TAB_Privacy {
    int id;
    LegalLine Type;
    std::string_view s_Privacy;
};

}  // namespace tarn
