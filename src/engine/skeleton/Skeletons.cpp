/*
 * Builds skeleton data on first request and hands out the same object after that; `readDocument`
 * follows the chain of rigs and lays each file over the one it names.
 */
#include "engine/skeleton/Skeletons.h"

#include "engine/Assets.h"
#include "engine/notation/Record.h"
#include "engine/skeleton/SkeletonData.h"

namespace tarn {
namespace {
using notation::Record;
constexpr int kMaxRigDepth = 8;
}  // namespace

std::shared_ptr<const SkeletonData> Skeletons::load(std::string_view path) {
    if (const auto cached = m_data.find(path); cached != m_data.end()) return cached->second;
    const Record document = readDocument(path, 0);
    auto data = std::make_shared<const SkeletonData>(
        notation::within(path, [&] { return SkeletonData::read(document, path); }));
    // Reached only when reading succeeded, so a failed file is tried afresh next time.
    m_data.emplace(path, data);
    return data;
}

Record Skeletons::readDocument(std::string_view path, int depth) {
    const std::string json = Assets::current().require(path);
    return notation::within(path, [&] {
        const Record own = Record::parse(json);
        Record document;
        if (const std::string rig = own.value("rig", notation::Parameters()); !rig.empty()) {
            if (depth == kMaxRigDepth) fail("the rigs go round in a circle");
            // A rig is cached only after it is fully read, so a circle keeps recursing until the
            // depth stops it; eight rigs below a file still pass.
            if (!m_rigs.contains(rig)) m_rigs.emplace(rig, std::make_shared<Record>(readDocument(rig, depth + 1)));
            document = *m_rigs.at(rig);
        }
        document.overlay(own);
        return document;
    });
}

void Skeletons::forget(std::string_view path) {
    if (const auto cached = m_data.find(path); cached != m_data.end()) m_data.erase(cached);
}

void Skeletons::clear() {
    m_data.clear();
    m_rigs.clear();
}

}  // namespace tarn
