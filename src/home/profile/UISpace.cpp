// The profile: head and frame, name, level, id, guild, home region and the heroes of the main lineup. From the own one
// the player changes his appearance and name and opens the settings; another player's, opened from his card, offers a
// private chat instead, or a friend request to a stranger.
#include "home/profile/UISpace.h"

#include "base/Format.h"
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/GuildCache.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/SocialTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/card/rules/CardHeroes.h"
#include "home/profile/rules/ProfileRules.h"
#include "net/NetWorkManager.h"
#include "proto/nfriend.pb.h"
#include "proto/player.pb.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "widgets/FriendRow.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kNoGuild{517};
constexpr TextId kLevel{4301};
constexpr TextId kChangeHint{4336};

constexpr const char* kOwnControls[] = {"Button_risk_taking", "Button_titles", "Button_system_setup",
                                        "Button_name_change", "Text_change_des"};

// Both names come from the same row, and the flag picks one. A pair without a row gives an empty
// string, which blanks the label.
std::string regionName(Region region, bool city) {
    const auto row = LocalData::areaData(region.province, region.city);
    if (!row) return {};
    return std::string(city ? row->s_CityName : row->s_ProvinceName);
}

void openAppearance(route::AppearancePage page) {
    g_openDlgWithName(route::UISpaceFigure, {.selectPage = page}, Layer::_border);
}
}  // namespace

// Fills the screen from one of two sources: the record in the arguments when there is one,
// otherwise the player's own data in g_player and the caches. The node is created before any
// widget is looked up. The region members are set before drawRegion, which reads them.
void UISpace::onInit() {
    createNode();
    addTouchEventListenerWithType("Panel_touch", [this] { close(); });
    addTouchEventListenerWithType("Image_2", [this] { hideLists(); });
    // Null when no other player's record was passed; each use below has to allow for that.
    const player::MSG_PLAYER_LOOK_RESP* look = args().data.get();

    widget<Label>("Text_my_lv").setText(formatText(g_getStrById(kLevel), look ? look->lv() : g_player.lv));
    auto& guild = widget<Label>("Text_my_guild");
    if (look) {
        guild.setText(look->factionid() != 0 ? look->factionname() : std::string(g_getStrById(kNoGuild)));
        // Looked up once while opening; privateChat later reads this stored answer to choose
        // between a chat and a friend request.
        m_isFriend = FriendCache::isFriendList(look->playerid());
    } else if (const MyGuild* mine = GuildCache::myGuild()) {
        const auto& guilds = GuildCache::guildList();
        const auto listed = std::ranges::find(guilds, mine->base.id(), &faction::Faction::id);
        // Not listed: the label keeps what its layout says.
        if (listed != guilds.end()) guild.setText(listed->name());
    } else {
        guild.setText(g_getStrById(kNoGuild));
    }
    widget<Label>("Text_id").setText(look ? int64_t{look->playerid()} : g_player.id);
    drawHead();
    widget<Label>("Text_my_name").setText(look ? look->name() : g_player.name);

    // Read from g_player even when another player is shown; the panel that displays it is hidden
    // in that case.
    const Region region = shownRegion(g_player.province, g_player.city);
    m_province = region.province;
    m_city = region.city;

    addTouchEventListenerWithType("Panel_head_change", [this] {
        if (isOwn()) openAppearance(route::AppearancePage::Head);
    });
    widget<Label>("Text_change_des").setText(g_getStrById(kChangeHint));
    // Wraps a handler so that ownership is tested at the press, in addition to the buttons being
    // hidden below. The action is moved into the returned lambda, which therefore owns it after
    // this call ends.
    const auto ownOnly = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            if (isOwn()) action();
        };
    };
    addTouchEventListenerWithType("Button_risk_taking", ownOnly([] { openAppearance(route::AppearancePage::Figure); }),
                                  {.text = TextId{4331}});
    addTouchEventListenerWithType("Button_titles", ownOnly([] { openAppearance(route::AppearancePage::Title); }),
                                  {.text = TextId{4332}});
    addTouchEventListenerWithType("Button_system_setup",
                                  ownOnly([] { g_openDlgWithName(route::UISpaceSetUp, {}, Layer::_border); }),
                                  {.text = TextId{4333}});
    addTouchEventListenerWithType("Button_name_change",
                                  ownOnly([] { g_openDlgWithName(route::UISpaceRename, {}, Layer::_border); }),
                                  {.text = TextId{4334}});
    addTouchEventListenerWithType("Button_siliao", [this] { privateChat(); }, {.text = TextId{4335}});
    for (const char* name : kOwnControls) widget(name).setVisible(isOwn());
    widget("Button_siliao").setVisible(!isOwn());

    // Another player's record carries no region, so his profile shows none.
    widget("Panel_region").setVisible(isOwn());
    addTouchEventListenerWithType("Button_pull_down_1", [this] { toggleList(true); });
    addTouchEventListenerWithType("Button_pull_down_2", [this] { toggleList(false); });
    // Both lists start closed and empty of choices; toggleList fills them when one is opened.
    widget("Panel_province_show").setVisible(false);
    widget("Panel_region_show").setVisible(false);
    drawRegion();
    drawHeroes();
}

