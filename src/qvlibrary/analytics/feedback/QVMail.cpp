/*
 * Guards the mail composer with `canMail`, which in a debug build answers true without asking
 * `canShow`.
 */
#include "qvlibrary/analytics/feedback/QVMail.hpp"

#include "qvlibrary/core/QVConfig.hpp"

namespace qv::QVMail {

bool canMail() {
    return configQV().debug || require<Popups>().canShow(Popups::Kind::mail);
}

bool show(const Mail& mail) {
    if (!canMail()) return false;
    require<Popups>().showMail(mail);
    return true;
}

}  // namespace qv::QVMail
