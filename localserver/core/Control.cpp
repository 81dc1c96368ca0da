/*
 * Carries out the text commands that steer the local server, such as setting its clock or
 * scripting its next replies. A line enters at runCommand, which has it run and turns the result
 * or the exception into a single line of answer. Most commands are registered by name and run
 * inside a transaction of the World, followed by a tick; sync and adopt go straight to the Gateway
 * instead. Scripted refusals and replies are only stored here, in the World, under the id of the
 * request that they are for.
 */
#include "localserver/core/Control.h"

#include <fmt/ranges.h>
#include <google/protobuf/text_format.h>

#include "base/Clock.h"
#include "base/Strings.h"
#include "localserver/core/World.h"
#include "localserver/wire/Gateway.h"
#include "net/Packet.h"

namespace tarn::server {
namespace {

// Empties the list as it joins it, so "problems" and "http-log" each give only what was added
// since they were last asked.
std::string takeLines(std::vector<std::string>& lines) {
    return fmt::to_string(fmt::join(std::exchange(lines, {}), "\n"));
}

/// By its name, with or without "MSGID_".
MessageId requestNamed(const std::string& name) {
    // Ids that are not requests are passed over, so naming a server's message ends in the failure
    // below.
    for (const NamedMessageId& known : allMessageIds()) {
        if (isRequestId(known.id) && (known.name == name || known.name == "MSGID_" + name)) return known.id;
    }
    fail("there is no request {}", name);
}

std::string listCommands(const Arguments&) {
    std::vector<std::string> usages;
    for (const auto& [name, command] : Registry::all().commands) usages.push_back(command.usage);
    return takeLines(usages);
}

std::string setClock(const Arguments& arguments) {
    // The pointer form of the cast gives null for any other kind of clock, which becomes an error
    // answer.
    auto* clock = dynamic_cast<SteppedClock*>(&Clock::current());
    if (!clock) fail("the server runs on the system's clock");
    clock->setNow(static_cast<double>(arguments.number(0)));
    return {};
}

/// Starts the random source afresh, so that what follows rolls the same whatever was rolled before.
std::string setSeed(const Arguments& arguments) {
    World::current().random.seed(static_cast<uint64_t>(arguments.number(0)));
    return {};
}

std::string setMood(const Arguments& arguments) {
    const std::map<std::string, Gateway::Mood> moods{
        {"open", Gateway::Mood::Open}, {"refusing", Gateway::Mood::Refusing}, {"down", Gateway::Mood::Down}};
    // Checked before at(), so that a wrong word is named in the answer instead of raising a bare
    // out_of_range.
    if (!moods.contains(arguments.word(0))) fail("the gateway cannot be {}", arguments.word(0));
    Gateway::current().mood = moods.at(arguments.word(0));
    return {};
}

std::string drop(const Arguments&) {
    Gateway::current().dropGameConnections();
    return {};
}

std::string silence(const Arguments&) {
    Gateway::current().silenceGameConnections();
    return {};
}

std::string refuseNext(const Arguments& arguments) {
    World::current().scriptedRefusals.emplace(requestNamed(arguments.word(0)), arguments.number(1));
    return {};
}

std::string answerNext(const Arguments& arguments) {
    const MessageId request = requestNamed(arguments.word(0));
    // Parsed and encoded now, so a mistake in the fields is reported to whoever gives the command,
    // and nothing is stored.
    const auto reply = serverMessageFromText(replyIdOf(request), arguments.rest(1));
    World::current().scriptedReplies.emplace(request, encodePacket(replyIdOf(request), serializePayload(*reply)));
    return {};
}

std::string scriptHttp(const Arguments& arguments) {
    // The body comes last in the command because it may contain spaces, but first in the stored
    // response: "http-next news 404 gone" stores "news" with {"gone", 404}.
    World::current().scriptedHttp.push_back(
        {arguments.word(0), {arguments.rest(2), static_cast<int>(arguments.number(1))}});
    return {};
}

// The text given with each command is its usage, which "help" lists. The command is looked up by
// the first word of a line alone.
const Feature kControl([](Registry& on) {
    on.command("help", listCommands);
    on.command("clock EPOCH_SECONDS", setClock);
    on.command("seed NUMBER", setSeed);
    on.command("problems", [](const Arguments&) { return takeLines(World::current().problems); });
    on.command("gateway open|refusing|down", setMood);
    on.command("drop", drop);
    on.command("silence", silence);
    on.command("refuse REQUEST CODE", refuseNext);
    on.command("answer REQUEST [FIELDS]", answerNext);
    on.command("http-next PATH_PART STATUS [BODY]", scriptHttp);
    on.command("http-log", [](const Arguments&) { return takeLines(World::current().httpLog); });
});

std::string sync(const Arguments& arguments) {
    const auto sentBack = Gateway::current().sync(static_cast<uint16_t>(arguments.number(0)), arguments.number(1));
    return sentBack ? std::to_string(*sentBack) : "closed";
}

std::string run(std::string_view line) {
    const Arguments words(line);
    // Takes the name off, so that a command counts its arguments from 0: for "clock 100",
    // number(0) is 100.
    const std::string rest = words.rest(1);
    const Arguments arguments(rest);
    // Each request that it waits for is a transaction of its own.
    if (words.word(0) == "sync") return sync(arguments);
    if (words.word(0) == "adopt") {
        Gateway::current().adopt(static_cast<uint16_t>(arguments.number(0)),
                                 static_cast<uint16_t>(arguments.number(1)));
        return {};
    }

    const auto command = Registry::all().commands.find(words.word(0));
    if (command == Registry::all().commands.end()) fail("there is no command {}", words.word(0));
    std::string answer;
    // An exception from the command leaves this function at once, so the tick below is skipped and
    // runCommand words the error.
    World::current().transact([&] { answer = command->second.run(arguments); });
    World::current().tick();
    return answer;
}

}  // namespace

// Makes an empty message of the type that the server sends under this id and fills it from
// protobuf's text format; empty text leaves every field unset. It throws rather than return null,
// and the caller owns the result.
std::unique_ptr<ProtoMessage> serverMessageFromText(MessageId id, std::string_view fields) {
    const ProtoMessage* type = prototypeOf(id, Sender::Server);
    if (!type) fail("the server sends no message {}", messageIdName(id));
    std::unique_ptr<ProtoMessage> message(type->New());
    google::protobuf::TextFormat::Parser parser;
    // Lets a script leave out required fields; an unknown field or bad syntax still fails.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(std::string(fields), message.get())) fail("that is no {}", type->GetTypeName());
    return message;
}

// Answers "ok " and the result, or "error " and the reason. A Refusal is caught ahead of other
// exceptions so that its code reaches the answer.
std::string runCommand(std::string_view line) {
    std::string answer;
    try {
        answer = "ok " + run(line);
    } catch (const Refusal& refusal) {
        answer = fmt::format("error refused with code {}", refusal.code);
    } catch (const std::exception& error) {
        answer = fmt::format("error {}", error.what());
    }
    // Keeps the answer on one line: two problems "a" and "b" come back as "ok a", a tab, then "b".
    return replaceAll(answer, "\n", "\t");
}

}  // namespace tarn::server