// Changes the label alone and leaves g_player as it is; an empty name keeps the current text.
void UISpace::changePlayerName(std::string_view name) {
    if (!name.empty()) widget<Label>("Text_my_name").setText(name);
}

// Called while opening and again after a change of appearance, so it reads its source afresh
// instead of taking values from the caller.
void UISpace::drawHead() {
    const player::MSG_PLAYER_LOOK_RESP* look = args().data.get();
    auto& head = widget<Image>("Image_hero_head");
    if (look) {
        g_setPlayerIcon(head, look->configid(), look->headframe());
    } else {
        g_setPlayerIcon(head, g_player.configid, g_player.head_frame);
    }
}

void UISpace::drawRegion() {
    widget<Label>("Text_province_show").setText(regionName({m_province, m_city}, false));
    widget<Label>("Text_region_show").setText(regionName({m_province, m_city}, true));
}

// Builds one cell per hero that cardHeroes returns. The list is emptied first, so a repeated call
// does not pile up cells.
void UISpace::drawHeroes() {
    // Holds copies of the player's own heroes so that both sources have the same container type.
    // It has to outlive the loop below, since the pointer may refer to it.
    google::protobuf::RepeatedPtrField<hero::Hero> own;
    const google::protobuf::RepeatedPtrField<hero::Hero>* heroes = &own;
    if (const player::MSG_PLAYER_LOOK_RESP* look = args().data.get()) {
        heroes = &look->hero();
    } else {
        for (const uint64_t id : g_player.lineupOf().heroid) {
            // An id of 0 is passed over without a lookup, and a hero the cache does not have is
            // left out as well.
            if (id == 0) continue;
            if (const hero::Hero* hero = HeroCache::getHeroInfo(id)) *own.Add() = *hero;
        }
    }
    auto& list = widget<ListView>("ListView_hero_item");
    list.removeAllItems();
    size_t place = 0;
    for (const hero::Hero* shown : cardHeroes(*heroes, heroes->size())) {
        Widget& cell = list.addClone(widget("Panel_hero_item"));
        cell.setVisible(true);
        // Counted up before use, so the cells are named from Panel_hero_1.
        cell.setName(fmt::format("Panel_hero_{}", ++place));
        showIcon(cell, iconOf(*shown));
        // The hero is copied into the handler because the local container is gone by the time the
        // cell is pressed; capturing the pointer would leave it dangling.
        addTouchEventListenerWithType(cell, [this, hero = *shown] {
            // Stays null for the player's own heroes. For another player the items of the record
            // are copied into a new vector, which the opened dialog can share independently of
            // this screen.
            std::shared_ptr<const std::vector<item::Item>> items;
            if (const player::MSG_PLAYER_LOOK_RESP* look = args().data.get())
                items = std::make_shared<std::vector<item::Item>>(look->item().begin(), look->item().end());
            g_openDlgWithName(route::UISpaceHeroMessage,
                              {.heroData = std::make_shared<const hero::Hero>(hero), .items = std::move(items)},
                              Layer::_border);
        });
    }
}

// ---- Region lists ----

void UISpace::toggleList(bool province) {
    // Only the chosen panel flips, so opening one list does not close the other.
    Widget& panel = widget(province ? "Panel_province_show" : "Panel_region_show");
    panel.setVisible(!panel.isVisible());
    drawLists();
}

