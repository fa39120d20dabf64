#pragma once

#include <string>
#include <string_view>

namespace morvex::service {

/// 128 bits that nobody can guess, in hexadecimal.
std::string randomToken();

/// What is stored in place of a token or a device id. They are random, so a plain hash hides them.
std::string fingerprint(std::string_view secret);

/// What is stored in place of a password: a fresh salt and the scrypt hash.
std::string hashPassword(std::string_view password);

/// Takes as long for an empty `stored` as for a real one, so that its time doesn't tell who has an account.
bool passwordMatches(std::string_view password, std::string_view stored);

} // namespace morvex::service
