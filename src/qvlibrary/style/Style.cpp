/*
 * Turns a failed style lookup into an exception, or into a printed warning where the caller
 * accepts a missing style.
 */
#include "qvlibrary/style/Style.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

void reportMissingStyle(const StyleKey* key, std::string_view operation, bool allowAbsent) {
    if (!key) {
        ensure(allowAbsent, R"(ERROR : QVStyle : "{}" - Trying to apply a style with ID nil)",
               operation);
        return;
    }
    ensure(allowAbsent, R"(ERROR : QVStyle : "{}" - Style ID {} gave rise to non-table style nil)",
           operation, key->text());
    // Reached only with `allowAbsent`, as the check above throws without it.
    printLine(R"(WARNING : QVStyle : "{}" - Style Id {} gave rise to non-table style nil)",
              operation, key->text());
}

}  // namespace qv
