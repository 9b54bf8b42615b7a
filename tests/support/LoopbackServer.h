#pragma once

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <thread>

#include "support/TemporaryFolder.h"

namespace support {

// A fresh RSA key with a self-signed certificate for 127.0.0.1.
class TestCertificate {
 public:
  TestCertificate() {
    X509* const certificate = Certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, Key.get());
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, Key.get(), EVP_sha256());
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(PemFile().c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
  }

  std::string PemFile() const { return _folder.Path() / "certificate.pem"; }

  // As the game's settings pin it.
  std::string PublicKeyText() const {
    std::vector<unsigned char> der(i2d_PublicKey(Key.get(), nullptr));
    unsigned char* writing = der.data();
    i2d_PublicKey(Key.get(), &writing);
    std::string text(der.size() * 2 + 1, '\0');
    OPENSSL_buf2hexstr_ex(text.data(), text.size(), nullptr, der.data(), der.size(), '\0');
    text.pop_back();
    return text;
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_RSA_gen(2048), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> Certificate{X509_new(), X509_free};

 private:
  TemporaryFolder _folder;
};

// A web server on this machine that gives every GET and POST to one handler, on a thread of its own. With a
// certificate it speaks TLS.
class LoopbackServer {
 public:
  explicit LoopbackServer(const httplib::Server::Handler& handler, const TestCertificate* tls = nullptr)
      : _server(tls ? std::make_unique<httplib::SSLServer>(tls->Certificate.get(), tls->Key.get())
                    : std::make_unique<httplib::Server>()) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    _server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    _url = std::string(tls ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { _server->stop(); }

  const std::string& Url() const { return _url; }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  std::jthread _thread;
};

// Runs frames at the pace of the machine's own clock, which is the one that the network keeps.
template <class Fixture>
bool RunUntilNetworkAnswers(Fixture& fixture, const std::function<bool()>& answered) {
  for (int tries = 0; tries < 20'000 && !answered(); ++tries) {
    fixture.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return answered();
}

}  // namespace support
