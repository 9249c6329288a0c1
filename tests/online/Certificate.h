/// A key and a certificate for "localhost" that the key has signed itself, good for an hour either side of now.
#pragma once

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace wl {

class SelfSignedCertificate {
public:
    // The member initializers have already made the key and an empty certificate when this body
    // runs, so it only fills in fields and signs.
    SelfSignedCertificate()
    {
        X509* certificate = _Certificate.get();
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // Issuer and subject must be the same name for a certificate that vouches for itself.
        X509_set_issuer_name(certificate, name);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -ValidSeconds);
        X509_gmtime_adj(X509_getm_notAfter(certificate), ValidSeconds);
        X509_set_version(certificate, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Clients match the host they called against the alternative name, and CA:TRUE lets the
        // certificate serve as its own root.
        for (const auto& [id, value] :
             {std::pair{NID_subject_alt_name, "DNS:localhost"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, value);
            X509_add_ext(certificate, extension, -1);
            // X509_add_ext stores a copy, so the extension made here still has to be freed.
            X509_EXTENSION_free(extension);
        }
        X509_set_pubkey(certificate, _Key.get());
        // The signature covers the fields set above, public key included, so signing comes last: a
        // later change would make it invalid.
        X509_sign(certificate, _Key.get(), EVP_sha256());
    }

    // This pointer and the next are lent, and die with this object.
    X509* Certificate() const { return _Certificate.get(); }
    EVP_PKEY* Key() const { return _Key.get(); }

    void SaveCertificate(const std::filesystem::path& file) const
    {
        PEM_write_bio_X509(Open(file).get(), _Certificate.get());
    }
    void SaveKey(const std::filesystem::path& file) const
    {
        // With no cipher and no passphrase the key is written unencrypted, so it can be loaded
        // without a prompt.
        PEM_write_bio_PrivateKey(Open(file).get(), _Key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }

private:
    static constexpr long ValidSeconds = 3600;

    // The caller's temporary lives to the end of its statement, and freeing it then flushes and
    // closes the file. Mode "w" replaces a file that is already there.
    static std::unique_ptr<BIO, decltype(&BIO_free)> Open(const std::filesystem::path& file)
    {
        return {BIO_new_file(file.c_str(), "w"), BIO_free};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _Certificate{X509_new(), X509_free};
};

} // namespace wl
