#pragma once

#include <map>
#include <optional>
#include <string>

#include "qvlibrary/core/device/QVStoreRedirector.hpp"
#include "qvlibrary/persistence/QVDataAuth.hpp"

namespace qv {

/// Another of the maker's applications.
struct AppRecord {
    std::string scheme;
    QVStoreRedirector::Params storePage;
};

struct QVInterAppCommunicationConfig {
    std::map<std::string, AppRecord> apps;  ///< By app id.
};

/// Opens the maker's other applications with a stamped record of this one. From its start, the
/// links that open this application are read too.
class QVInterAppCommunication {
public:
    using StampTypes = std::optional<QVDataAuth::Types>;

    QVInterAppCommunication();

    /// Opens the application, or its store page when that fails. A null payload is left out.
    void redirectTo(const AppRecord& app, const Json& payload = nullptr,
                    StampTypes types = QVDataAuth::Types()) const;

    /// Does nothing for an id that has no record.
    void redirectTo(const std::string& appId, const Json& payload = nullptr,
                    StampTypes types = QVDataAuth::Types()) const;

    bool isInstalled(const AppRecord& app) const;
    bool isInstalled(const std::string& appId) const;

private:
    const AppRecord* find(const std::string& appId) const;

    const QVInterAppCommunicationConfig& config_ = require<QVInterAppCommunicationConfig>();
};

}  // namespace qv
