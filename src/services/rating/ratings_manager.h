#pragma once

#include "engine/scene/template.h"

namespace VXRating {

/// Asks the player for a rating, once in the life of the install.
class RatingsManager {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual const engine::Template& GetRatingTemplateObject() const = 0;
    };

    /// The hook may be null, and must outlive this.
    void Initialise(IDelegate* del) { m_delegate = del; }
    void TryShowRatingsPopUp() const;

private:
    IDelegate* m_delegate = nullptr;
};

/// The first scene's hook for `RatingsManager`.
class RatingInterface : public engine::Component, public RatingsManager::IDelegate {
public:
    const engine::Template& GetRatingTemplateObject() const override { return m_templateRatingPopUp; }

    engine::Template m_templateRatingPopUp;
};

} // namespace VXRating
