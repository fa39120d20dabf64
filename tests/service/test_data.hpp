#pragma once

#include <filesystem>

namespace morvex::service {

inline const std::filesystem::path kTestData = MORVEX_SERVICE_TEST_DATA;

} // namespace morvex::service
