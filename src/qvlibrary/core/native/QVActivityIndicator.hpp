#pragma once

#include "engine/native/ProgressDialogPlugin.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {

/// The busy indicator: the progress dialog on Android 5 and later, elsewhere the engine's own.
class QVActivityIndicator {
public:
    QVActivityIndicator();

    void setActivityIndicator(bool shown) const;

    /// Sends everybody's calls of the engine's indicator through `setActivityIndicator`.
    void replaceNative();

    static void originalSetActivityIndicator(bool shown);

private:
    NativePlugin<ProgressDialogPlugin> dialog_;
    Lifetime lifetime_;
};

}  // namespace qv
