// One seat of the temple in detail: its holder or guardian with the guardian's skills, the title's bonuses, the count
// to challenge for, and the way into the challenge, to the seat's records and to the arena that decides who may come.
#include "adventure/temple/TempleLooks.h"
#include "adventure/temple/TempleMode.h"
#include "base/Error.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/temple.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/arena.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kSeatCount{706};
constexpr TextId kCountBox{710};
constexpr TextId kNotice{713};
constexpr TextId kCoolingDown{719};
constexpr TextId kGiveUpYourSeat{720};
constexpr TextId kNoCount{923};
constexpr TextId kRankTooLow{5060};
constexpr TextId kChallengeCaption{5027};
constexpr TextId kRecordsCaption{5061};
constexpr TextId kArenaCaption{5062};
// The place in this array ties a box to its count: index 1 is CheckBox_count_2 and stands for 5. A
// new count needs a box and a label of the next number.
constexpr int kCounts[] = {1, 5, 10};
constexpr float kFigureScale = 0.45f;

class UITempleBoss final : public Screen<route::UITempleBoss> {
    void onInit() override {
        createNode();
        // The row is the base for everything below, from the skills to the cooldown, so an unknown
        // seat cannot be shown.
        m_seat = g_tab<TAB_Temple>(args().pos);
        if (!m_seat) fail("the temple has no seat {}", args().pos);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_record", [this] { openRecords(); }, {.text = kRecordsCaption});
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallengeCaption});
        addTouchEventListenerWithType("Button_arena",
                                      [this] {
                                          g_openDlgWithName(route::UIArena, {}, Layer::_view);
                                          close();
                                      },
                                      {.text = kArenaCaption});
        for (size_t box = 0; box < std::size(kCounts); ++box) {
            auto& check = widget<CheckBox>(fmt::format("CheckBox_count_{}", box + 1));
            // Must match the starting value of m_count, or the first tap would be judged against a
            // box that does not look chosen.
            check.setChecked(box == 0);
            check.setToggleHandler([this, box](bool) { chooseCount(box); });
            widget<Label>(fmt::format("Text_count_{}", box + 1))
                .setText(formatText(g_getStrById(kCountBox), kCounts[box]));
        }
        widget<Label>("Text_notice").setText(formatText(g_getStrById(kNotice), m_seat->NeedArena, args().arenarank));
        showTitlePicture(widget<Image>("Image_title"), m_seat->GetTitle);
        // The two skill groups of the row go to separate lists: 1 to the active one, 2 to the
        // passive one.
        drawSkills("ListView_active", m_seat->skills(1));
        drawSkills("ListView_passive", m_seat->skills(2));
        drawBonuses();
        // Until the seat's detail comes, and for good if it is refused, only what the tables say of the seat shows.
        widget<Label>("Text_seat_name").setText(m_seat->s_Name);
        widget("Panel_holder").setVisible(false);
        widget("Text_held").setVisible(false);
        widget("Text_evolution").setVisible(false);

        temple::MSG_TEMPLE_BOSSINFO_REQ request;
        request.set_pos(static_cast<uint32_t>(args().pos));
        // Everything above comes from the tables and the arguments; takeSeat() adds the holder. A
        // reply after closing is dropped.
        send(request, [self = whileOpen(*this)](const temple::MSG_TEMPLE_BOSSINFO_RESP& reply) {
            if (self && succeeded(reply)) self->takeSeat(reply.bossdata());
        });
    }

    // Keeps the seat's record and fills in a vacant one from the table, so that later code can
    // read name and figure the same way for holder and guardian. go() relies on this: a vacant
    // seat's battle bears the seat's name.
    void takeSeat(const temple::Bossinfo& boss) {
        m_boss = boss;
        // A reference into m_boss, not a copy: the values set below stay in the kept record.
        temple::OccupationInfo& info = *m_boss->mutable_info();
        // The id is left at 0 on purpose of the later tests: drawSeat() still recognises the seat
        // as vacant by it.
        if (info.id() == 0) {
            info.set_lv(1);
            info.set_name(std::string(m_seat->s_Name));
            info.set_titleid(static_cast<uint32_t>(m_seat->GetTitle));
            info.set_configid(static_cast<uint32_t>(m_seat->guardianModel()));
        }
        drawSeat();
    }

    void drawSeat() {
        const temple::OccupationInfo& info = m_boss->info();
        const bool held = info.id() != 0;
        // One call serves both cases, as takeSeat() has put the guardian's model into a vacant
        // record.
        replaceFigure(widget("Panel_figure"), info.configid(), kFigureScale);
        widget<Label>("Text_seat_name").setText(m_seat->s_Name);
        widget("Panel_holder").setVisible(held);
        auto& count = widget<Label>("Text_evolution");
        count.setVisible(true);
        // A vacant seat's guardian has gathered nothing: 0, whatever the record says.
        count.setText(formatText(g_getStrById(kSeatCount), held ? int64_t{m_boss->evolutioncount()} : int64_t{0}));
        if (held) {
            g_setPlayerIcon(widget<Image>("Image_head"), info.headid(), info.headframe());
            widget<Label>("Text_lv").setText(fmt::format("Lv {}", info.lv()));
            widget<Label>("Text_holder").setText(info.name());
            // Wired only for a held seat, with the id copied, so a guardian's hidden portrait
            // never looks up player 0.
            addTouchEventListenerWithType("Image_head", [id = info.id()] { g_look_other_player(id); });
        }
        // The holder cannot challenge the own seat: the button gives way to the text. A player who
        // holds another seat keeps the button and is asked in challenge().
        const bool mine = held && info.id() == g_player.id;
        widget("Button_challenge").setVisible(!mine);
        widget("Text_held").setVisible(mine);
    }

    void drawSkills(std::string_view listName, const List<int>& skills) {
        auto& list = widget<ListView>(listName);
        list.removeAllItems();
        const Widget& skillModel = widget("Panel_skill");
        for (const int id : skills) {
            Widget& cell = list.addClone(skillModel);
            cell.setVisible(true);
            // A skill without a row keeps the model's picture, and its cell still answers taps.
            if (const auto skill = g_tab<TAB_Skill>(id))
                cell.get<Image>("Image_skill").setPicture(skillIconPath(skill->Icon));
            addTouchEventListenerWithType(
                cell, [id] { g_openDlgWithName(route::UITipsSkill, {.skillId = id, .lv = 1}, Layer::_border); });
        }
    }

    // Lays the title's bonuses out two to a row. An unknown title and a title without bonuses both
    // show the text instead of rows.
    void drawBonuses() {
        auto& list = widget<ListView>("ListView_bonus");
        list.removeAllItems();
        const Widget& rowModel = widget("Panel_bonus_row");
        const auto title = g_tab<TAB_RoleTitle>(m_seat->GetTitle);
        const bool none = !title || title->u_AddAttribute.empty();
        widget("Text_no_bonus").setVisible(none);
        if (none) return;
        Widget* row = nullptr;
        size_t i = 0;
        for (const AttributeValue& bonus : title->u_AddAttribute) {
            // Even indexes open a row, odd ones fill its second half. With three bonuses, 0 and 1
            // share the first row and 2 stands alone in the second. As index 0 is even, `row` is
            // set before its first use.
            if (i % 2 == 0) {
                row = &list.addClone(rowModel);
                row->setVisible(true);
                // Hidden until an odd index fills it, so an odd number of bonuses leaves no empty
                // cell showing.
                row->get("Panel_bonus_2").setVisible(false);
            }
            Widget& cell = row->get<Widget>(fmt::format("Panel_bonus_{}", i % 2 + 1));
            cell.setVisible(true);
            cell.get<Image>("Image_attribute").setPicture(attributePicture(bonus.id));
            cell.get<Label>("Text_attribute").setText(titleBonusText(bonus));
            ++i;
        }
    }

    /// At most one box is on; tapping the one that is on leaves none.
    void chooseCount(size_t tapped) {
        // Judged by m_count, not by the box, which the tap has already toggled. From index 0, a
        // tap on index 1 gives 1, and a second tap there gives none. The loop then sets all boxes
        // to match.
        const bool wasOn = m_count == tapped;
        m_count = wasOn ? std::nullopt : std::optional<size_t>(tapped);
        for (size_t box = 0; box < std::size(kCounts); ++box)
            widget<CheckBox>(fmt::format("CheckBox_count_{}", box + 1)).setChecked(m_count == box);
    }

    void challenge() {
        // go() reads the rival's name from m_boss, so no challenge starts before the seat's detail
        // has come.
        if (!m_boss) return;
        // The same sum that the cooldown test uses, needed here for the tip: failed at 1000 with
        // CdTime 600, the tip is given 1600.
        const int64_t readyAt = args().faildtime + m_seat->CdTime;
        // Turns the box's index into the number to challenge for: index 2 becomes 10. No box on
        // stays empty and is refused as NoCount.
        const std::optional<int> count = m_count ? std::optional<int>(kCounts[*m_count]) : std::nullopt;
        // Both times are the server's: a wrong device clock neither opens nor shuts the seat.
        switch (checkTempleChallenge(args().arenarank, m_seat->NeedArena, args().faildtime, m_seat->CdTime,
                                     g_server_time(), count)) {
            case TempleRefusal::Rank: return g_showTipsById(kRankTooLow, {m_seat->NeedArena});
            case TempleRefusal::Cooldown: return g_showTipsById(kCoolingDown, {g_getTimeLoadString(readyAt)});
            case TempleRefusal::NoCount: return g_showTipsById(kNoCount);
            case TempleRefusal::None: break;
        }
        // The count holds a value from here on, since NoCount has returned above.
        if (!args().holdsASeat) return go(*count);
        // Winning would cost a player the seat already held, so the question comes first. The
        // count is copied into the answer, and a popup closed in the meantime starts no battle.
        g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kGiveUpYourSeat)),
                                               .rich = true,
                                               .onOk = [self = whileOpen(*this), n = *count] {
                                                   if (self) self->go(n);
                                               }});
    }

    // The battle mode takes its own copies of position, count and name before the popup closes, so
    // close() must come last.
    void go(int count) {
        openBattle({.mode = std::make_shared<TempleMode>(args().pos, count, m_boss->info().name())});
        close();
    }

    // The records came with the seat's detail and are copied into the new popup, so opening them
    // sends no request from here; before the detail comes, the button does nothing.
    void openRecords() {
        if (!m_boss) return;
        g_openDlgWithName(route::UITempleRecords, {.loglist = {m_boss->loglist().begin(), m_boss->loglist().end()}});
    }

    RowRef<TAB_Temple> m_seat;
    // Empty until the server's detail arrives, and for good if it is refused; challenge() and
    // openRecords() both test it.
    std::optional<temple::Bossinfo> m_boss;
    // An index into kCounts, not the count itself; empty when the player has turned every box off.
    std::optional<size_t> m_count = 0;
};

const RegisterScreen<UITempleBoss> registration;

}  // namespace
}  // namespace tarn
