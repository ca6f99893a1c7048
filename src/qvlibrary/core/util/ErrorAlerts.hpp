#pragma once

#include <string>

/// How a debug build shows its faults: a line on the console and an alert.
namespace qv::QVUtil {

void showRecoverableError(const std::string& message, const std::string& stackTrace);
void showSeriousError(const std::string& message, const std::string& stackTrace);

}  // namespace qv::QVUtil
