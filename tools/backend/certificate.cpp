/*
 * Makes a P-256 key and a certificate signed with it, and stores both as PEM files that later
 * calls find and reuse. An OpenSSL step that fails gives zero or null, which stops the chain and
 * ends in one SetupError.
 */
#include "backend/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>

#include "platform/config.h"

namespace devserver {
namespace {

constexpr long DAY_SECONDS = 24L * 60 * 60;
constexpr int VALID_DAYS = 3650;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool AddExtension(X509* certificate, int id, const char* value) {
    // X509_add_ext stores a copy, so the extension is still freed here; -1 appends it.
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

bool SelfSign(X509* certificate, EVP_PKEY* key) {
    // Points into the certificate: entries added to it change the subject, and it must not be
    // freed.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Fraywork development back end");
    // The issuer is copied from the finished subject name, and the signature comes last because it
    // covers everything set before. Validity starts a day back, so a client whose clock runs a few
    // hours slow still accepts it.
    return X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY_SECONDS) &&
           X509_time_adj_ex(X509_getm_notAfter(certificate), VALID_DAYS, 0, nullptr) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
           AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
           X509_sign(certificate, key, EVP_sha256());
}

bool WritePem(const platform::Path& file, platform::FileAccess access, const std::function<int(BIO*)>& write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    if (!memory || !write(memory.get())) return false;
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text is not zero-terminated and belongs to `memory`, so it is passed with its length
    // while the BIO lives.
    return platform::ReplaceFile(file, std::string_view(text, length), access);
}

} // namespace

CertificateFiles EnsureCertificate(const platform::Path& directory) {
    const CertificateFiles files{directory / "ca.pem", directory / "key.pem"};
    // A new key needs a new certificate, so when either file is missing both are made.
    if (platform::FileExists(files.m_certificate) && platform::FileExists(files.m_key)) return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    const auto writeKey = [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto writeCertificate = [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); };
    if (!key || !certificate || !SelfSign(certificate.get(), key.get()) ||
        !WritePem(files.m_key, platform::FileAccess::OWNER_ONLY, writeKey) ||
        !WritePem(files.m_certificate, platform::FileAccess::SHARED, writeCertificate)) {
        throw platform::SetupError("cannot make a certificate in " + directory.string());
    }
    return files;
}

} // namespace devserver
