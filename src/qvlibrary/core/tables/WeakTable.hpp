#pragma once

#include <map>
#include <memory>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A map that does not keep its values alive: an entry ends with its object.
template <class Key, class Value>
class WeakTable {
public:
    void set(const Key& key, const Ref<Value>& value) {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
        entries_.insert_or_assign(key, value);
    }

    /// Null when there is none, or no longer.
    Ref<Value> get(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : found->second.lock();
    }

private:
    std::map<Key, std::weak_ptr<Value>> entries_;
};

/// A set that does not keep its members alive, in the order in which they joined.
template <class Member>
class WeakDictionary {
public:
    /// False when it was a member already.
    bool insert(const std::weak_ptr<Member>& member) {
        std::erase_if(members_, [](const auto& held) { return held.expired(); });
        if (contains(member.lock().get())) return false;
        members_.push_back(member);
        return true;
    }

    /// False when it was no member.
    bool erase(const Member* member) {
        return member && std::erase_if(members_, [&](const auto& held) {
                   return held.lock().get() == member;
               });
    }

    bool contains(const Member* member) const {
        for (const auto& held : members()) {
            if (held.get() == member) return true;
        }
        return false;
    }

    std::vector<Ref<Member>> members() const {
        std::vector<Ref<Member>> alive;
        for (const auto& held : members_) {
            if (auto member = held.lock()) alive.push_back(std::move(member));
        }
        return alive;
    }

    bool empty() const { return members().empty(); }
    void clear() { members_.clear(); }

private:
    std::vector<std::weak_ptr<Member>> members_;
};

}  // namespace qv
