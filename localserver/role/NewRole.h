// What a role starts with.
#pragma once

#include <string>

#include "localserver/role/Role.h"

namespace tarn::server {

struct RoleIdentity {
    std::string name;
    uint32_t serverId = 1;
    uint32_t gender = 1;  ///< 1 male, 2 female
    uint32_t province = 110000;
    uint32_t city = 110101;
};

/// Fills the record of a player of level 1 who owns nothing.
void setIdentity(Role& role, const RoleIdentity& identity);
/// Gives the profile's heroes, lineup and items, and lets every feature add its own.
void equipNewRole(Role& role, Profile profile);

}  // namespace tarn::server
