// A fort's defenders and the attacks made on it, newest as the server lists them, each with its replay.
#include "base/Calendar.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/BattleTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/factionwar.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kChallenger{1222};
constexpr TextId kPower{1223};
constexpr TextId kOutcome{1224};
constexpr TextId kHeld{1225};
constexpr TextId kFell{1226};
constexpr TextId kEasy{1227};
constexpr TextId kNormal{1228};
constexpr TextId kHard{1229};
constexpr TextId kReplay{7602};
constexpr float kChallengerSide = 80;

// Serves both the fort's defenders and the lineup in each log entry. The order is kept, and an
// empty list gives no icons.
std::vector<IconSpec> heroesOf(const google::protobuf::RepeatedPtrField<factionwar::StrongholdHero>& heroes) {
    std::vector<IconSpec> icons;
    for (const factionwar::StrongholdHero& hero : heroes) {
        icons.push_back({.configid = static_cast<int>(hero.configid()),
                         .star = static_cast<int>(hero.star()),
                         .lv = static_cast<int>(hero.lv())});
    }
    return icons;
}

// Two sources feed the screen: the fort in the route's arguments is drawn at once, while its log
// is asked from the server and drawn by drawLog when it arrives.
class UIGuildWarDef final : public Screen<route::UIGuildWarDef> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Hidden and kept by handle, since the rows are made from it only after the reply.
        m_rowModel = widget("Panel_videolist");
        m_rowModel->setVisible(false);
        widget<Label>("BitmapFontLabel_num").setText(std::to_string(args().hold.power()));
        // The whole defence, five heroes, fits the card without scrolling.
        showIconRow(widget("Panel_listrecord").get("ListView_hero"), heroesOf(args().hold.heros()),
                    {.side = 92, .gap = 6, .centered = false});
        // Hidden while the log is on its way, so that the screen does not claim an empty log too
        // early; drawLog decides once the entries are known. A failed reply leaves it hidden.
        widget("Image_no_list").setVisible(false);
        factionwar::MSG_FACTIONWAR_LOG_REQ request;
        // The fort's id goes together with the server and the guild that hold it, all three from
        // the route's arguments.
        request.set_id(args().hold.id());
        request.set_serverid(args().tserverid);
        request.set_factionid(args().tfactionid);
        send(request, [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_LOG_RESP& reply) {
            if (self && succeeded(reply)) self->drawLog(reply);
        });
    }

    void drawLog(const factionwar::MSG_FACTIONWAR_LOG_RESP& reply) {
        // Copied into the member because the rows are filled by index from m_log, and the reply is
        // only lent to the callback.
        m_log.assign(reply.loglist().begin(), reply.loglist().end());
        widget("Image_no_list").setVisible(m_log.empty());
        g_createListViewItem(widget<ListView>("ListView_video"),
                             {.model = *m_rowModel, .count = m_log.size(), .fill = [this](Widget& row, size_t i) {
                                  drawEntry(row, m_log[i]);
                              }});
    }

    void drawEntry(Widget& row, const factionwar::FightLog& entry) {
        row.setVisible(true);
        row.get<Label>("Text_challenger").setText(formatText(g_getStrById(kChallenger), entry.name()));
        const LocalTime at = localTime(entry.createtime());
        row.get<Label>("Text_date").setText(formatTime(dateform::kWarLog, at));
        row.get<Label>("Text_power").setText(formatText(g_getStrById(kPower), entry.power()));
        // A formation that the table lacks gives an empty name, so the label then reads just Lv.1.
        const auto formation = g_tab<TAB_Arrangment>(static_cast<int>(entry.formationid()));
        row.get<Label>("Text_formation").setText(fmt::format("{}Lv.1", formation ? formation->s_Name : ""));
        const int difficulty = static_cast<int>(entry.difficulty());
        // The log gives the difficulty as a percentage, not as the 1 to 3 that a challenge sends,
        // so it is compared with the tunables. If the normal tunable were 100, an entry of 100
        // would read as normal; a value that matches neither tunable reads as easy.
        const TextId level = difficulty == tunable(Tunable::GuildWarNormalPercent) ? kNormal
                             : difficulty == tunable(Tunable::GuildWarHardPercent) ? kHard
                                                                                   : kEasy;
        // The outcome is told from the fort's side: result 0 means that it fell, and any other
        // value that it held.
        row.get<Label>("Text_difficulty")
            .setText(formatText(g_getStrById(kOutcome), g_getStrById(entry.result() == 0 ? kFell : kHeld),
                                g_getStrById(level)));
        // The battle's id is copied into the listener, so the replay does not depend on the entry
        // staying in m_log.
        addTouchEventListenerWithType(row.get<Widget>("Button_video"), [id = entry.battleid()] { g_fightVideo(id); },
                                      {.text = kReplay});
        // A whole lineup of five stands beside the replay button.
        showIconRow(row.get("ListView_hero"), heroesOf(entry.heros()),
                    {.side = kChallengerSide, .gap = 6, .centered = false});
    }

    // The row count is taken from this vector when the list is made, so the two must change
    // together; drawLog does both.
    std::vector<factionwar::FightLog> m_log;
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIGuildWarDef> registration;
}  // namespace
}  // namespace tarn
