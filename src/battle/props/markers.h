#pragma once

#include "engine/scene/component.h"

// Components that only mark an object of a scene, and have no behaviour.

class AndroidAdIcon : public engine::Component {};
class BipedController : public engine::Component {};
class MorphController : public engine::Component {};

class ExtraUnitsManager : public engine::Component {
public:
    void TryToOfferExtraUnit() {}
};
