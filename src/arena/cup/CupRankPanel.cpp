/*
 * Fills the cup's ranking with the player's own row and those of the ranked players, sends the
 * praises given there, and flies the players' comments across the screen. Both parts read the
 * cup's shared state anew whenever they draw, instead of keeping copies. For a praise the order is
 * check, request, note in the model, redraw, so that the rows show the new count. The comments run
 * on a timer of the screen's root, each one a clone that removes itself at the end of its flight.
 */
#include "arena/cup/CupRankPanel.h"

#include <memory>

#include "arena/cup/CupPraise.h"
#include "arena/model/ZoneCache.h"
#include "arena/model/ZoneCard.h"
#include "base/Format.h"
#include "base/Random.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Arena.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/home.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr float kBulletEvery = 4;
// Width given to each byte, not each character, of the player's own comment: 10 bytes make a frame
// 180 wide.
constexpr float kBytePoints = 18;
constexpr float kBulletHeight = 30;
constexpr int kHeights = 100;

}  // namespace

CupRankPanel::CupRankPanel(UIBase& host, CupView& view) : ScreenPart(host), m_view(view) {
    drawMyUI();
}

// Runs from the constructor with the state held then; drawRankList doesn't touch this row.
void CupRankPanel::drawMyUI() {
    Widget& own = host().widget("Panel_rank_my");
    const TournamentState& cup = m_view.cup();
    g_setPlayerIcon(own.get<Image>("Image_rankhead"), g_player.configid, g_player.head_frame, g_player.lv);
    own.get<Label>("Text_rank_name").setText(g_player.name);
    own.get<Label>("Text_rankpower_num").setText(g_player.fightpower);
    own.get<Label>("Text_clickit").setText(cup.myPraise);
    own.get<Label>("Text_tryouts").setText(scoreText(cup.myScore));
    showRank(own, "", cup.myRank);
}

void CupRankPanel::drawRankList() {
    UIBase& screen = host();
    const std::vector<PlayerBrief>& ranking = m_view.cup().RankList;
    screen.widget("Image_no_list").setVisible(ranking.empty());
    // The rows are built as they come into view; the comments go on meanwhile.
    fillLazily(screen.widget<ListView>("ListView_rank"),
               {.model = screen.widget("Panel_rank_row"),
                .count = ranking.size(),
                .fill = [this](Widget& row, size_t index) { updateItem(row, index); }});
}

void CupRankPanel::updateItem(Widget& row, size_t index) {
    const std::vector<PlayerBrief>& ranking = m_view.cup().RankList;
    // Rows are filled when they come into view, and the ranking may have become shorter since its
    // size was taken.
    if (index >= ranking.size()) return;
    const PlayerBrief& entry = ranking[index];
    drawRankedPlayer(row, entry, "Text_tryouts");
    auto& praise = row.get<Widget>("Button_clickit");
    // The rank is copied, so the tap doesn't depend on the ranking entry still being there.
    addTouchEventListenerWithType(praise, [this, rank = entry.rankid, &praise] { rankPraise(rank, praise); });
    auto& head = row.get<Image>("Image_rankhead");
    // The cross-server cup knows players by actorid, the local one by playerid. The player's own
    // head gets no handler.
    const bool own = m_view.crossServer ? ZoneCache::isMe(entry.actorid) : entry.playerid == g_player.id;
    if (own) return;
    addTouchEventListenerWithType(head, [this, playerid = entry.playerid, actorid = entry.actorid] {
        if (!m_view.crossServer) return g_look_other_player(playerid);
        if (!actorid) return;
        zone::MSG_ZONE_ARENA_LOOK_REQ request;
        request.set_playerid(*actorid);
        send(request, [](const zone::MSG_ZONE_ARENA_LOOK_RESP& look) {
            if (succeeded(look)) g_openDlgWithName(route::UIChatAdd, {zoneCardOf(look)}, Layer::_border);
        });
    });
}

