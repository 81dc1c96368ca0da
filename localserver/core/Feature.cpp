/*
 * Files handlers, commands and routes under their keys in one shared registry and reads the words
 * of control commands. A handler's standing comes from m_adding, which fallbacks() and
 * acknowledgeUnlessHandled() switch for the length of one call, so registration order does not
 * decide between different standings. A second command or route under a taken key, or a second own
 * handler, fails at registration.
 */
#include "localserver/core/Feature.h"

#include "base/Strings.h"

namespace tarn::server {

// Both members view the caller's text, which must outlive this object.
Arguments::Arguments(std::string_view line) : m_line(line), m_words(splitWords(line)) {}

std::string Arguments::word(size_t index) const {
    if (index >= size()) fail("argument {} is missing", index + 1);
    return std::string(m_words[index]);
}

int64_t Arguments::number(size_t index) const {
    const auto number = parseInteger(word(index));
    if (!number) fail("'{}' is not a whole number", word(index));
    return *number;
}

bool Arguments::isOn(size_t index) const {
    if (word(index) != "on" && word(index) != "off") fail("'{}' is neither on nor off", word(index));
    return word(index) == "on";
}

std::string Arguments::rest(size_t index) const {
    // The word's pointer minus the line's gives its offset, so the words must point into m_line
    // itself. In "a b  c", rest(1) is "b  c", inner blanks kept.
    return index < size() ? std::string(m_line.substr(m_words[index].data() - m_line.data())) : std::string();
}

Registry& Registry::all() {
    // Made at first use, so Feature constants in several source files can register at start-up in
    // whichever order they are constructed.
    static Registry registry;
    return registry;
}

void Registry::acknowledge(msg::MSGID request) {
    const auto id = static_cast<MessageId>(request);
    add(id, [id](Session& session, std::string_view) {
        require(session.roleId != 0);
        const std::unique_ptr<ProtoMessage> reply(prototypeOf(replyIdOf(id), Sender::Server)->New());
        setReturnCode(*reply, msg::ERR_SUCCESS);
        return encodePacket(replyIdOf(id), serializePayload(*reply));
    });
}

void Registry::fallbacks(const std::function<void()>& addHandlers) {
    // The former standing is put back rather than Own, so that calls can nest.
    const Standing before = std::exchange(m_adding, Standing::Fallback);
    addHandlers();
    m_adding = before;
}

void Registry::acknowledgeUnlessHandled(MessageId request) {
    const Standing before = std::exchange(m_adding, Standing::Acknowledgement);
    acknowledge(static_cast<msg::MSGID>(request));
    m_adding = before;
}

void Registry::command(std::string_view usage, Command run) {
    const std::string name(splitWords(usage).at(0));
    if (!commands.try_emplace(name, NamedCommand{std::string(usage), std::move(run)}).second) {
        fail("two features register the command {}", name);
    }
}

void Registry::http(std::string pathPart, std::function<HttpReply(const HttpCall&)> route) {
    if (!routes.try_emplace(pathPart, std::move(route)).second) fail("two features serve {}", pathPart);
}

void Registry::add(MessageId request, std::function<std::string(Session&, std::string_view)> answer) {
    add(request, Handler{std::move(answer), m_adding});
}

void Registry::add(MessageId request, Handler handler) {
    Handler& held = handlers[request];
    // operator[] makes a missing entry with standing Own, so `answer` is what tells a free slot
    // from a taken one.
    if (held.answer && held.standing == Standing::Own && handler.standing == Standing::Own)
        fail("two features handle {}", messageIdName(request));
    // Of two of the same standing but for features' own, the first stays.
    if (!held.answer || handler.standing > held.standing) held = std::move(handler);
}

}  // namespace tarn::server
