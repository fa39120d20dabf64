#pragma once

#include "support/temp_folder.hpp"

#include <string>

namespace morvex {

/// A certificate for 127.0.0.1 and its key, made for one test by openssl.
class LoopbackCertificate {
public:
    /// Throws if openssl can't make one.
    LoopbackCertificate();
    LoopbackCertificate(const LoopbackCertificate&) = delete;
    LoopbackCertificate& operator=(const LoopbackCertificate&) = delete;
    ~LoopbackCertificate();

    /// From now until it ends, the TLS clients of this process trust it, through SSL_CERT_FILE.
    void trust() const;

    const std::string& certificate() const { return certificate_; }
    const std::string& key() const { return key_; }

private:
    TempFolder folder_;
    std::string certificate_ = folder_ / "cert.pem";
    std::string key_ = folder_ / "key.pem";
};

} // namespace morvex
