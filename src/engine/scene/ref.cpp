/*
 * Holds the throw that following an empty `Ref` ends in.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef() {
    throw std::logic_error("an empty Ref was followed");
}

} // namespace engine
