#pragma once

#include "backend/queue/comm_contoller.hpp"

namespace morvex {

/// The service has understood the call and said no, so it will say no again. The player gets a way out.
bool isBeyondRetry(ErrorCode code);
/// The text key of what the overlay advises the player to do about a request that looks so and has ended so.
const char* adviceKeyFor(CommContoller::UITypes type, ErrorCode code);

} // namespace morvex
