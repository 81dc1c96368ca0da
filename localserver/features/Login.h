// What other features need of accounts and servers.
#pragma once

#include <string>
#include <string_view>

#include "localserver/role/Role.h"
#include "proto/login.pb.h"

namespace tarn::server {

google::protobuf::RepeatedPtrField<login::Server> serverList();
/// Empty for an unknown server.
std::string serverName(uint32_t serverId);

/// Gives the role a name and frees its old one. Refuses a name that is empty, too long or taken on its server.
void claimName(Role& role, const std::string& name);

/// The stand-in for the publisher vouches for every token that does not begin with "invalid".
inline bool isValidSdkToken(std::string_view token) {
    return !token.empty() && !token.starts_with("invalid");
}

}  // namespace tarn::server
