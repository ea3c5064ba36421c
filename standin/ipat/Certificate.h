#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace standin {

// A new key, which never leaves memory, and a self-signed certificate for 127.0.0.1. Throws std::runtime_error.
class LoopbackCertificate {
 public:
  LoopbackCertificate();

  EVP_PKEY* Key() const { return key_.get(); }
  X509* Certificate() const { return certificate_.get(); }
  std::string Pem() const;

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
  std::unique_ptr<X509, void (*)(X509*)> certificate_;
};

}  // namespace standin
