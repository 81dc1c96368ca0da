// The control channel of tests and tools: one command a line, and one line in answer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "proto/Payload.h"

namespace tarn::server {

/// A message that the server sends under `id`, from protobuf's text format, such as `returncode: 0 award {count: 2}`.
/// Fails when there is no such message or the text does not fit it.
std::unique_ptr<ProtoMessage> serverMessageFromText(MessageId id, std::string_view fields);

/// "ok", a blank and the command's answer, or "error" and the reason. Line feeds in them become tabs.
std::string runCommand(std::string_view line);

}  // namespace tarn::server
