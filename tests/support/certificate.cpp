/*
 * Has the openssl command write a self-signed certificate and its key into a temporary folder, and
 * points SSL_CERT_FILE at the certificate on request.
 */
#include "support/certificate.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace morvex {

LoopbackCertificate::LoopbackCertificate() {
    const auto make =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
                    "-addext subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>/dev/null",
                    certificate_, key_);
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
}

LoopbackCertificate::~LoopbackCertificate() {
    // Only while the variable still names this certificate: one trusted later stays trusted.
    if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && trusted == certificate_) {
        ::unsetenv("SSL_CERT_FILE");
    }
}

void LoopbackCertificate::trust() const {
    ::setenv("SSL_CERT_FILE", certificate_.c_str(), 1);
}

} // namespace morvex
