/*
 * Makes a self-signed certificate in memory: the constructor fills in the fields and extensions
 * and signs them last, and Pem gives the certificate alone as text.
 */
#include "standin/ipat/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace standin {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make the stand-in IPAT's certificate");
}

void AddExtension(X509* certificate, int id, const char* value) {
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

LoopbackCertificate::LoopbackCertificate()
    : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate_(X509_new(), X509_free) {
  X509* certificate = certificate_.get();
  Require(key_ && certificate);
  X509_NAME* name = X509_get_subject_name(certificate);
  const unsigned char commonName[] = "127.0.0.1";
  // The validity starts a day back, so a client whose clock is a little behind accepts it. The
  // name is filled in before it is copied as the issuer; a self-signed certificate has the same
  // name for both.
  Require(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -SecondsPerDay) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * SecondsPerDay) &&
          X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key_.get()));
  // Schannel matches the host of a URL against the DNS names alone, so a client on Windows asks for localhost.
  AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  // The signature covers all that was set above, so nothing may change after it.
  Require(X509_sign(certificate, key_.get(), EVP_sha256()) > 0);
}

std::string LoopbackCertificate::Pem() const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  Require(memory && PEM_write_bio_X509(memory.get(), certificate_.get()));
  char* bytes = nullptr;
  const auto size = BIO_get_mem_data(memory.get(), &bytes);
  // The bytes belong to the BIO and have no closing null, so they are copied by size.
  return std::string(bytes, size);
}

}  // namespace standin
