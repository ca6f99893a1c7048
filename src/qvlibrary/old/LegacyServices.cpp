#include "qvlibrary/old/LegacyServices.hpp"

#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/old/QVAnalyticsV1.hpp"
#include "qvlibrary/old/QVFBV1.hpp"
#include "qvlibrary/old/QVFBV2.hpp"
#include "qvlibrary/old/QVProductsDBV1.hpp"
#include "qvlibrary/old/QVTrialsManagerV1.hpp"
#include "qvlibrary/old/QVTwitterV1.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"
#include "qvlibrary/old/transition/QVTransitionV1.hpp"

namespace qv::old {

void defineLegacyServices() {
    auto& resolver = require<QVRequire>();
    resolver.define<QVStyleV1>("qvlibrary.old.QVStyle-v1");
    resolver.define<QVTransitionV1>("qvlibrary.old.QVTransition-v1");
    resolver.define<QVFBV1>("qvlibrary.old.QVFB-v1");
    resolver.define<QVFBV2>("qvlibrary.old.QVFB-v2");
    resolver.define<QVTwitterV1>("qvlibrary.old.QVTwitter-v1");
    resolver.define<TwitterV1>("qvlibrary.old.ExternalLibraries.Twitter-v1");
    resolver.define<QVProductsDBV1>("qvlibrary.old.QVProductsDB-v1");
    resolver.define<QVAnalyticsV1>("qvlibrary.old.QVAnalytics-v1");
    resolver.define<QVTrialsManagerV1>("qvlibrary.old.QVTrialsManager-v1");
}

}  // namespace qv::old
