// The guild's red envelopes: the packs for sale, each of which sends the guild an envelope; the live envelopes, which a
// tap grabs a share of or shows with its grabs; and the ranking of the senders.
#include <optional>

#include "activities/recharge/rules/RechargeRules.h"
#include "base/Calendar.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "cache/RechargeCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/GuildTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/RedEnvelopes.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "widgets/Payment.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kSend{387};
constexpr TextId kGrab{388};
constexpr TextId kRanking{389};
constexpr TextId kSenderSuffix{400};
constexpr TextId kSentBy{501};
constexpr TextId kBoughtOfMost{270};
constexpr TextId kSoldOut{1091};
constexpr int kGrabEffect = 52;
constexpr float kRewardScale = 0.82f;

enum class Tab { Send, Grab, Ranking };

// The first pack of that kind, or null. The pointer leads into the list passed in, so it must not
// be kept past a reassignment of m_packs.
const recharge::GiftPackageData* packOfKind(const RechargeCache::Packs& packs, int typeId) {
    for (const recharge::GiftPackageData& pack : packs) {
        if (static_cast<int>(pack.rechargetype()) == typeId) return &pack;
    }
    return nullptr;
}

// An item id without a table row leaves the image as it was.
void showItemPicture(Image& image, int itemId) {
    if (const auto item = g_tab<TAB_Item>(itemId)) image.setPicture(itemIconPath(*item));
}

// Without a pack the tile keeps the pictures and name it already has. The pack's icon number picks
// both pictures, by file name.
void showPackPictures(Widget& tile, const recharge::GiftPackageData* pack) {
    if (!pack) return;
    tile.get<Image>("Image_redpocket_bg").setPicture(fmt::format("res/icon/UIGuild/guild_red_{}.png", pack->icon()));
    tile.get<Image>("Image_type").setPicture(fmt::format("ui_guildred_{}.png", pack->icon()));
    tile.get<Label>("Text_name").setText(pack->title());
}

