// The guild's log: the server's entries, newest first under a header for each day, filtered by kind on request.
#include "base/Calendar.h"
#include "cache/GuildCache.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildLog.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
/// The height of one line of an entry; a taller entry makes its row grow.
constexpr float kOneLine = 27;
constexpr Color kEntryColor = Color::rgb(0x7C7C7C);
/// More than the list shows at once.
constexpr size_t kRowsAtOnce = 30;
constexpr size_t kRowsAFrame = 60;

struct Filter {
    std::string_view box;
    uint32_t kind;
};
constexpr Filter kFilters[] = {
    {"CheckBox_copies", faction::lt_level},
    {"CheckBox_build", faction::lt_build},
    {"CheckBox_war", faction::lt_factionfight},
};

class UIGuildLog final : public Screen<route::UIGuildLog> {
    void onInit() override {
        createNode();
        // Kept apart from the rows made of them, which share their names.
        m_dayModel = widget("Panel_date");
        m_lineModel = widget("Panel_log");
        m_dayModel->setVisible(false);
        m_lineModel->setVisible(false);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const Filter& filter : kFilters) {
            addTouchEventListenerWithType(filter.box, [this, kind = filter.kind] { choose(kind); });
        }
        drawFilters();
        drawList();
    }

    /// The chosen kind's box clears the filter.
    void choose(uint32_t kind) {
        m_kind = m_kind == kind ? std::nullopt : std::optional(kind);
        drawFilters();
        drawList();
    }

    void drawFilters() {
        for (const Filter& filter : kFilters) {
            widget(filter.box).get("Image_choose").setVisible(m_kind == filter.kind);
        }
    }

    /// The rows of the first view at once, the rest a batch a frame, so that a long log never stalls a frame.
    void drawList() {
        // The rows point into a copy of their own, which outlives a change of the cache's log.
        const MyGuild* guild = GuildCache::myGuild();
        m_entries = guild ? guild->log : std::vector<faction::Log>{};
        m_rows = logRows(m_entries, m_kind, [](int64_t time) { return localTime(time); });
        m_built = 0;
        widget<ListView>("ListView_log").removeAllItems();
        widget("Panel_norecord").setVisible(m_rows.empty());
        buildRows(kRowsAtOnce);
    }

    void update(float dt) override {
        UIBase::update(dt);
        if (m_built < m_rows.size()) buildRows(kRowsAFrame);
    }

    void buildRows(size_t count) {
        auto& list = widget<ListView>("ListView_log");
        for (const size_t end = std::min(m_rows.size(), m_built + count); m_built < end; ++m_built) {
            const LogRow& row = m_rows[m_built];
            if (const auto* day = std::get_if<LogDay>(&row)) {
                auto& header = list.addClone(*m_dayModel);
                header.get<Label>("Text_log_time").setText(formatTime(dateform::kLogDay, day->date));
            } else {
                addLine(list, std::get<LogLine>(row));
            }
        }
    }

    void addLine(ListView& list, const LogLine& line) {
        Widget& row = clone(*m_lineModel);
        row.setVisible(true);
        auto& time = row.get<Label>("Text_log_des");
        time.setText(fmt::format("【{:02}:{:02}】", line.time.hour, line.time.minute));
        // The server writes the entry, with colour runs of its own after the grey start. It holds players' names,
        // so only its colours act.
        RichText& text = g_createRichLabelByCopy(row.get<Label>("Text_log_des_2"),
                                                 playerMarkup(line.entry->log(), kEntryColor), {.wrap = true});
        const float extra = text.size().height - kOneLine;
        if (extra > 0) {
            row.setSize({row.size().width, row.size().height + extra});
            for (Node* label : {static_cast<Node*>(&time), static_cast<Node*>(&text)}) {
                label->setPosition({label->position().x, label->position().y + extra});
            }
        }
        list.addItem(row);
    }

    void onMessage(const Inbound& message) override {
        if (message.as<faction::MSG_FACTION_LOG_RESP>()) drawList();
    }

    std::optional<uint32_t> m_kind;
    std::vector<faction::Log> m_entries;
    std::vector<LogRow> m_rows;
    size_t m_built = 0;
    Handle<Widget> m_dayModel;
    Handle<Widget> m_lineModel;
};

const RegisterScreen<UIGuildLog> registration;
}  // namespace
}  // namespace tarn
