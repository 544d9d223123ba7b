/*
 * Submits one blob under its owner, at the ground height rather than the owner's.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/draw_list.h"

namespace engine {

void BlobShadow::Submit(DrawList& list) const {
    list.AddBlob(Flat(Owner().Position()) + UP * m_groundHeight, m_radius);
}

} // namespace engine
