#pragma once

#include <initializer_list>

#include "core/save/save_data_manager.h"

namespace VXCore {

class BucketBase {
public:
    virtual ~BucketBase() = default;

    virtual const char* GetBucketKey() const = 0;
    virtual void AddKeys(KeyBucketDict& /*keyBucketDict*/) {}

protected:
    void Register(KeyBucketDict& keyBucketDict, std::initializer_list<const char*> keys);
};

template <class... Buckets>
void AppendBuckets(BucketList& list) {
    (list.push_back(std::make_unique<Buckets>()), ...);
}

} // namespace VXCore
