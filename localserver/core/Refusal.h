// How a handler says no: all that it changed is undone, and the reply carries only the code.
#pragma once

#include <cstdint>

#include "proto/MessageId.h"

namespace tarn::server {

struct Refusal {
    int32_t code;
};

[[noreturn]] inline void refuse(msg::ERRORNO code) {
    throw Refusal{code};
}

inline void require(bool holds, msg::ERRORNO code = msg::ERR_INVAILD_REQUEST) {
    if (!holds) refuse(code);
}

}  // namespace tarn::server
