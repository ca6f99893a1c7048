#pragma once

#include "qvlibrary/contents/QVContent.hpp"

namespace qv {

/// What a push shows when it names no usable module: a labelled square that a touch closes.
class QVDefaultContent : public QVContent {
public:
    static constexpr std::string_view kPath = "qvlibrary.QVDefaultContent";

    explicit QVDefaultContent(QVContentStack& stack);

    void finish();

private:
    void onStart() override;
};

}  // namespace qv
