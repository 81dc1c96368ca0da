// The server list. Picking a server enters it; on one with a role, the first tap shows that role.
#include "cache/LoginCache.h"
#include "data/Texts.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "login/account/ServerList.h"
#include "login/account/UILoginMain.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr TextId kMyRoles{1592};

class UILoginServer final : public Screen<route::UILoginServer> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_close_server", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        // A copy, because the recommend button's handler captures the list and runs long after
        // onInit has returned.
        const Servers all(LoginCache::servers().begin(), LoginCache::servers().end());
        addTouchEventListenerWithType("Button_recommend", [this, all] { showGroup({}, recommendedServers(all)); },
                                      {.pressScale = 1});
        // The group of servers with the player's roles goes in first, then one group for each
        // zone. The recommended servers have a fixed button instead of an entry here.
        addGroup(g_getStrById(kMyRoles),
                 serversWithRoles(all, {LoginCache::actors().begin(), LoginCache::actors().end()}));
        for (ServerZone& zone : serversByZone(all)) addGroup(zone.name, std::move(zone.servers));
        showGroup({}, recommendedServers(all));
    }

    ListView& groups() const { return widget<ListView>("ListView_some_server"); }
    ListView& rows() const { return widget<ListView>("ListView_all_server"); }

    // The handler owns the group's servers, moved into it, and holds the entry by reference. That
    // works because the entries are added during onInit and this screen does not take them out
    // again.
    void addGroup(std::string_view name, Servers servers) {
        Widget& entry = groups().addClone(widget("Panel_some_server_item"));
        entry.setName(fmt::format("Group_{}", groups().itemCount()));
        entry.get<Label>("Text_some_server").setText(name);
        addTouchEventListenerWithType(entry,
                                      [this, &entry, servers = std::move(servers)] { showGroup(entry, servers); });
    }

    /// Without an entry, it is the recommended group.
    void showGroup(const Handle<Node>& entry, const Servers& servers) {
        widget("Button_recommend").setBright(!entry);
        widget("Image_selected_rec").setVisible(!entry);
        for (Node* group : groups().items()) group->get("Image_selected").setVisible(entry.is(*group));
        // An open preview is one of these rows and goes away with them.
        rows().removeAllItems();
        for (const login::Server& server : servers) addRow(server);
        rows().scrollToStart();
    }

    void addRow(const login::Server& server) {
        Widget& row = rows().addClone(widget("Panel_all_server_item"));
        row.setName(fmt::format("Server_{}", server.id()));
        row.get<Label>("Text_name_fu").setText(server.title());
        row.get<Label>("Text_name").setText(server.name());
        row.get("Image_recommend").setVisible(isNewOrRecommended(server));
        row.get("Image_have").setVisible(LoginCache::serverIsHaveRole(server.id()) != nullptr);
        drawServerStatus(row.get<Image>("Image_sign"), server);
        // Only the id is captured, and the role is looked up at the moment of the tap. With a role
        // the tap opens the preview, whose own tap picks the server; without one the server is
        // picked at once.
        addTouchEventListenerWithType(row, [this, &row, id = server.id()] {
            const login::Actor* role = LoginCache::serverIsHaveRole(id);
            role ? showPreview(row, *role) : pick(id);
        });
    }

    void showPreview(const Node& row, const login::Actor& role) {
        // The old preview must go before the row's index is read. With rows A, preview, B, C and a
        // tap on B, removal puts B at index 1 and the new preview at 2, directly beneath it. An
        // index read earlier would be 2, and the preview would land below C.
        m_preview.removeFromParent();
        Widget& preview = clone(widget("Panel_player_select"));
        preview.setName("Preview");
        preview.setVisible(true);
        preview.get<Label>("Text_name_fu").setText(role.name());
        preview.get<Label>("Text_name").setText(fmt::format("Lv.{}", role.lv()));
        preview.get<Image>("Panel_hero_head")
            .setPicture(fmt::format("res/icon/HeroHead/herohead_{}.png", headOrDefault(role.configid()).HeadIcon));
        // The server id is copied into the handler, which outlives the role reference passed in.
        addTouchEventListenerWithType(preview, [this, id = role.serverid()] { pick(id); });
        rows().insertItem(rows().indexOf(row).value() + 1, preview);
        m_preview = preview;
    }

    // Needs the login screen to be open beneath. The server is changed before enterGame, so that
    // the entry goes to the picked one. The id is passed by value and so stays valid after close.
    void pick(uint32_t serverId) {
        close();
        findScreen<UILoginMain>()->changeServer(serverId);
        findScreen<UILoginMain>()->enterGame();
    }

    Handle<Node> m_preview;
};

const RegisterScreen<UILoginServer> registration;
}  // namespace
}  // namespace tarn