// Purchase data comes through RechargeCache into m_packs and on to the selected pack; envelopes
// are read from GuildCache by id whenever they are drawn or tapped; the ranking is held only here,
// from the last successful reply. select switches between the three panels, while the detail panel
// lies outside the tabs and has its own visibility.
class UIGuildRed final : public Screen<route::UIGuildRed> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_issue", [this] { select(Tab::Send); }, {.pressScale = 1, .text = kSend});
        addTouchEventListenerWithType("Button_rob", [this] { selectRob(); }, {.pressScale = 1, .text = kGrab});
        addTouchEventListenerWithType("Button_rank", [this] { select(Tab::Ranking); },
                                      {.pressScale = 1, .text = kRanking});
        // Both empty-state panels have a child named Text_go, so it is looked up inside each panel
        // and not on the whole screen.
        for (const char* empty : {"Panel_red_no", "Panel_rank_no"}) {
            addTouchEventListenerWithType(widget(empty).get<Widget>("Text_go"), [this] { select(Tab::Send); });
        }
        addTouchEventListenerWithType("Button_buy", [this] { buy(); });
        addTouchEventListenerWithType("Panel_red_show", [this] { widget("Panel_red_show").setVisible(false); });
        // These are the templates the lists copy. drawCell, drawGrab and drawSender each make
        // their copy visible again.
        for (const char* model : {"Panel_redpocket", "Panel_redpocket_get", "Panel_player_rob", "Panel_player"}) {
            widget(model).setVisible(false);
        }
        widget("Panel_red_show").setVisible(false);
        widget("Panel_rank_no").setVisible(false);
        // The list of packs comes with every purchase; it may come while another tab shows.
        redrawOn<RechargeCache>(&UIGuildRed::drawPacks);
        select(args().grab ? Tab::Grab : Tab::Send);
    }

    // Reopening without the grab flag leaves the tab as it was.
    void onReopen(const route::GuildRedArgs& args) override {
        if (args.grab) selectRob();
    }

    // The award is shown only on success, but the list of packs is asked for after either answer,
    // so that the purchase counts are brought up to date. The new list then arrives through the
    // cache and drawPacks.
    void onMessage(const Inbound& message) override {
        if (const auto* bought = message.as<recharge::MSG_RECHARGE_BUY_RESP>()) {
            if (succeeded(*bought)) g_award(bought->award());
            NetWorkManager::sendMsg(msg::MSGID_RECHARGE_GETRECHARGELIST_REQ);
        }
    }

    // The remaining time is rewritten on each update, but only while the detail panel is visible;
    // the base class's update runs in either case.
    void update(float dt) override {
        UIBase::update(dt);
        if (widget("Panel_red_show").isVisible()) drawTimeLeft();
    }

    // Tabs.

    void selectRob() {
        select(Tab::Grab);
        drawGrid();
    }

    // Exactly one panel is left visible. The grid is redrawn from the cache at every switch to it,
    // and the ranking is asked of the server anew each time; the packs need nothing here, since
    // drawPacks runs on changes of the cache.
    void select(Tab tab) {
        m_tab = tab;
        for (const auto& [button, panel, shown] : {std::tuple{"Button_issue", "Panel_issue", Tab::Send},
                                                   {"Button_rob", "Panel_rob", Tab::Grab},
                                                   {"Button_rank", "Panel_rank", Tab::Ranking}}) {
            drawTab(widget(button), tab == shown);
            widget(panel).setVisible(tab == shown);
        }
        if (tab == Tab::Grab) drawGrid();
        if (tab == Tab::Ranking) askRanking();
    }

    // Sending: the packs for sale.

    void drawPacks() {
        m_packs = RechargeCache::getGuildRedPack();
        auto& list = widget<ListView>("ListView_red");
        list.removeAllItems();
        // Must be emptied before the selectPack below: that method returns early when the same
        // position is already bound, and would leave the new tiles unmarked and the old pack's
        // details in place.
        m_boundPack.reset();
        // The envelope cells take their title and pictures from m_packs, so a new list of packs
        // redraws them too. There are no cells before the first drawGrid.
        if (m_cells) m_cells->refresh();
        // With no packs nothing is bound, so buy does nothing. m_selected keeps its value for the
        // next list.
        if (m_packs.empty()) return;
        // Keeps the player's selection over a redraw: position 5 in a list that now has 3 packs
        // becomes 3. The return above rules out 0 packs, so the result cannot drop to 0.
        m_selected = std::min(m_selected, m_packs.size());
        for (size_t index = 0; index < m_packs.size(); ++index) {
            const recharge::GiftPackageData& pack = m_packs[index];
            Widget& tile = list.addClone(widget("Panel_redpocket"));
            showPackPictures(tile, &pack);
            // What is shown is the number of purchases left. A limit of 5 with 2 bought gives
            // "3/5"; with 7 bought the 64-bit difference is -2 and is shown as "0/5".
            const int64_t left = int64_t{pack.buymax()} - pack.buycount();
            tile.get<Label>("Text_buy_num")
                .setText(formatText(g_getStrById(kBoughtOfMost),
                                    fmt::format("{}/{}", std::max<int64_t>(left, 0), pack.buymax())));
            const bool soldOut = pack.buycount() >= pack.buymax();
            tile.get("Image_soldout").setVisible(soldOut);
            tile.get("Image_mask").setVisible(soldOut);
            tile.get("Image_select").setVisible(false);
            addTouchEventListenerWithType(tile, [this, position = index + 1] { selectPack(position); });
        }
        selectPack(m_selected);
    }

    /// Positions count from 1.
    void selectPack(size_t position) {
        // The lower bound matters as much as the upper: position 0 would make the index below wrap
        // around.
        if (position < 1 || position > m_packs.size()) return;
        if (position == m_selected && m_boundPack) return;
        m_selected = position;
        const recharge::GiftPackageData& pack = m_packs[position - 1];
        // A copy, so buy works on the pack whose details are on the screen without pointing into
        // m_packs.
        m_boundPack = pack;
        auto& list = widget<ListView>("ListView_red");
        for (size_t index = 0; index < list.itemCount(); ++index) {
            list.item(index).get("Image_select").setVisible(index + 1 == position);
        }
        // A pack whose kind has no table row still shows its wishes, goods and price; only the
        // currency panel is hidden.
        const auto kind = kindOfPack(pack);
        widget("Panel_currency").setVisible(static_cast<bool>(kind));
        if (kind) {
            showItemPicture(widget<Image>("Image_currency_1"), kind->ItemId);
            widget<Label>("Text_currency_num_1").setText(kind->ItemCount);
            showItemPicture(widget<Image>("Image_currency_2"), kind->ItemFixedId);
            widget<Label>("Text_currency_num_2").setText(kind->ItemFixedCount);
            widget<Label>("Text_red_num").setText(kind->Issued);
        }
        widget<Label>("Text_wishes").setText(pack.describe());
        std::vector<IconSpec> goods;
        for (const recharge::GiftReward& good : pack.award())
            goods.push_back({static_cast<int>(good.objid()), good.num()});
        showIconRow(widget("ListView_reward"), goods, {.side = ItemIcon::kSide * kRewardScale, .centered = false});
        widget<Label>("Text_buy")
            .setText(
                fmt::format("{}{}{}", g_getCoinCharacterByCoin(pack.currency()), pack.costnum(), g_getStrById(kSend)));
    }

    // Searches by TypeId, since a pack carries a type and not a row's key. An envelope carries the
    // key itself as configid, which is why drawCell and showDetail look the row up directly.
    static RowRef<TAB_GuildRedEnvelope> kindOfPack(const recharge::GiftPackageData& pack) {
        return findRow<TAB_GuildRedEnvelope>(
            [&](const TAB_GuildRedEnvelope& row) { return row.TypeId == static_cast<int>(pack.rechargetype()); });
    }

    // Checks the counts of the bound copy before starting a payment. A sold-out pack can still be
    // selected and read; it is refused only here.
    void buy() {
        if (!m_boundPack) return;
        if (m_boundPack->buycount() >= m_boundPack->buymax()) return g_showTipsById(kSoldOut);
        g_payFunc(orderOf(*m_boundPack));
    }

    // Grabbing: the live envelopes.

    void drawGrid() {
        // One reading of the server's clock serves the whole ordering, so all envelopes are judged
        // at the same moment.
        const int64_t now = g_server_time();
        // Ids are kept instead of the pointers gridOrder yields, because the cells are drawn again
        // later, when the cache may have changed.
        m_gridIds.clear();
        for (const GuildRedPack* envelope : gridOrder(GuildCache::redPackData(), now))
            m_gridIds.push_back(envelope->envelope.id());
        // Depends on the cached list itself, not on the ordered ids.
        widget("Panel_red_no").setVisible(GuildCache::redPackData().empty());
        m_cells = g_createListViewItem(widget<ListView>("ListView_rob"),
                                       {.model = widget("Panel_redpocket_get"),
                                        .count = m_gridIds.size(),
                                        .fill = [this](Widget& cell, size_t index) { drawCell(cell, index); },
                                        .columns = 3});
    }

    /// From the envelope's record as the cache holds it now, which a push may have changed since the grid was drawn.
    void drawCell(Widget& cell, size_t index) {
        cell.setVisible(true);
        const uint64_t id = m_gridIds[index];
        const GuildRedPack* envelope = heldEnvelope(id);
        // An envelope that the cache no longer holds leaves the cell's content as it was.
        if (!envelope) return;
        // No shares left outranks having grabbed: an envelope the player grabbed from shows
        // Image_get while shares remain and Image_over once they are gone, never both. The mask
        // covers either case, so only an envelope with shares left and no grab by the player is
        // unmasked.
        const bool over = sharesLeft(*envelope) == 0;
        cell.get<Label>("Text_buy_num")
            .setText(fmt::format("{}{}", g_getStrById(kSentBy), envelope->envelope.playername()));
        cell.get("Image_get").setVisible(envelope->isrob && !over);
        cell.get("Image_over").setVisible(over);
        cell.get("Image_mask").setVisible(envelope->isrob || over);
        // The way to the title goes from configid to the table row, from its TypeId to the pack on
        // sale of that kind. If either step finds nothing, showPackPictures gets null.
        const auto kind = g_tab<TAB_GuildRedEnvelope>(envelope->envelope.configid());
        showPackPictures(cell, kind ? packOfKind(m_packs, kind->TypeId) : nullptr);
        addTouchEventListenerWithType(cell, [this, id] { tapEnvelope(id); });
    }

    // The pointer leads into the cache's own list, so callers look the envelope up again on each
    // use and keep only the id.
    static const GuildRedPack* heldEnvelope(uint64_t id) {
        for (const GuildRedPack& envelope : GuildCache::redPackData()) {
            if (envelope.envelope.id() == id) return &envelope;
        }
        return nullptr;
    }

    void tapEnvelope(uint64_t id) {
        const GuildRedPack* envelope = heldEnvelope(id);
        if (!envelope) return;
        // Set before the branch below, since showDetail and drawTimeLeft find their envelope
        // through it, at once or after the grab's effect.
        m_current = id;
        if (!canGrab(*envelope, g_server_time())) return showDetail();
        // Hides the detail of an envelope opened earlier, so it does not stand behind the effect;
        // showDetail brings the panel back when the effect ends.
        widget("Panel_red_show").setVisible(false);
        faction::MSG_FACTION_REDENVELOPE_ROB_REQ request;
        request.set_redenvelopeid(id);
        // A share is money: a second tap before the answer grabs nothing more.
        sendOnce(request, [self = whileOpen(*this)](const faction::MSG_FACTION_REDENVELOPE_ROB_RESP& reply) {
            if (self) self->playGrab(reply);
        });
    }

    /// Whatever the answer: a refusal has shown its error, and shows the envelope as it stands.
    void playGrab(const faction::MSG_FACTION_REDENVELOPE_ROB_RESP& reply) {
        // Copied out of the reply, which is only a reference here, because the handler below runs
        // when the effect ends, after this method has returned.
        AwardList awards = reply.award();
        GameEffect::createEffect(EffectKind::uieffect, kGrabEffect,
                                 {.animation = "animation",
                                  .onEnd =
                                      [self = whileOpen(*this), awards = std::move(awards)] {
                                          if (!self) return;
                                          // The detail comes first and the award after it. The
                                          // screen may have been closed while the effect played,
                                          // hence a guard of its own besides the one in
                                          // tapEnvelope.
                                          self->showDetail();
                                          if (!awards.empty()) g_award(awards);
                                      }})
            .centerIn(widget("Panel_get_effect"));
        // The cells are redrawn without waiting for the effect, so their marks follow the cached
        // record right away.
        if (m_cells) m_cells->refresh();
    }

    // Draws the envelope in m_current from the cache; if nothing was tapped yet or the envelope is
    // gone, the panel is hidden instead.
    void showDetail() {
        const GuildRedPack* envelope = m_current ? heldEnvelope(*m_current) : nullptr;
        Widget& panel = widget("Panel_red_show");
        panel.setVisible(envelope != nullptr);
        if (!envelope) return;
        const faction::RedEnvelope& record = envelope->envelope;
        panel.get<Label>("Text_player_give")
            .setText(record.playername() + formatText(g_getStrById(kSenderSuffix), std::string()));
        g_setPlayerIcon(panel.get<Image>("Image_hero_head"), record.headid(), record.headframe());
        panel.get<Label>("Text_lv").setText("");
        const auto kind = g_tab<TAB_GuildRedEnvelope>(record.configid());
        const recharge::GiftPackageData* pack = kind ? packOfKind(m_packs, kind->TypeId) : nullptr;
        // The name comes from the pack on sale, failing that from the table row, and is empty
        // without either. The description has no such second source.
        panel.get<Label>("Text_name_get").setText(pack ? pack->title() : std::string(kind ? kind->s_Name : ""));
        panel.get<Label>("Text_red_des").setText(pack ? pack->describe() : std::string());
        panel.get<Label>("Text_surplus_num").setText(fmt::format("{}/{}", sharesLeft(*envelope), envelope->maxNum));
        drawTimeLeft();
        // An index into the record's members. The grabs below are collected in the same order, so
        // a row is best when its index equals this one; with no best grab the comparison is false
        // for every row.
        const std::optional<size_t> best = bestGrab(*envelope);
        std::vector<const faction::RedEnvelopeMember*> grabs;
        for (const faction::RedEnvelopeMember& grab : record.member()) grabs.push_back(&grab);
        g_createListViewItem(
            panel.get<ListView>("ListView_player_rob"),
            {.model = widget("Panel_player_rob"), .count = grabs.size(), .fill = [=](Widget& row, size_t index) {
                 drawGrab(row, *grabs[index], kind, best == index);
             }});
    }

    // Shared by showDetail, for the first drawing, and update, for the countdown after it. The
    // text is blank once the cache no longer holds the envelope.
    void drawTimeLeft() {
        const GuildRedPack* envelope = m_current ? heldEnvelope(*m_current) : nullptr;
        widget<Label>("Text_surplus_time_num").setText(envelope ? g_getTimeLoadString(envelope->endTime) : "");
    }

    static void drawGrab(Widget& row, const faction::RedEnvelopeMember& grab, const RowRef<TAB_GuildRedEnvelope>& kind,
                         bool best) {
        row.setVisible(true);
        g_setPlayerIcon(row.get<Image>("Image_hero_head"), grab.headid(), grab.headframe());
        setNameText(row.get<Label>("Text_playername_get"), grab.name());
        const LocalTime at = localTime(grab.create_time());
        row.get<Label>("Text_time_get").setText(formatTime(dateform::kEnvelopeGrab, at));
        if (kind) {
            showItemPicture(row.get<Image>("Image_currency_rob_1"), kind->ItemId);
            showItemPicture(row.get<Image>("Image_currency_rob_2"), kind->ItemFixedId);
            // The second currency is split evenly and is the same for each grab: a fixed count of
            // 100 over 5 issued shares shows 20. The floor of 1 prevents a division by zero. The
            // first currency, below, is the amount this grab drew.
            row.get<Label>("Image_currency_rob_num_2").setText(kind->ItemFixedCount / std::max(kind->Issued, 1));
        }
        row.get<Label>("Image_currency_rob_num_1").setText(grab.num());
        row.get("Image_best").setVisible(best);
        const bool mine = int64_t{grab.id()} == g_player.id;
        row.get("Image_my").setVisible(mine);
        row.get("Image_my_get").setVisible(mine);
        row.get("Image_others").setVisible(!mine);
    }

    // The ranking of the senders.

    void askRanking() {
        send(msg::MSGID_FACTION_REDENVELOPE_RANK_REQ,
             [self = whileOpen(*this)](const faction::MSG_FACTION_REDENVELOPE_RANK_RESP& reply) {
                 // A refusal leaves the last ranking drawn.
                 if (self && succeeded(reply)) self->drawRanking(reply);
             });
    }

    void drawRanking(const faction::MSG_FACTION_REDENVELOPE_RANK_RESP& reply) {
        // Copied because drawSender reads the notes by index whenever a row is drawn, and the
        // reply is only a reference here.
        m_notes.assign(reply.note().begin(), reply.note().end());
        widget("Panel_rank_no").setVisible(m_notes.empty());
        g_createListViewItem(widget<ListView>("ListView_rank"),
                             {.model = widget("Panel_player"),
                              .count = m_notes.size(),
                              .fill = [this](Widget& row, size_t index) { drawSender(row, index); }});
    }

    // A sender's place is its position in the server's reply; nothing is sorted here. Index 2
    // gives place 3 and number_3.png, index 3 gives the text "4".
    void drawSender(Widget& row, size_t index) const {
        const faction::RedEnvelopeNote& note = m_notes[index];
        row.setVisible(true);
        const bool mine = int64_t{note.playerid()} == g_player.id;
        row.get("Image_first").setVisible(mine);
        row.get("Image_other").setVisible(!mine);
        row.get<Label>("Text_title_value_num").setText(note.total());
        row.get<Label>("Text_title_red_num").setText(note.count());
        setNameText(row.get<Label>("Text_player_name"), note.playername());
        g_setPlayerIcon(row.get<Image>("Image_hero_head"), note.headid(), note.headframe());
        const size_t place = index + 1;
        const bool medal = place <= 3;
        row.get("Image_rank").setVisible(medal);
        row.get("Text_rank").setVisible(!medal);
        if (medal) {
            row.get<Image>("Image_rank").setPicture(fmt::format("number_{}.png", place));
        } else {
            row.get<Label>("Text_rank").setText(place);
        }
    }

    Tab m_tab = Tab::Send;
    /// The cache's, as last drawn: the cells and the detail take an envelope's title and pictures from them.
    RechargeCache::Packs m_packs;
    // Counted from 1 and kept over redraws, so a refreshed list selects the same position again.
    size_t m_selected = 1;
    // Empty until a pack is selected and again after drawPacks clears it; buy needs it filled.
    std::optional<recharge::GiftPackageData> m_boundPack;
    // Envelope ids in grid order; a cell's index points into this list, so it is filled before the
    // cells are made.
    std::vector<uint64_t> m_gridIds;
    // Empty until the first drawGrid, so each refresh tests it first.
    Handle<StagedCells> m_cells;
    // The id of the envelope tapped last. It stays set when the detail panel is hidden.
    std::optional<uint64_t> m_current;
    std::vector<faction::RedEnvelopeNote> m_notes;
};

const RegisterScreen<UIGuildRed> registration;
}  // namespace
}  // namespace tarn
