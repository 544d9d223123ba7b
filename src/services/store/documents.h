#pragma once

#include <memory>
#include <string>
#include <vector>

// Look-ups in the store's lists of documents, which are a few dozen long at most.
namespace VXMarket {

template <class T>
using Documents = std::vector<std::shared_ptr<T>>;

/// The first document whose `field` is `value`, or null.
template <class T, class Field>
std::shared_ptr<T> FindBy(const Documents<T>& documents, Field field, const std::string& value) {
    for (const auto& document : documents) {
        if (*document.*field == value) return document;
    }
    return nullptr;
}

template <class T, class Test>
Documents<T> Where(Documents<T> documents, Test passes) {
    std::erase_if(documents, [&](const auto& document) { return !document || !passes(*document); });
    return documents;
}

} // namespace VXMarket
