// The comment board of a hero kind: what players wrote of it, a post of one's own, and one vote on each comment.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/boosts/CommentBoard.h"
#include "proto/comment.pb.h"
#include "proto/hero.pb.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "screens/text/BlockedWords.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kCount{1017};
constexpr TextId kPlaceholder{1018};
constexpr TextId kVotedAlready{1891};
constexpr TextId kSend{2821};

class UIComment final : public Screen<route::UIComment> {
    // A copy of the comments from the replies. The rows are built from it alone, so a reply
    // changes this list first and then calls updateList.
    std::vector<comment::Comment> m_list;

    void onInit() override {
        createNode();
        if (args().configid == 0) fail("a comment board without its hero kind");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_send_chat", [this] { sender(); }, {.text = kSend});
        for (const char* own : {"Button_like", "Text_like_num", "Image_like_icon"}) widget(own).setVisible(false);

        // If args().heroId finds a hero, the icon is that hero's; otherwise it is the bare kind's.
        // The level is cleared after either choice, so the icon carries none.
        IconSpec icon = IconSpec{.configid = args().configid};
        if (const hero::Hero* hero = findHero(HeroId{args().heroId})) icon = iconOf(*hero);
        icon.lv.reset();
        showIcon(widget("Panel_hero"), icon);
        widget<Label>("Text_hero_name").setText(g_tab<TAB_Item>(args().configid)->s_Name);
        g_replaceInputFiled(widget<EditBox>("TextField_content"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kPlaceholder))});

        comment::MSG_COMMENT_LIST_REQ request;
        request.set_configid(static_cast<uint32_t>(args().configid));
        // The handle covers a reply that arrives after the board has closed; the other two
        // requests do the same.
        send(request, [self = whileOpen(*this)](const comment::MSG_COMMENT_LIST_RESP& reply) {
            if (self && succeeded(reply)) self->replaceList(reply.comment());
        });
    }

    template <class Comments>
    void replaceList(const Comments& comments) {
        // Both the list reply and the reply to a post come through here, and each replaces the
        // whole list, so nothing has to be merged.
        m_list.assign(comments.begin(), comments.end());
        updateList();
    }

    void sender() {
        comment::MSG_COMMENT_CREATE_REQ request;
        // Blocked words are masked before the text leaves for the server.
        request.set_content(maskBlockedWords(widget<EditBox>("TextField_content").text()));
        request.set_configid(static_cast<uint32_t>(args().configid));
        sendOnce(request, [self = whileOpen(*this)](const comment::MSG_COMMENT_CREATE_RESP& reply) {
            if (self && succeeded(reply)) self->replaceList(reply.comment());
        });
    }

    void praise(const comment::Comment& voted, bool like) {
        // Any state but 0 means the vote is spent: the tip shows and no request goes out.
        if (voted.state() != 0) return g_showTipsById(kVotedAlready);
        comment::MSG_COMMENT_DO_REQ request;
        request.set_commentid(voted.id());
        request.set_praise(like ? 1 : 0);
        sendOnce(request, [self = whileOpen(*this)](const comment::MSG_COMMENT_DO_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            for (comment::Comment& kept : self->m_list) {
                // The reply carries the voted comment anew. It takes the place of the entry with
                // the same id, so the rows drawn next show its counts and state; the order of
                // m_list stays as it was.
                if (kept.id() == reply.comment().id()) kept = reply.comment();
            }
            self->updateList();
        });
    }

    void updateList() {
        widget<Label>("Text_comment_num").setText(formatText(g_getStrById(kCount), m_list.size()));
        widget("Image_no_list").setVisible(m_list.empty());
        auto& list = widget<ListView>("ListView_comment");
        // Cleared before the empty check, so that a list that became empty leaves no old rows
        // behind.
        list.removeAllItems();
        if (m_list.empty()) return;
        std::vector<CommentEntry> entries;
        for (const comment::Comment& kept : m_list)
            entries.push_back({kept.id(), kept.praise(), kept.tread(), kept.create_time()});
        // The ordering sees only ids, vote counts and times, and gives back ids in two groups;
        // updateComment finds the full comment again by its id.
        const CommentOrder order = orderComments(entries);
        for (const uint32_t id : order.pinned) updateComment(list, id, true);
        // The divider stands only between two filled groups: 2 pinned and 5 others make 8 items,
        // while 5 others alone make 5.
        if (!order.pinned.empty() && !order.rest.empty()) list.addClone(widget("Panel_more"));
        for (const uint32_t id : order.rest) updateComment(list, id, false);
    }

    void updateComment(ListView& list, uint32_t id, bool pinned) {
        const auto found = std::ranges::find(m_list, id, &comment::Comment::id);
        if (found == m_list.end()) return;
        const comment::Comment& kept = *found;
        Widget& row = list.addClone(widget("Panel_comment"));
        row.get("Image_hot").setVisible(pinned);
        // Other players' names and words are shown as written.
        row.get<Label>("Text_player_name").setText(fmt::format("{} Lv{}", kept.playername(), kept.playerlv()));
        row.get<Label>("Text_yes").setText(kept.praise());
        row.get<Label>("Text_no").setText(kept.tread());
        row.get<Label>("Text_comment_show").setText(kept.context());
        for (const auto& [button, like] : {std::pair{"Button_yes", true}, std::pair{"Button_no", false}}) {
            auto& vote = row.get<Widget>(button);
            // The lambda holds its own copy of the comment, not a reference into m_list, whose
            // elements a later reply may overwrite. The copy's state stays current because each
            // change to the list rebuilds the rows.
            addTouchEventListenerWithType(vote, [this, kept, like] { praise(kept, like); });
            setBtnBright(vote, kept.state() == 0);
        }
    }
};

const RegisterScreen<UIComment> registration;
}  // namespace
}  // namespace tarn
