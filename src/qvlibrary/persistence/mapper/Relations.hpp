#pragma once

#include "qvlibrary/persistence/mapper/MappedClass.hpp"

namespace qv {

/// A reference from an object of one mapped class to an object of another, through a foreign key.
/// Both classes outlive the relation.
template <class Row, class RowKey, class Other, class OtherKey>
struct HasOne {
    const MappedClass<Row, RowKey>& from;
    const MappedClass<Other, OtherKey>& to;
    std::optional<OtherKey> Row::*member;
    std::string column;

    void set(Row& row, const Other& other) const { row.*member = to.keyOf(other); }

    std::optional<Other> get(const Row& row) const {
        return row.*member ? to.find(*(row.*member)) : std::nullopt;
    }
};

/// Declares the foreign key as an attribute of `from`. Its column is "<table>_<primary key>" of
/// the other class unless it is named.
template <class Row, class RowKey, class Other, class OtherKey>
auto has_one(MappedClass<Row, RowKey>& from, const MappedClass<Other, OtherKey>& to,
             std::optional<OtherKey> Row::*member, std::string foreign_key = {}) {
    if (foreign_key.empty()) foreign_key = to.tableName() + '_' + to.primaryKey();
    from.has_p(foreign_key, member);
    return HasOne<Row, RowKey, Other, OtherKey>{from, to, member, std::move(foreign_key)};
}

/// The objects that refer back to an owner.
template <class Element, class ElementKey, class Owner, class OwnerKey>
struct HasMany {
    HasOne<Element, ElementKey, Owner, OwnerKey> ownerReference;

    /// The elements are saved as the owner's, after its next save.
    void set(Owner& owner, std::vector<Element> elements) const {
        for (Element& element : elements) {
            owner.pendingSaves.push_back([reference = ownerReference, element = std::move(element)](
                                             const SqlValue& ownerKey) mutable {
                sql::fromColumn(ownerKey, element.*reference.member);
                reference.from.save(element);
            });
        }
    }

    std::vector<Element> get(const Owner& owner) const {
        return ownerReference.from.find_by(ownerReference.column, ownerReference.to.keyOf(owner));
    }
};

/// The other side of a `has_one`.
template <class... Types>
HasMany<Types...> has_many(HasOne<Types...> ownerReference) {
    return {std::move(ownerReference)};
}

}  // namespace qv
