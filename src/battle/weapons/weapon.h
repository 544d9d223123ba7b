#pragma once

#include "battle/props/pickupable.h"

class Weapon : public Pickupable {
public:
    /// Whether its meshes take its carrier's team colour.
    bool ChangeColour() const { return m_changeColour; }

    bool m_changeColour = true;
};
