#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace qv {

/// Small first-in, first-out pools of objects, by id.
template <class Object>
class QVCache {
public:
    static constexpr std::size_t kDefaultSize = 10;

    using Cleaner = std::function<void(Object&)>;

    class Cache {
    public:
        explicit Cache(std::size_t size = kDefaultSize) : size_(size) {}

        /// Whether the object is in the cache afterwards, which it is not when the cache was full.
        bool addObjectToCache(Object object) {
            if (std::ranges::find(objects_, object) != objects_.end()) return true;
            if (objects_.size() >= size_) return false;
            objects_.push_back(std::move(object));
            return true;
        }

        /// Takes the oldest object out.
        std::optional<Object> getObjectFromCache() {
            if (objects_.empty()) return std::nullopt;
            Object oldest = std::move(objects_.front());
            objects_.pop_front();
            return oldest;
        }

        /// Empties the cache, handing each object to the callback, oldest first.
        void cleanupCache(const Cleaner& callback = {}) {
            for (auto& object : std::exchange(objects_, {})) {
                if (callback) callback(object);
            }
        }

    private:
        std::size_t size_;
        std::deque<Object> objects_;
    };

    /// Replaces a cache of that id.
    Cache& addCacheForId(const std::string& id, std::size_t size = kDefaultSize) {
        return caches_[id] = Cache(size);
    }

    Cache& getCacheForId(const std::string& id) { return caches_[id]; }

    bool addObjectToCacheId(const std::string& id, Object object) {
        return getCacheForId(id).addObjectToCache(std::move(object));
    }

    std::optional<Object> getObjectFromCacheId(const std::string& id) {
        return getCacheForId(id).getObjectFromCache();
    }

    void cleanupCacheId(const std::string& id, const Cleaner& callback = {}) {
        if (caches_.contains(id)) caches_[id].cleanupCache(callback);
    }

    void cleanupAllCaches(const Cleaner& callback = {}) {
        for (auto& [id, cache] : caches_) {
            cache.cleanupCache(callback);
        }
    }

private:
    std::map<std::string, Cache> caches_;
};

}  // namespace qv
