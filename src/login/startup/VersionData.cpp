#include "login/startup/VersionData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Strings.h"

namespace tarn {
namespace {
using nlohmann::json;

const json& field(const json& record, const char* key) {
    static const json absent;
    const auto found = record.find(key);
    return found == record.end() ? absent : *found;
}

/// Any value but false sets a flag, a 0 or an empty text too.
bool isSet(const json& value) {
    return !value.is_null() && value != false;
}

std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

/// The service writes numbers as numbers or as texts.
template <class Number>
std::optional<Number> numberOf(const json& value) {
    const auto number = value.is_number() ? value.get<double>() : parseReal(textOf(value));
    if (!number || *number < 0 || *number >= static_cast<double>(std::numeric_limits<Number>::max()))
        return std::nullopt;
    return static_cast<Number>(*number);
}

VersionData::Package readPackage(const json& record) {
    return {{.url = textOf(field(record, "url")),
             .versionUrl = textOf(field(record, "url_ion")),
             .md5 = textOf(field(record, "md5"))},
            textOf(field(record, "ion_s")),
            numberOf<uint64_t>(field(record, "size")).value_or(0)};
}
}  // namespace

std::optional<VersionData> VersionData::parse(std::string text) {
    std::erase(text, '\\');
    const json reply = json::parse(text, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    VersionData data{.accepted = field(reply, "res") == 0,
                     .up_program = isSet(field(reply, "up_program")),
                     .url_program = textOf(field(reply, "url_program")),
                     .up_gn = isSet(field(reply, "up_gn")),
                     .way = textOf(field(reply, "way")),
                     .clear = isSet(field(reply, "clear")),
                     .proCode = numberOf<uint32_t>(field(reply, "proCode")),
                     .cityCode = numberOf<uint32_t>(field(reply, "cityCode"))};
    for (const json& package : field(reply, "up_packages")) data.up_packages.push_back(readPackage(package));
    if (data.accepted && !data.up_program && data.way.empty()) return std::nullopt;
    return data;
}

uint64_t VersionData::totalSize() const {
    uint64_t total = 0;
    for (const Package& package : up_packages) total += package.size;
    return total;
}

const VersionData::Package* VersionData::packageFrom(std::string_view version) const {
    const auto found = std::ranges::find(up_packages, version, &Package::ion_s);
    return found == up_packages.end() ? nullptr : &*found;
}

std::string getFilleSize(double bytes) {
    constexpr double kKilo = 1024;
    return bytes >= kKilo * kKilo ? fmt::format("{:.2f}m", bytes / (kKilo * kKilo))
                                  : fmt::format("{:.2f}kb", bytes / kKilo);
}

}  // namespace tarn
