/*
 * Gives each parser a function that takes a valid sample, damages it with mutate() and has it
 * read. The samples are written out here, forged, or taken from the client's own files. What is
 * read is mostly dropped, since the point is that the parser comes back, but rich text, chat and
 * layouts are also shown for one frame, which takes the damage on into the scene. kReaders ties
 * the functions to the names under which the fuzzer runs them.
 */
#include "tools/fuzz/Readers.h"

#include "base/TableText.h"
#include "data/loader/TableLoader.h"
#include "data/rules/ScreenCommand.h"
#include "devtools/DeveloperScript.h"
#include "engine/Assets.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Bitmap.h"
#include "net/NetWorkResponse.h"
#include "platform/FileSystem.h"
#include "platform/TempDirectory.h"
#include "platform/Zip.h"
#include "screens/DlgManager.h"
#include "screens/text/ChatFormat.h"
#include "screens/text/PlayerText.h"
#include "screens/text/RichText.h"
#include "tools/drive/Driver.h"
#include "tools/fuzz/Mutation.h"
#include "tools/fuzz/ReplyForger.h"

namespace tarn {
namespace {
constexpr size_t kTableSampleSize = 3000;

/// One more file in front of the client's own.
class AddedAsset final : public Assets {
public:
    AddedAsset(Assets& others, std::string path, std::string bytes)
        : m_others(others), m_path(std::move(path)), m_bytes(std::move(bytes)) {}

    bool exists(std::string_view path) override { return path == m_path || m_others.exists(path); }
    std::optional<std::string> read(std::string_view path) override {
        return path == m_path ? m_bytes : m_others.read(path);
    }

private:
    Assets& m_others;
    std::string m_path;
    std::string m_bytes;
};

void showForAFrame(Driver& driver, Node& node) {
    g_manager().layer(Layer::_window).addChild(node);
    driver.step();
    g_manager().cleanUp(Layer::_window);
}

void readPackets(Driver&, RandomGenerator& random) {
    static const std::vector<MessageId> ids = replyIds();
    // With no ids by table, integers are drawn from small numbers, the odd ones and 1, so the
    // tables don't have to be gone through first.
    ReplyForger forger(random, {.common = {1}});
    std::string stream;
    for (int count = 0; count < 3; ++count) {
        const MessageId id = random.pick(ids);
        stream += encodePacket(id, serializePayload(*forger.forge(id)));
    }
    // Damaging the joined stream can hit a packet's frame as well as its payload, and leaves later
    // packets to be found after a damaged one.
    stream = mutate(std::move(stream), random);

    PacketReader reader;
    NetWorkResponse responses;
    for (std::string_view rest = stream; !rest.empty();) {
        // Pieces of 1 to 64 bytes split packets anywhere, as a socket may. A piece can complete no
        // packet or several, hence the inner loop.
        const std::string_view piece = rest.substr(0, random.between(1, 64));
        rest.remove_prefix(piece.size());
        reader.append(piece);
        while (const auto packet = reader.next()) responses.parseMsg(*packet);
    }
}

void readTableFile(Driver&, RandomGenerator& random) {
    struct : LoadObserver {
        void mistake(const TablePlace&, std::string_view) override {}
    } indifferent;
    const TableSchema& schema = *random.pick(tableSchemas());
    const std::string_view folder = schema.local ? kLocalTableFolder : kTableFolder;
    const std::string path = fmt::format("{}{}_1{}", folder, schema.name, kTableExtension);
    const std::string text = mutate(FileSystem::current().read(path).value_or("").substr(0, kTableSampleSize), random);
    // Other names are answered as absent, so the loader gets the damaged text and nothing else.
    const TableSource source{
        .read = [&](const std::string& wanted) { return wanted == path ? std::optional(text) : std::nullopt; }};
    loadTable(schema, source, folder, indifferent);
}

void readTableText(Driver&, RandomGenerator& random) {
    const std::string sample = R"({["id"]=7,[1]={["name"]="湖\"a\\",[2.5]=true,[3]={[1]=-1.5e3}},["on"]=false})";
    // A text that still parses is written out again, which runs the writer on tables that the
    // sample itself would not give.
    if (const auto table = strToTable(mutate(sample, random))) tableToStr(*table);
}

void readRichText(Driver& driver, RandomGenerator& random) {
    const std::string sample =
        "#C(#533B28)湖畔 the 12 heroes\n#I(T0 U1)res/ui/footer.png#C(#FF0000 U1)旅人🐉#I(T1)a.png";
    showForAFrame(driver, g_createRichLabel(mutate(sample, random), 24, random.chance(0.5) ? 200 : 0));
}

