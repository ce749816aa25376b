#pragma once

#include <string>
#include <vector>

namespace gavelon::sample {

// A certificate authority made on the spot and a server certificate it signed, for https on
// this computer only. Made with the openssl command in a fresh temporary folder, which goes
// with the object. Nothing here is trusted anywhere until a client is pointed at CaFile().
class TestCertificates {
public:
    // The server certificate names `hostNames` and 127.0.0.1. Throws std::runtime_error when
    // openssl is missing or fails.
    explicit TestCertificates(const std::vector<std::string>& hostNames);
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    std::string CaFile() const { return m_folder + "/ca.pem"; }
    std::string CertificateFile() const { return m_folder + "/server.pem"; }
    std::string KeyFile() const { return m_folder + "/server.key"; }

private:
    std::string m_folder;
};

}  // namespace gavelon::sample
