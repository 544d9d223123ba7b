#pragma once

#include "platform/files.h"

namespace devserver {

/// A self-signed certificate for "localhost" and 127.0.0.1, which clients trust as their only authority.
struct CertificateFiles {
    platform::Path m_certificate;
    platform::Path m_key;
};

/// Gives the pair in `directory`, made when it is missing. Throws platform::SetupError.
CertificateFiles EnsureCertificate(const platform::Path& directory);

} // namespace devserver