/// What another player sends to chat: a share record and a text with codes, drawn as every reader draws it.
void readChatMessage(Driver& driver, RandomGenerator& random) {
    const std::string share =
        R"({["_type"]=1,["data"]={["configid"]=11202,["lv"]=80,["fixed_skill"]={[1]={["unlock"]=1,["lv"]=2}}}})";
    if (const auto read = readShare(mutate(share, random))) writeShare(read->body);
    const std::string text = "#C(#5F4A2F)看 #05# #1001# 先锋|1 #I(T0 U1)res/icon/UIChat/chat_img_5.png";
    const ChatContent content =
        readContent(mutate(text, random), random.chance(0.5) ? chat::CHANNEL_WORLD : chat::CHANNEL_PRIVATE);
    if (const auto* words = std::get_if<ChatWords>(&content))
        showForAFrame(driver, g_createRichLabel(words->markup, 24, 346));
}

void readStatements(Driver&, RandomGenerator& random) {
    parseScreenCommand(mutate(R"(g_openDlgWithName("UICall", DlgManager._ui, {1}):changeCall({index = 1}))", random));
    parseGuideStatement(mutate(R"(g_openDlgWithName("%s", DlgManager._view, {selectPage = 5}))", random), "UIBag");
    // This one is run as well as parsed, so what the damaged script still calls takes effect in
    // the client.
    runDeveloperScript(mutate("print(\"level\", g_player.lv)\ng_closeDlgWithName(\"UIGuide\")\n", random));
}

void readLayout(Driver& driver, RandomGenerator& random) {
    const std::vector<std::string> layouts = FileSystem::current().list("res/ccs");
    const std::string& model = random.pick(layouts);
    // A name of its own, as each file is parsed only once.
    const std::string path = fmt::format("{}.{}", model, random.next());
    // Has to live until load() is done, as it alone answers for the new path, which is the model's
    // path with a number behind it.
    const AddedAsset file(Assets::current(), path, mutate(FileSystem::current().read(model).value(), random));
    showForAFrame(driver, Layouts::current().load(path));
}

void readArchive(Driver&, RandomGenerator& random) {
    const TempDirectory directory;
    const std::string sample = makeZip({{"src/version", "12"}, {"res/a/b.txt", std::string(500, 'x')}});
    unCompress(directory.write("update.zip", mutate(sample, random)), directory / "unpacked");
}

// The CRC-32 that PNG uses, worked out bit by bit: "123456789" gives 0xcbf43926, and no bytes at
// all give 0.
uint32_t checksumOf(std::string_view bytes) {
    uint32_t value = 0xffffffff;
    for (const char byte : bytes) {
        value ^= static_cast<uint8_t>(byte);
        // 0 - (value & 1) is all ones or zero, so the polynomial is applied only when the bit
        // shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) value = value >> 1 ^ (0xedb88320 & (0 - (value & 1)));
    }
    return ~value;
}

/// Half the time each chunk's checksum is made to fit its damaged bytes, so that the damage reaches the header and
/// the pixel data rather than stopping at the first checksum.
void readPicture(Driver&, RandomGenerator& random) {
    static const std::string sample = Assets::current().require("res/ui/button_gold.png");
    std::string bytes = mutate(sample, random);
    if (random.chance(0.5)) {
        constexpr size_t kSignature = 8, kFrame = 12;
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so it takes
        // 12 bytes besides its data.
        for (size_t at = kSignature; at + kFrame <= bytes.size();) {
            const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
            const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
            // Subtracting keeps a huge damaged length from wrapping round, and the loop condition
            // keeps the difference from going below zero. The chunks from here on keep the
            // checksums they have.
            if (length > bytes.size() - at - kFrame) break;
            // The checksum covers the type and the data but not the length. For a first chunk at 8
            // with 13 data bytes it covers bytes 12 to 28 and goes to 29 to 32, and the next chunk
            // starts at 33.
            const uint32_t checksum = checksumOf(std::string_view(bytes).substr(at + 4, length + 4));
            for (size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(checksum >> (24 - 8 * i));
            at += kFrame + length;
        }
    }
    Bitmap::decodePremultiplied(bytes, "damaged.png");
}

constexpr Reader kReaders[] = {
    {"packet", readPackets},     {"table-file", readTableFile},     {"table-text", readTableText},
    {"rich-text", readRichText}, {"chat-message", readChatMessage}, {"statement", readStatements},
    {"layout", readLayout},      {"archive", readArchive},          {"picture", readPicture},
};
}  // namespace

std::span<const Reader> Reader::all() {
    return kReaders;
}

}  // namespace tarn
