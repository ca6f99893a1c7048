/*
 * Works out the corner of a network's banner and keeps the answer that hears its load reports;
 * each placement replaces both.
 */
#include "qvlibrary/ads/networks/BannerSlot.hpp"

#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace qv {

BannerSlot::BannerSlot(Size nativeSize, BannerRequest request)
    : size_(QVNativeInfo::convertEngineSizeToNative(nativeSize)), request_(std::move(request)) {}

BannerRequest BannerSlot::place(Vec2 position, AnchorPoint anchorPoint, BannerAnswer answer) {
    answer_ = std::move(answer);
    const Vec2 corner = anchorPoint.cornerOf(size_, position);
    // A request in content units keeps the corner as computed; any other has it converted first.
    request_.corner = request_.inContentUnits
                          ? corner
                          : require<QVNativeInfo>().convertEnginePointToNative(corner);
    return request_;
}

}  // namespace qv
