/*
 * Runs the openssl command to make an authority, a server key with its signing request, and the
 * signed server certificate, in that order because each step reads the files of earlier ones. The
 * folder holding them belongs to the object and is deleted with it.
 */
#include "TestCertificates.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace gavelon::sample {
namespace {

// Elliptic-curve keys: made in milliseconds, where RSA keys would slow every test down.
constexpr const char* NewKey = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

// The output is thrown away, so the exit status alone tells success, and the exception carries the
// command.
void Run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        throw std::runtime_error("openssl failed: " + command);
    }
}

// mkdtemp replaces the X letters in place, so the pattern holds the real path afterwards.
std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gavelon-tls-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for test certificates");
    }
    return pattern;
}

}  // namespace

TestCertificates::TestCertificates(const std::vector<std::string>& hostNames)
    : m_folder(MakeFolder()) {
    // The destructor does not run when a constructor throws, so the folder is removed here.
    try {
        const std::string in = " -out '" + m_folder + "/";
        Run("openssl req -x509 " + std::string(NewKey) + " -keyout '" + m_folder + "/ca.key'" + in +
            "ca.pem' -days 30 -subj '/CN=Gavelon test authority'" +
            " -addext basicConstraints=critical,CA:TRUE" +
            " -addext keyUsage=critical,keyCertSign,cRLSign");
        Run("openssl req " + std::string(NewKey) + " -keyout '" + m_folder + "/server.key'" + in +
            "server.csr' -subj '/CN=127.0.0.1'");
        std::string names = "subjectAltName=IP:127.0.0.1";
        for (const std::string& host : hostNames) {
            names += ",DNS:" + host;
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // openssl reads it.
        std::ofstream(m_folder + "/server.ext")
            << names << "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
        Run("openssl x509 -req -in '" + m_folder + "/server.csr' -CA '" + m_folder +
            "/ca.pem' -CAkey '" + m_folder + "/ca.key' -CAcreateserial -days 30 -extfile '" +
            m_folder + "/server.ext'" + in + "server.pem'");
    } catch (...) {
        std::filesystem::remove_all(m_folder);
        throw;
    }
}

TestCertificates::~TestCertificates() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

}  // namespace gavelon::sample