void CupRankPanel::rankPraise(uint32_t rank, Widget& button) {
    const bool crossServer = m_view.crossServer;
    if (!mayPraiseCup(crossServer, rank, true)) return;
    // Greyed at once, before the reply, to show that the praise is on its way; after a success the
    // redrawn rows set the button's state again.
    g_gray(button);
    if (crossServer) {
        zone::MSG_ZONE_CHAMP_RANK_PRAISE_REQ request;
        request.set_rank(rank);
        // The panel may close before the reply. The awards and the new counts are taken in any
        // case, and only the redraw needs the panel to be still open.
        sendOnce(request, [rank, self = whileOpen(*this)](const zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP& reply) {
            if (!succeeded(reply)) return;
            takeCupPraise(true, rank, reply.award(), reply.praisednum());
            if (self) self->drawRankList();
        });
    } else {
        arena::MSG_ARENA_CHAMP_RANK_PRAISE_REQ request;
        request.set_rank(rank);
        sendOnce(request, [rank, self = whileOpen(*this)](const arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP& reply) {
            if (!succeeded(reply)) return;
            takeCupPraise(false, rank, reply.award(), reply.praisednum());
            if (self) self->drawRankList();
        });
    }
}

CupBullets::CupBullets(UIBase& host, CupView& view) : ScreenPart(host), m_view(view) {
    addTouchEventListenerWithType(host.widget("Button_barrage"), [this] { showBarrage(); });
}

// Returns false, and starts no timer, when there is no comment to show. Otherwise the first
// comment flies at once and another follows every 4 seconds.
bool CupBullets::bulletAction(bool crossServer, size_t index) {
    if (tournamentOf(crossServer).bulletList.empty()) return false;
    // Each start is a cycle of its own, from its entry on, round the list as it then stands, on the screen's clock.
    // Switched off, the layer hides the comments, which go on being made beneath it.
    auto next = std::make_shared<size_t>(index);
    // The counter is shared through a pointer, so the immediate call and the timer's copy of this
    // function advance the same one. It holds `this`, so the part must live as long as the timer
    // runs.
    const auto turn = [this, crossServer, next] {
        const std::vector<Bullet>& bullets = tournamentOf(crossServer).bulletList;
        if (bullets.empty()) return;
        // The list can change between turns, hence the remainder by its present size: position 5
        // in a list of 3 shows the entry at index 2.
        const size_t at = *next % bullets.size();
        *next = at + 1;
        showOne(bullets[at]);
    };
    turn();
    host().root().every(kBulletEvery, turn);
    return true;
}

void CupBullets::showOne(const Bullet& bullet) {
    UIBase& screen = host();
    Widget& layer = screen.widget("Panel_bullet");
    Widget& item = clone(screen.widget("Panel_bullet_item"));
    item.setVisible(true);
    // Another player's words are plain text.
    auto& text = item.get<Label>("Text_bullet");
    text.setText(bullet.context);
    // An id of 0 is never taken as the player's own.
    const bool own = bullet.playerid != 0 && bullet.playerid == g_player.id;
    item.get<Widget>("Image_bullet_frame").setVisible(own);
    // The frame is sized by the byte count for an own comment, and by the measured label plus 16
    // for others: a label 84 wide gives 100 by 30.
    const Size size = own ? Size{kBytePoints * static_cast<float>(bullet.context.size()), kBulletHeight}
                          : Size{text.size().width + 16, kBulletHeight};
    item.setSize(size);
    item.get<Widget>("Image_bullet_frame").setSize(size);
    text.setPosition({size.width / 2, size.height / 2});
    RandomGenerator& random = Random::current();
    text.setTextColor(drawBulletColor(random));
    // Picks one of a hundred levels for the item's top edge. In a layer 200 high a draw of 50 puts
    // the top at 100 and, with the height of 30 taken off, the item at 70.
    const float height = layer.size().height / kHeights * static_cast<float>(random.between(1, kHeights));
    item.setPosition({layer.size().width, height - size.height});
    layer.addChild(item);
    // It starts just outside the right edge and ends a full width beyond the left one, so it is
    // out of view when it is removed. Without the removal the clones would pile up in the layer.
    item.runAction(
        act::sequence(act::moveTo(static_cast<float>(drawBulletSeconds(random)), {-size.width, height - size.height}),
                      act::removeSelf()));
}

void CupBullets::showBarrage() {
    UIBase& screen = host();
    m_shown = !m_shown;
    screen.widget("Panel_bullet").setVisible(m_shown);
    screen.widget<Widget>("Button_barrage").setBright(m_shown);
}

}  // namespace tarn
