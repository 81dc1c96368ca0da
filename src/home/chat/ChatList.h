// One list of chat rows. A row is built only while it is near the view, and each is as tall as its bubble, which is
// measured as the row arrives: a channel of hundreds of messages costs a few rows a frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/ListView.h"
#include "home/chat/ChatRows.h"
#include "screens/text/RichText.h"

namespace tarn {

struct RowActions {
    std::function<void(const ChatRow&)> tap;
    std::function<void(const ChatRow&)> head;
    std::function<void(const ChatRow&)> apply;
};

class ChatList {
public:
    /// `templates` holds the row templates of the chat's layout.
    ChatList(ListView& list, Widget& templates, RowActions actions);

    /// Shows these rows, the last at the bottom of the view.
    void replace(std::vector<ChatRow> rows);
    /// Adds a message at the bottom and scrolls there. Its row is made, and the list laid out again, once at the end
    /// of the frame, however many came in it: a burst costs only the rows that are kept, the latest 500.
    void append(ChatMessage message, bool review);
    /// Runs each time that what came has been laid out.
    std::function<void()> laidOut;
    size_t size() const { return m_entries->size(); }
    /// Counts what came in this frame as rows.
    bool empty() const { return m_entries->empty() && m_arrived.empty(); }
    ListView& view() const { return *m_list; }

    /// Filled from the chat's history; until then a live message is left to the history.
    bool filled = false;

private:
    struct Entry {
        ChatRow row;
        Size content;
        float height = 0;
    };

    Entry measure(ChatRow row) const;
    void rebuild();
    void draw(Widget& cell, const Entry& entry) const;

    Handle<ListView> m_list;
    Handle<Widget> m_templates;
    RowActions m_actions;
    std::shared_ptr<std::vector<Entry>> m_entries = std::make_shared<std::vector<Entry>>();
    std::vector<std::pair<ChatMessage, bool>> m_arrived;
    Owned<RichText> m_measure;
    bool m_rebuildDue = false;
};

}  // namespace tarn
