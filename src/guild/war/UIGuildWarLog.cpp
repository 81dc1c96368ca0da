// The war's battle log as sentences: every battle of the guild's war, or only those that the player fought in.
#include "base/Calendar.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/war/WarSentence.h"
#include "proto/factionwar.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr TextId kOurSide{1244};
constexpr TextId kWarJournal{7650};
constexpr TextId kMyJournal{7651};
constexpr TextId kConfirm{73};
constexpr Color kChosenTab{113, 49, 11};
constexpr Color kOtherTab{242, 226, 176};

// The reply fills m_log once, and select makes the visible list from it for the chosen tab, so
// changing tabs sends nothing to the server.
class UIGuildWarLog final : public Screen<route::UIGuildWarLog> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_warjournal", [this] { select(false); },
                                      {.pressScale = 1, .text = kWarJournal});
        addTouchEventListenerWithType("Button_myjournal", [this] { select(true); },
                                      {.pressScale = 1, .text = kMyJournal});
        m_rowModel = widget("Panel_list");
        m_rowModel->setVisible(false);
        // Run before the reply so that the tabs have their colours from the start; m_log is still
        // empty, so the picture for an empty list shows meanwhile.
        select(false);
        send(msg::MSGID_FACTIONWAR_RECORD_REQ,
             [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_RECORD_RESP& reply) {
                 if (!self || !succeeded(reply)) return;
                 // This moves or frees the old entries, and m_shown points into them, so select
                 // must follow at once to rebuild the pointers.
                 self->m_log.assign(reply.recordlist().begin(), reply.recordlist().end());
                 // Puts the war journal in front, whichever tab was touched while waiting.
                 self->select(false);
             });
    }

    // The tab is stored first, because drawEntry reads m_mine to choose the prefix.
    void select(bool mine) {
        m_mine = mine;
        // The flags are opposites, so exactly one tab is chosen; both are set each time, which
        // also resets the one just left.
        for (const auto& [name, chosen] : {std::pair{"Button_warjournal", !mine}, {"Button_myjournal", mine}}) {
            Widget& tab = widget(name);
            setBtnBright(tab, !chosen);
            captionOf(tab).setTextColor(chosen ? kChosenTab : kOtherTab);
        }
        m_shown.clear();
        for (const factionwar::FactionwarLog& entry : m_log) {
            // The player counts as having fought on either side of the battle, as ackid or as
            // defid.
            const bool fought = entry.ackid() == g_player.id || entry.defid() == g_player.id;
            if (!mine || fought) m_shown.push_back(&entry);
        }
        widget("Image_no_list").setVisible(m_shown.empty());
        g_createListViewItem(widget<ListView>("ListView_journal"),
                             {.model = *m_rowModel, .count = m_shown.size(), .fill = [this](Widget& row, size_t i) {
                                  drawEntry(row, *m_shown[i]);
                              }});
    }

    void drawEntry(Widget& row, const factionwar::FactionwarLog& entry) const {
        row.setVisible(true);
        const LocalTime at = localTime(entry.createtime());
        row.get<Label>("Text_time").setText(formatTime(dateform::kWarLog, at));
        // The guild's journal puts the text for the own side before the sentence; the player's own
        // journal leaves it out.
        const std::string prefix = m_mine ? std::string() : std::string(g_getStrById(kOurSide));
        const MyGuild* guild = GuildCache::myGuild();
        // The guild's id goes into the sentence builder, with 0 when the player has no guild.
        g_createRichLabelByCopy(row.get<Label>("Text_content"),
                                warLogSentence(entry, guild ? guild->base.id() : 0, prefix), {.wrap = true});
    }

    bool m_mine = false;
    std::vector<factionwar::FactionwarLog> m_log;
    // Points into m_log and owns nothing, so it is valid only until m_log is next assigned.
    std::vector<const factionwar::FactionwarLog*> m_shown;
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIGuildWarLog> registration;
}  // namespace
}  // namespace tarn