// Rebuilds both lists from the current members. The cities depend on the province, so after a
// province change the old city entries are stale until this runs again, which the next toggle
// ensures.
void UISpace::drawLists() {
    const auto fill = [this](const char* listName, const std::vector<const TAB_Area*>& rows, bool cities) {
        auto& list = widget<ListView>(listName);
        list.removeAllItems();
        for (const TAB_Area* row : rows) {
            Widget& entry = list.addClone(widget("Panel_region_select"));
            entry.setVisible(true);
            const int id = cities ? row->CityId : row->ProvinceId;
            entry.setName(fmt::format("Panel_region_{}", id));
            entry.get<Label>("Text_region_name").setText(cities ? row->s_CityName : row->s_ProvinceName);
            // The mark shows on the entry whose id equals the current choice, compared with the
            // city or the province according to the list.
            entry.get("Image_region_select").setVisible(id == (cities ? m_city : m_province));
            // The id is captured by value, so the handler needs neither the row nor the vector it
            // came from.
            addTouchEventListenerWithType(entry, [this, id, cities] { cities ? chooseCity(id) : chooseProvince(id); });
        }
    };
    fill("ListView_province_show", provinceChoices(), false);
    fill("ListView_region_show", cityChoices(m_province), true);
}

void UISpace::hideLists() {
    widget("Panel_province_show").setVisible(false);
    widget("Panel_region_show").setVisible(false);
}

// A new province brings its own city with it, so both members change together. When the rule
// returns nothing, nothing is stored or sent and the lists just close. The labels are not redrawn
// here; onMessage does that from the server's reply.
void UISpace::chooseProvince(int province) {
    if (const auto chosen = choiceOfProvince({m_province, m_city}, province)) {
        m_province = chosen->province;
        m_city = chosen->city;
        sendRegion();
    }
    hideLists();
}

void UISpace::chooseCity(int city) {
    // The rule is given the whole current pair, but only the city is taken from its answer; the
    // province stays.
    if (const auto chosen = choiceOfCity({m_province, m_city}, city)) {
        m_city = chosen->city;
        sendRegion();
    }
    hideLists();
}

// Sends the province and the city together even if only the city changed, so the members have to
// be updated before the call.
void UISpace::sendRegion() {
    player::MSG_PLAYER_SETCITY_REQ request;
    request.set_province(static_cast<uint32_t>(m_province));
    request.set_city(static_cast<uint32_t>(m_city));
    NetWorkManager::sendMsg(request);
}

// ---- Another player ----

void UISpace::privateChat() {
    const player::MSG_PLAYER_LOOK_RESP* look = args().data.get();
    // Without a record there is nobody to write to.
    if (!look) return;
    if (!m_isFriend) {
        // Asked at every press; the app-wide reaction tells the player that it went.
        nfriend::MSG_NFRIEND_APPLY_REQ request;
        request.set_playerid(look->playerid());
        // Copied only when the record has it, so that an unset field stays unset in the request.
        if (look->has_instance()) request.set_instance(look->instance());
        // The id is captured by value, so the callback does not depend on the record still being
        // there when the reply arrives.
        send(request, [id = look->playerid()](const nfriend::MSG_NFRIEND_APPLY_RESP& reply) {
            if (succeeded(reply)) FriendCache::noteRequestSent(id);
        });
        return;
    }
    // The profile closes only if the chat was started; otherwise it stays open.
    if (g_startPrivateChat({.id = look->playerid(),
                            .name = look->name(),
                            .lv = look->lv(),
                            .headid = look->configid(),
                            .headframe = look->headframe()}))
        close();
}

void UISpace::onMessage(const Inbound& message) {
    if (message.success<player::MSG_PLAYER_CHANGE_APPEARANCE_RESP>()) {
        // The reply's own fields are not read: drawHead takes the look from g_player, which has to
        // hold the new values by now.
        if (isOwn()) drawHead();
    } else if (const auto* region = message.success<player::MSG_PLAYER_SETCITY_RESP>()) {
        // The members take the pair from the reply, replacing what was chosen locally, before
        // drawRegion turns them into names.
        m_province = static_cast<int>(region->province());
        m_city = static_cast<int>(region->city());
        drawRegion();
    }
}

namespace {
const RegisterScreen<UISpace> registration;
}  // namespace
}  // namespace tarn
